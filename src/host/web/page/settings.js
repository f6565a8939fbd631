import { download } from './files.js';

// An address may be relative to the page, and an empty one is none.
function isWebAddress(text) {
  try {
    return text === '' || ['http:', 'https:'].includes(new URL(text, location.href).protocol);
  } catch {
    return false;
  }
}

// Beyond the type, for the settings that need more.
const CHECKS = {
  ranking: isWebAddress,
  probe: isWebAddress,
  socialPage: isWebAddress,
  seed: (seed) => Number.isSafeInteger(seed) && seed >= 0,
};

// They come from a file of the site and never from the page's address: a link that named another ranking would have
// the player's key sent there.
export async function readSettings() {
  const text = new TextDecoder().decode(await download('settings.json'));
  const settings = {
    ranking: '',
    probe: '',
    socialPage: '',
    bannerAdUnit: '',
    interstitialAdUnit: '',
    seed: Math.floor(Math.random() * 2 ** 53),
    verbose: false,
  };
  let given;
  try {
    given = JSON.parse(text);
  } catch {}
  if (typeof given !== 'object' || given === null || Array.isArray(given))
    throw new Error('settings.json is not a JSON object');
  for (const [name, value] of Object.entries(given)) {
    if (!Object.keys(settings).includes(name)) throw new Error(`settings.json has the unknown setting "${name}"`);
    if (typeof value !== typeof settings[name] || !(CHECKS[name]?.(value) ?? true))
      throw new Error(`settings.json has a bad "${name}"`);
    settings[name] = value;
  }
  settings.ranking = new URL(settings.ranking || '.', location.href).href.replace(/\/$/, '');
  settings.probe ||= `${settings.ranking}/health`;
  return settings;
}
