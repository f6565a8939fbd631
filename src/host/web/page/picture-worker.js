import { letGo } from './buffers.js';

// Decodes PNG files away from the page's thread: the browser inflates, and this undoes the rows' filters and gives
// each pixel four bytes, red, green, blue and alpha, premultiplied as the game premultiplies its own. It takes the kinds that a packaged picture can
// be, eight bits a sample and not interlaced. Of any other file, or of one that it finds damaged, it says only that it
// could not, and the game decodes that one itself, and names what is wrong with it.
const SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
// By colour type: the samples of a pixel.
const SAMPLES = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };
const PALETTE = 3;

function require(condition) {
  if (!condition) throw new Error('the file is not one that is decoded here');
}

function* chunksOf(file) {
  const view = new DataView(file.buffer, file.byteOffset, file.byteLength);
  for (let at = SIGNATURE.length; at + 12 <= file.length; ) {
    const length = view.getUint32(at);
    const type = String.fromCharCode(...file.subarray(at + 4, at + 8));
    require(at + 12 + length <= file.length);
    yield { type, data: file.subarray(at + 8, at + 8 + length) };
    if (type === 'IEND') return;
    at += 12 + length;
  }
  require(false);
}

function readHeader(data) {
  require(data.length === 13);
  const view = new DataView(data.buffer, data.byteOffset, data.byteLength);
  const header = { width: view.getUint32(0), height: view.getUint32(4), depth: data[8], colour: data[9] };
  require(header.depth === 8 && SAMPLES[header.colour] && data[10] === 0 && data[11] === 0 && data[12] === 0);
  return header;
}

// The header, the compressed rows, and for a palette the colours with their opacities, four bytes each.
function read(file) {
  require(SIGNATURE.every((byte, index) => file[index] === byte));
  let header, colours;
  const rows = [];
  for (const { type, data } of chunksOf(file)) {
    if (!header) header = readHeader(type === 'IHDR' ? data : new Uint8Array(0));
    else if (type === 'PLTE') {
      require(header.colour === PALETTE && !colours && rows.length === 0 && data.length % 3 === 0);
      colours = new Uint8Array((data.length / 3) * 4);
      for (let colour = 0; colour < data.length / 3; ++colour) {
        colours.set(data.subarray(colour * 3, colour * 3 + 3), colour * 4);
        colours[colour * 4 + 3] = 255;
      }
    } else if (type === 'tRNS') {
      require(colours && rows.length === 0 && data.length <= colours.length / 4);
      data.forEach((opacity, colour) => (colours[colour * 4 + 3] = opacity));
    } else if (type === 'IDAT') rows.push(data);
    // An ancillary chunk, whose type begins with a small letter, changes no pixel.
    else require(type === 'IEND' || type.charCodeAt(0) >= 0x61);
  }
  require(rows.length > 0 && (header.colour === PALETTE) === Boolean(colours));
  return { ...header, colours, rows };
}

// At least `size` bytes; what follows them is ignored.
async function inflate(parts, size) {
  const inflated = new Uint8Array(size);
  const reader = new Blob(parts).stream().pipeThrough(new DecompressionStream('deflate')).getReader();
  let at = 0;
  for (let chunk; at < size && !(chunk = await reader.read()).done; ) {
    const { value } = chunk;
    inflated.set(value.subarray(0, size - at), at);
    at += value.length;
    // The stream's pieces add up to the file's rows, which would wait for the worker's next collection.
    if (value.byteLength === value.buffer.byteLength) letGo(value.buffer);
  }
  reader.cancel();
  require(at >= size);
  return inflated;
}

// In place: each row, of `rowLength` bytes after its filter's, from the row above and the pixel to its left.
function unfilter(rows, height, rowLength, step) {
  for (let y = 0; y < height; ++y) {
    const at = y * (rowLength + 1) + 1;
    const above = at - rowLength - 1;
    const filter = rows[at - 1];
    const up = (i) => (y > 0 ? rows[above + i] : 0);
    const left = (i) => (i >= step ? rows[at + i - step] : 0);
    if (filter === 1) for (let i = step; i < rowLength; ++i) rows[at + i] += rows[at + i - step];
    else if (filter === 2) for (let i = 0; i < rowLength && y > 0; ++i) rows[at + i] += rows[above + i];
    else if (filter === 3) for (let i = 0; i < rowLength; ++i) rows[at + i] += (left(i) + up(i)) >> 1;
    else if (filter === 4) {
      for (let i = 0; i < rowLength; ++i) {
        const [a, b, c] = [left(i), up(i), i >= step ? up(i - step) : 0];
        const [pa, pb, pc] = [Math.abs(b - c), Math.abs(a - c), Math.abs(a + b - 2 * c)];
        rows[at + i] += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
    } else require(filter === 0);
  }
}

async function decode(file) {
  const { width, height, colour, colours, rows } = read(file);
  const samples = SAMPLES[colour];
  const rowLength = width * samples;
  const filtered = await inflate(rows, height * (rowLength + 1));
  unfilter(filtered, height, rowLength, samples);
  try {
    return expand(filtered, width, height, colour, colours);
  } finally {
    letGo(filtered.buffer);
  }
}

// Four bytes a pixel, from rows of samples that follow their filters' bytes.
function expand(filtered, width, height, colour, colours) {
  const samples = SAMPLES[colour];
  const rowLength = width * samples;

  const pixels = new Uint8Array(width * height * 4);
  const lookUp = colours && new Uint32Array(premultiplied(colours).buffer);
  const words = new Uint32Array(pixels.buffer);
  for (let y = 0, to = 0; y < height; ++y) {
    const row = filtered.subarray(y * (rowLength + 1) + 1, (y + 1) * (rowLength + 1));
    if (colour === 6) pixels.set(row, to * 4);
    else if (lookUp) {
      for (let x = 0; x < width; ++x) {
        require(row[x] < lookUp.length);
        words[to + x] = lookUp[row[x]];
      }
    } else {
      for (let x = 0; x < width; ++x) {
        const pixel = row.subarray(x * samples, (x + 1) * samples);
        const [red, green, blue] = samples >= 3 ? pixel : [pixel[0], pixel[0], pixel[0]];
        pixels.set([red, green, blue, samples % 2 === 0 ? pixel[samples - 1] : 255], (to + x) * 4);
      }
    }
    to += width;
  }
  return lookUp ? pixels : premultiplied(pixels);
}

// In place: each colour times the opacity, rounded to the nearest.
function premultiplied(pixels) {
  for (let at = 0; at < pixels.length; at += 4) {
    const alpha = pixels[at + 3];
    if (alpha === 255) continue;
    for (let channel = at; channel < at + 3; ++channel) pixels[channel] = (pixels[channel] * alpha + 127) / 255;
  }
  return pixels;
}

// One at a time, in the order asked for, so that at most one file's pixels are under way here.
let last = Promise.resolve();
onmessage = ({ data: { path, file } }) => {
  last = last.then(async () => {
    try {
      const pixels = await decode(file);
      postMessage({ path, pixels }, [pixels.buffer]);
    } catch {
      postMessage({ path });
    }
    letGo(file.buffer);
  });
};
