import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Files } from '../../src/host/web/page/files.js';

test('the asset index is read whatever its line ends', async () => {
  for (const lineEnd of ['\n', '\r\n']) {
    const index = ['sounds/a.ogg', 'sounds/b.ogg', 'symbols/c.svg', ''].join(lineEnd);
    globalThis.fetch = async () => new Response(index);
    const files = new Files(assert.fail);
    await files.readIndex();
    assert.deepEqual(files.pathsIn('sounds'), ['sounds/a.ogg', 'sounds/b.ogg']);
  }
});
