import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Pictures } from '../../src/host/web/page/pictures.js';

// Takes the files that it is sent, and answers when the test says.
class FakeWorker {
  static last;
  sent = [];
  constructor() {
    FakeWorker.last = this;
  }
  postMessage({ path }) {
    this.sent.push(path);
  }
  decoded(path) {
    this.onmessage({ data: { path, pixels: new Uint8Array(16) } });
  }
  terminate() {}
}

test('the page has one picture decoded at a time, and the one that the game asks for before those expected', () => {
  globalThis.Worker = FakeWorker;
  const pictures = new Pictures();
  const file = new Uint8Array(8);
  pictures.expect('a', file);
  pictures.expect('b', file);
  const worker = FakeWorker.last;
  assert.deepEqual(worker.sent, ['a']);
  worker.decoded('a');
  pictures.expect('b', file);
  assert.deepEqual(worker.sent, ['a'], "not while a's pixels wait to be taken");
  assert.equal(pictures.decode('a', file, false).length, 16);
  pictures.expect('b', file);
  assert.deepEqual(worker.sent, ['a', 'b']);

  // The game's sheets have moved on: b's pixels go, and what it needs now is decoded.
  worker.decoded('b');
  assert.equal(pictures.decode('c', file, false), null);
  assert.deepEqual(worker.sent, ['a', 'b', 'c']);
  assert.equal(pictures.decode('b', file, false), null, 'b is decoded again only after c');
  assert.deepEqual(worker.sent, ['a', 'b', 'c']);
  worker.decoded('c');
  assert.equal(pictures.decode('c', file, false).length, 16);
  // A frame that needs a picture now has the game decode it.
  assert.equal(pictures.decode('d', file, true), undefined);
});
