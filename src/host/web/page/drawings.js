import { letGo } from './buffers.js';
import { download } from './files.js';

// A decoded drawing holds a whole document, which costs more than most sheets that are made of it. So the page keeps
// every drawing's file, decodes one when the game first asks for it or says that it soon will, and lets the decoded
// one go once the game has done neither for a while; those that the start draws are decoded while the cover waits. The
// game draws in the middle of a step, which a browser allows only for a decoded drawing: until then it is told that the
// drawing is not ready, and asks again a frame later. A sheet that waits for one of its drawings asks for the others
// again in each frame, which keeps them.
//
// The game makes its sheets between frames, a slice of time each frame. Within a slice, the drawings that a sheet
// lacks are drawn until the slice is spent, and after that the game is told that the next one is not ready, nor the one
// that spent it. Each drawn in a slice is kept, so that the sheet's next attempt, a frame later, finds it at hand and
// goes on from there; what no attempt asks for in a slice is let go at its end. A drawing is drawn whole: one drawn in
// bands is not quite the same.
const KEEP_UNUSED_MS = 500;
const AT_ONCE = 2;

export class Drawings {
  // By path: the file, the measures that it declares, and the decoded image while it is in use.
  #drawings = new Map();
  #context = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  // By path, in the order asked for.
  #waitingForScreen = new Map();
  #waiting = new Map();
  #decoding = 0;
  // By the drawing, its size and matrix: the pixels, and the slice that last asked for them.
  #drawn = new Map();
  // While the game makes sheets: when the slice ends, and whether it has drawn anything.
  #slice;
  #slices = 0;
  #fail;
  #sweep;
  #lastRasterized = 0;

  constructor(fail) {
    this.#fail = fail;
  }

  // Each file is held as a blob, whose bytes the browser keeps outside the page: held as bytes, the drawings took the
  // tab 5 MB more. Whatever type the server gave it, it is decoded as a drawing.
  async load(path) {
    const downloaded = await download(`assets/${path}`, { asBlob: true });
    const file = downloaded.slice(0, downloaded.size, 'image/svg+xml');
    // The image's own measures are rounded to whole pixels.
    const root = (await file.slice(0, 1024).text()).match(/<svg[^>]*/)?.[0];
    const declared = (side) => Number(root?.match(` ${side}="([\\d.]+)"`)?.[1] ?? Number.NaN);
    this.#drawings.set(path, { file, width: declared('width'), height: declared('height') });
  }

  // Pixels that are not premultiplied; null while the drawing is being decoded, or once a slice is spent. What a frame
  // on the screen lacks is decoded first.
  draw(path, width, height, isForScreen, ...matrix) {
    const drawing = this.#drawings.get(path);
    if (!drawing) return undefined;
    drawing.lastUse = performance.now();
    if (!drawing.image) {
      this.#decode(path, drawing, isForScreen);
      return null;
    }
    drawing.isAwaited = false;
    const key = [path, width, height, ...matrix].join();
    const slice = this.#slice;
    let drawn = this.#drawn.get(key);
    if (!drawn) {
      if (slice?.hasDrawn && performance.now() >= slice.until) return null;
      drawn = { pixels: this.#rasterize(drawing, width, height, matrix) };
      if (!slice) return drawn.pixels;
      slice.hasDrawn = true;
      this.#drawn.set(key, Object.assign(drawn, { slice: this.#slices }));
      // Drawn once the slice is spent, it is handed over in the next, which the game's work on it is then left to.
      return performance.now() < slice.until ? drawn.pixels : null;
    }
    if (slice) drawn.slice = this.#slices;
    return drawn.pixels;
  }

  // While the game makes sheets, for about `milliseconds`: at least one drawing, and none begun after that.
  beginSlice(milliseconds) {
    this.#slice = { until: performance.now() + milliseconds, hasDrawn: false };
    ++this.#slices;
  }

  endSlice() {
    this.#slice = undefined;
    for (const [key, drawn] of this.#drawn) {
      if (drawn.slice === this.#slices) continue;
      this.#drawn.delete(key);
      letGo(drawn.pixels.buffer);
    }
  }

  // Those that the game draws first, decoded before it starts; each is kept until it has been drawn. The promise is
  // kept once they are decoded.
  prepare(paths) {
    const decoded = [];
    for (const path of paths) {
      const drawing = this.#drawings.get(path);
      if (!drawing || drawing.image) continue;
      drawing.isAwaited = true;
      decoded.push(new Promise((resolve) => (drawing.onDecoded = resolve)));
      this.#decode(path, drawing, false);
    }
    return Promise.all(decoded);
  }

  // One that the game will draw soon, decoded after what the screen lacks, and kept until then.
  expect(path) {
    const drawing = this.#drawings.get(path);
    if (!drawing) return;
    drawing.lastUse = performance.now();
    if (!drawing.image) this.#decode(path, drawing, false);
  }

  // Once the game has copied pixels that draw() gave it. Those that are kept for the next attempt stay.
  release(pixels) {
    for (const drawn of this.#drawn.values()) if (drawn.pixels === pixels) return;
    letGo(pixels.buffer);
  }

  #rasterize(drawing, width, height, matrix) {
    // This clears it, too.
    Object.assign(this.#context.canvas, { width, height });
    this.#context.setTransform(...matrix);
    const { image } = drawing;
    this.#context.drawImage(image, 0, 0, drawing.width || image.width, drawing.height || image.height);
    this.#lastRasterized = performance.now();
    return this.#context.getImageData(0, 0, width, height).data;
  }

  // A few at a time, so that frames go on between them.
  #decode(path, drawing, isForScreen) {
    if (isForScreen && this.#waiting.delete(path)) this.#waitingForScreen.set(path, drawing);
    if (drawing.decoding) return;
    drawing.decoding = true;
    (isForScreen ? this.#waitingForScreen : this.#waiting).set(path, drawing);
    this.#decodeNext();
  }

  #decodeNext() {
    while (this.#decoding < AT_ONCE) {
      const queue = this.#waitingForScreen.size > 0 ? this.#waitingForScreen : this.#waiting;
      const [next] = queue;
      if (!next) return;
      queue.delete(next[0]);
      ++this.#decoding;
      this.#decodeNow(...next).finally(() => {
        --this.#decoding;
        this.#decodeNext();
      });
    }
  }

  #decodeNow(path, drawing) {
    const image = new Image();
    const url = URL.createObjectURL(drawing.file);
    image.src = url;
    return image
      .decode()
      .then(
        () => {
          drawing.image = image;
          // A drawing's first use costs the browser more than its later ones, whatever their size: that is paid
          // here, between frames, rather than by the frame that draws it.
          this.#rasterize(drawing, 1, 1, [1, 0, 0, 1, 0, 0]);
          this.#sweepLater();
        },
        () => this.#fail(`the drawing ${path} is damaged`),
      )
      .finally(() => {
        URL.revokeObjectURL(url);
        drawing.decoding = false;
        drawing.onDecoded?.();
        drawing.onDecoded = undefined;
      });
  }

  #sweepLater() {
    this.#sweep ??= setTimeout(() => {
      this.#sweep = undefined;
      const now = performance.now();
      let isAnyKept = false;
      for (const drawing of this.#drawings.values()) {
        if (drawing.image && !drawing.isAwaited && now - drawing.lastUse > KEEP_UNUSED_MS) {
          drawing.image.removeAttribute('src');
          drawing.image = undefined;
        }
        isAnyKept ||= Boolean(drawing.image);
      }
      // The canvas's pixels are the size of the last drawing, so they go once it has drawn none for a while. Kept, they
      // held up to a sheet's worth of the tab through the intro and the menus; let go after each drawing, they would be
      // made again for the next, which in a run of large drawings costs a frame several milliseconds each.
      const canvas = this.#context.canvas;
      const isIdle = now - this.#lastRasterized > KEEP_UNUSED_MS;
      if (canvas.width > 0 && isIdle) Object.assign(canvas, { width: 0, height: 0 });
      if (isAnyKept || canvas.width > 0) this.#sweepLater();
    }, KEEP_UNUSED_MS);
  }
}
