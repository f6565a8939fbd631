import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readSettings } from '../../src/host/web/page/settings.js';

// The page, as the browser would have it, with a site whose settings.json holds `text`.
globalThis.location = { href: 'https://game.example/murkon/' };
const readFrom = (text) => {
  globalThis.fetch = async () => new Response(text);
  return readSettings();
};

test('settings.json gives its settings, and fills in the ranking and the probe', async () => {
  const settings = await readFrom('{"seed": 7, "socialPage": "https://page.example", "ranking": "api/"}');
  assert.equal(settings.seed, 7);
  assert.equal(settings.socialPage, 'https://page.example');
  assert.equal(settings.ranking, 'https://game.example/murkon/api');
  assert.equal(settings.probe, 'https://game.example/murkon/api/health');
  assert.equal((await readFrom('{}')).ranking, 'https://game.example/murkon');
});

test('settings.json that is not an object of good settings is refused, naming what is wrong', async () => {
  for (const [text, message] of [
    ['[]', /is not a JSON object/],
    ['5', /is not a JSON object/],
    ['null', /is not a JSON object/],
    ['{"seed": 1', /is not a JSON object/],
    ['{"colour": "red"}', /unknown setting "colour"/],
    ['{"seed": "1"}', /bad "seed"/],
    ['{"seed": -1}', /bad "seed"/],
    ['{"seed": 0.5}', /bad "seed"/],
    ['{"seed": 1e300}', /bad "seed"/],
    ['{"ranking": "javascript:alert(1)"}', /bad "ranking"/],
    ['{"probe": "file:///etc/passwd"}', /bad "probe"/],
    ['{"socialPage": "data:text/html,hi"}', /bad "socialPage"/],
    ['{"ranking": "http://["}', /bad "ranking"/],
  ])
    await assert.rejects(readFrom(text), message, text);
});
