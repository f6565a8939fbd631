import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { isVoiceFile } from '../../src/host/web/page/audio.js';

const file = (name) => new Uint8Array(fs.readFileSync(new URL(`../../assets/${name}.ogg`, import.meta.url)));

test('a voice is known by its file, and a cut or lying file is none', () => {
  const voice = file('level1s/najpierw');
  assert.ok(isVoiceFile(voice));
  assert.ok(isVoiceFile(file('backgrounds/level one')));
  for (const name of ['backgrounds/gunshot', 'level1s/1_LAKA', 'sounds/introduction'])
    assert.ok(!isVoiceFile(file(name)), name);

  const comments = Buffer.from(voice).indexOf('\x03vorbis');
  for (let end = comments; end < comments + 60; ++end) assert.ok(!isVoiceFile(voice.subarray(0, end)), end);
  const lying = voice.slice();
  lying[comments + 7 + 3] = 0x7f;
  assert.ok(!isVoiceFile(lying));
  assert.ok(!isVoiceFile(new Uint8Array()));
});
