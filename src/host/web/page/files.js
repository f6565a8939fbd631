const TRIES = 3;
// Without a single byte.
const PATIENCE_MS = 30_000;
// More would only wait in the browser's own queue, and use their patience up there.
const AT_ONCE = 8;

// The whole body, of at most `limit` bytes.
export async function readBody(response, { limit = Infinity, onData } = {}) {
  const chunks = [];
  let size = 0;
  const reader = response.body?.getReader();
  for (let chunk; (chunk = (await reader?.read())?.value); chunks.push(chunk)) {
    size += chunk.length;
    if (size > limit) throw new Error('it is too long');
    onData?.();
  }
  const bytes = new Uint8Array(size);
  chunks.reduce((offset, chunk) => (bytes.set(chunk, offset), offset + chunk.length), 0);
  return bytes;
}

// The browser reads a blob's body outside the page, which sees no part of it come: its patience is for the whole.
async function tryDownload(url, asBlob) {
  const controller = new AbortController();
  let timer;
  const bePatient = () => {
    clearTimeout(timer);
    timer = setTimeout(() => controller.abort(), PATIENCE_MS);
  };
  try {
    bePatient();
    const response = await fetch(url, { signal: controller.signal });
    if (!response.ok) return undefined;
    bePatient();
    return await (asBlob ? response.blob() : readBody(response, { onData: bePatient }));
  } catch {
    return undefined;
  } finally {
    clearTimeout(timer);
  }
}

let running = 0;
const queue = [];

// A file of the site, as bytes, or `asBlob` as a blob, whose bytes the browser holds outside the page. A phone's
// network drops a request now and then, so it tries again.
export async function download(path, { asBlob = false } = {}) {
  if (running++ >= AT_ONCE) await new Promise((resolve) => queue.push(resolve));
  try {
    for (let tries = 1; ; ++tries) {
      const bytes = await tryDownload(path.split('/').map(encodeURIComponent).join('/'), asBlob);
      if (bytes) return bytes;
      if (tries === TRIES) throw new Error(`${path} could not be downloaded`);
      await new Promise((resolve) => setTimeout(resolve, tries * 500));
    }
  } finally {
    --running;
    queue.shift()?.();
  }
}

// The packaged assets. A folder is held in memory from when the game asks for it until the game has loaded it.
export class Files {
  #paths = [];
  #contents = new Map();
  // By folder: its files once they have all come.
  #fetches = new Map();
  #fail;

  constructor(fail) {
    this.#fail = fail;
  }

  async readIndex() {
    await this.load('index.txt');
    // Read as the game reads it, whatever line ends an editor gave it.
    this.#paths = new TextDecoder().decode(this.read('index.txt')).split(/\r?\n/);
  }

  pathsIn(folder) {
    return this.#paths.filter((path) => path.startsWith(`${folder}/`));
  }

  // For good.
  async load(path) {
    this.#contents.set(path, await download(`assets/${path}`));
  }

  fetch(folder) {
    if (!this.#fetches.has(folder)) {
      const request = {};
      this.#fetches.set(folder, request);
      Promise.all(this.pathsIn(folder).map(async (path) => [path, await download(`assets/${path}`)])).then(
        (entries) => (request.contents = new Map(entries)),
        (error) => this.#fail(error.message),
      );
    }
    return Boolean(this.#fetches.get(folder).contents);
  }

  release(folder) {
    this.#fetches.delete(folder);
  }

  read(path) {
    return this.#contents.get(path) ?? this.#fetches.get(path.slice(0, path.lastIndexOf('/')))?.contents?.get(path);
  }
}
