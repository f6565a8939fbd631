import { download } from './files.js';

// The vector symbols. The game draws them in the middle of a step, which a browser allows once they are decoded.
export class Drawings {
  #drawings = new Map();
  #context = document.createElement('canvas').getContext('2d', { willReadFrequently: true });

  async load(path) {
    const bytes = await download(`assets/${path}`);
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
    await new Promise((resolve, reject) => {
      image.onload = resolve;
      image.onerror = () => reject(new Error(`the drawing ${path} is damaged`));
    });
    URL.revokeObjectURL(image.src);
    // The image's own measures are rounded to whole pixels.
    const root = new TextDecoder().decode(bytes.subarray(0, 1024)).match(/<svg[^>]*/)?.[0];
    const declared = (side) => Number(root?.match(` ${side}="([\\d.]+)"`)?.[1] ?? image[side]);
    this.#drawings.set(path, { image, width: declared('width'), height: declared('height') });
  }

  // Pixels that are not premultiplied.
  draw(path, width, height, ...matrix) {
    const drawing = this.#drawings.get(path);
    if (!drawing) return undefined;
    // This clears it, too.
    Object.assign(this.#context.canvas, { width, height });
    this.#context.setTransform(...matrix);
    this.#context.drawImage(drawing.image, 0, 0, drawing.width, drawing.height);
    return this.#context.getImageData(0, 0, width, height).data;
  }
}
