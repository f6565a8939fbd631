import { download } from './files.js';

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
    given = Object.entries(JSON.parse(text));
  } catch {
    throw new Error('settings.json is not a JSON object');
  }
  for (const [name, value] of given) {
    if (!Object.keys(settings).includes(name)) throw new Error(`settings.json has the unknown setting "${name}"`);
    if (typeof value !== typeof settings[name] || value < 0) throw new Error(`settings.json has a bad "${name}"`);
    settings[name] = value;
  }
  settings.ranking = new URL(settings.ranking || '.', location.href).href.replace(/\/$/, '');
  settings.probe ||= `${settings.ranking}/health`;
  return settings;
}
