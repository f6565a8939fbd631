import { letGo } from './buffers.js';

// A large picture file takes the game tens of milliseconds to decode, more than a frame has; so the page has a worker
// decode each one that a sheet made ahead asks for, and tells the game that it is not ready until its pixels have come.
// They are the file's own, premultiplied as the game premultiplies its own decode's, so a sheet comes out the same
// either way. Where the worker can't decode a file, as where a frame on the screen lacks one, the game decodes it
// itself.
// Pixels that have come are kept until the game takes them, and let go if it has neither asked for them nor said that
// it soon will for a while: it has let their sheet go. One picture at a time is under way or waiting to be taken: each
// is a sheet's worth of pixels, and with the next one's decoded ahead besides, a mission's intro had tasks of 55-85 ms
// that the game's own decoding did not have. The worker goes once it has had nothing to do for a while, with whatever
// its work left for its next collection.
const KEEP_UNUSED_MS = 1000;
const KEEP_IDLE_WORKER_MS = 2000;

export class Pictures {
  #worker;
  #isWorking = true;
  #pending = 0;
  #idle;
  // By path: the pixels once they have come, false where the worker could not decode them, and when they were last
  // asked for.
  #pictures = new Map();
  #sweep;

  #start() {
    clearTimeout(this.#idle);
    if (this.#worker) return this.#worker;
    let worker;
    try {
      worker = this.#worker = new Worker(new URL('./picture-worker.js', import.meta.url), { type: 'module' });
    } catch {
      this.#isWorking = false;
      return undefined;
    }
    worker.onmessage = ({ data: { path, pixels } }) => {
      this.#arrive(path, pixels ?? false);
      if (--this.#pending === 0) this.#idle = setTimeout(() => this.#stop(), KEEP_IDLE_WORKER_MS);
    };
    // A browser that can't run it has the game decode every picture.
    worker.onerror = () => {
      this.#isWorking = false;
      this.#stop();
      for (const path of this.#pictures.keys()) this.#arrive(path, false);
    };
    return worker;
  }

  #stop() {
    this.#worker?.terminate();
    this.#worker = undefined;
    this.#pending = 0;
  }

  // The pixels of a picture file that has come, or null while it is being decoded. Undefined where the game is to
  // decode it itself: where the worker could not, or where a frame needs the picture now and the worker has not done.
  decode(path, bytes, isForScreen) {
    const picture = this.#pictures.get(path);
    if (picture?.pixels === undefined && isForScreen) return undefined;
    if (!picture) {
      // The one that the game needs now goes before any that came ahead of it.
      this.#dropWaiting();
      this.expect(path, bytes);
      return this.#isWorking ? null : undefined;
    }
    picture.lastUse = performance.now();
    if (picture.pixels === undefined) return null;
    this.#pictures.delete(path);
    return picture.pixels || undefined;
  }

  // One that the game will soon ask for. Only its bytes are copied for the worker, and handed over.
  expect(path, bytes) {
    const picture = this.#pictures.get(path);
    if (picture) picture.lastUse = performance.now();
    const worker = !picture && this.#isWorking && !this.#isBusy() && this.#start();
    if (!worker) return;
    this.#pictures.set(path, { lastUse: performance.now() });
    const file = bytes.slice();
    worker.postMessage({ path, file }, [file.buffer]);
    ++this.#pending;
  }

  // Once the game has copied pixels that decode() gave it.
  release(pixels) {
    if (pixels) letGo(pixels.buffer);
  }

  // Whether a picture is under way, or has come and waits for the game.
  #isBusy() {
    for (const { pixels } of this.#pictures.values()) if (pixels === undefined || pixels) return true;
    return false;
  }

  #dropWaiting() {
    for (const [path, { pixels }] of this.#pictures) {
      if (!pixels) continue;
      this.#pictures.delete(path);
      letGo(pixels.buffer);
    }
  }

  #arrive(path, pixels) {
    const picture = this.#pictures.get(path);
    if (!picture || picture.pixels !== undefined) {
      if (pixels) letGo(pixels.buffer);
      return;
    }
    picture.pixels = pixels;
    this.#sweepLater();
  }

  #sweepLater() {
    this.#sweep ??= setTimeout(() => {
      this.#sweep = undefined;
      const now = performance.now();
      let isAnyKept = false;
      for (const [path, { pixels, lastUse }] of this.#pictures) {
        if (pixels !== undefined && now - lastUse > KEEP_UNUSED_MS) {
          this.#pictures.delete(path);
          if (pixels) letGo(pixels.buffer);
        } else isAnyKept ||= pixels !== undefined;
      }
      if (isAnyKept) this.#sweepLater();
    }, KEEP_UNUSED_MS);
  }
}
