// What a tab of the game takes of a phone's memory, as the browser's own processes count it: the proportional set
// size of the tab's renderer and of the GPU process, over those of a blank tab in the same browser.
import fs from 'node:fs';

const MB = 1e6;

function pssOf(pid) {
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  return Number(rollup.match(/^Pss:\s+(\d+) kB/m)[1]) * 1024;
}

// What each process's allocators hold, from one memory dump of the browser's own tracing.
async function tracedDumps(session) {
  const events = [];
  const collect = (batch) => events.push(...batch.value);
  session.on('Tracing.dataCollected', collect);
  await session.send('Tracing.start', {
    traceConfig: {
      includedCategories: ['disabled-by-default-memory-infra'],
      excludedCategories: ['*'],
      memoryDumpConfig: { triggers: [] },
    },
    transferMode: 'ReportEvents',
  });
  await session.send('Tracing.requestMemoryDump', { deterministic: true, levelOfDetail: 'detailed' });
  const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
  await session.send('Tracing.end');
  await complete;
  session.off('Tracing.dataCollected', collect);
  const names = new Map(events.filter((event) => event.name === 'process_name').map((e) => [e.pid, e.args.name]));
  return events
    .filter((event) => event.ph === 'v' && event.args.dumps.allocators)
    .map((event) => ({ pid: event.pid, name: names.get(event.pid), allocators: event.args.dumps.allocators }));
}

const sizeOf = (dump) => Number.parseInt(dump?.attrs?.size?.value ?? '0', 16);

// In bytes: the proportional set size of a process's private writable mapping of `size` bytes, such as the game's
// heap, which no allocator reports. Of a heap, it is what the game has touched, which stays with the tab once freed.
function residentOf(pid, size) {
  let resident;
  // Whether the lines read are those of such a mapping.
  let isInside = false;
  for (const line of fs.readFileSync(`/proc/${pid}/smaps`, 'utf8').split('\n')) {
    const mapping = line.match(/^([0-9a-f]+)-([0-9a-f]+) (\S+)/);
    const [start, end] = mapping?.slice(1, 3).map((address) => Number.parseInt(address, 16)) ?? [];
    if (mapping) isInside = mapping[3] === 'rw-p' && end - start === size;
    const pss = isInside && line.match(/^Pss:\s+(\d+) kB/);
    if (pss) resident = Math.max(resident ?? 0, Number(pss[1]) * 1024);
  }
  return resident;
}

// The parts of a process's memory that its allocators report, in bytes, the largest first.
function partsOf(allocators) {
  const parts = {};
  for (const [name, dump] of Object.entries(allocators)) {
    const depth = name.split('/').length;
    // Where the big pieces are: array buffers, the GPU's textures and buffers, the JavaScript heap.
    if (depth === 1 || /^(partition_alloc\/partitions\/[^/]+|gpu\/gl\/[^/]+|v8\/main\/[^/]+)$/.test(name))
      parts[name] = sizeOf(dump);
  }
  return Object.fromEntries(Object.entries(parts).filter(([, size]) => size >= 0.5 * MB).sort(([, a], [, b]) => b - a));
}

export class TabMemory {
  #session;
  #blank;
  #gpu;
  // The blank tab's until the game's is found.
  #renderer;
  #blankRenderer;

  // Opens the blank tab, which stays open for the comparison.
  static async open(browser) {
    const memory = new TabMemory();
    memory.#session = await browser.newBrowserCDPSession();
    const context = await browser.newContext();
    await (await context.newPage()).goto('about:blank');
    const tabs = await memory.#tabs();
    if (tabs.length !== 1) throw new Error(`a blank browser draws ${tabs.length} tabs`);
    memory.#blank = { renderer: pssOf(tabs[0].pid), gpu: pssOf(memory.#gpu) };
    memory.#renderer = memory.#blankRenderer = tabs[0].pid;
    return memory;
  }

  // The renderers that have a compositor, each of which draws one tab.
  async #tabs() {
    const dumps = await tracedDumps(this.#session);
    this.#gpu = dumps.find((dump) => dump.name === 'GPU Process').pid;
    return dumps.filter((dump) => dump.name === 'Renderer' && dump.allocators.cc);
  }

  // Call it with the game's tab open and the blank one: from then on the other tab that draws is the game's.
  async findGame() {
    const others = (await this.#tabs()).filter((tab) => tab.pid !== this.#renderer);
    if (others.length !== 1) throw new Error(`${others.length} tabs draw besides the blank one`);
    this.#renderer = others[0].pid;
  }

  // In megabytes: the tab's renderer and the GPU process, each over its blank figure, and their sum.
  now() {
    const renderer = (pssOf(this.#renderer) - this.#blank.renderer) / MB;
    const gpu = (pssOf(this.#gpu) - this.#blank.gpu) / MB;
    return { renderer, gpu, overBlank: renderer + gpu };
  }

  get blank() {
    return { renderer: this.#blank.renderer / MB, gpu: this.#blank.gpu / MB };
  }

  // In megabytes: what the tab's renderer holds of a heap of `bytes`.
  residentOfHeap(bytes) {
    return (residentOf(this.#renderer, bytes) ?? 0) / MB;
  }

  // What the allocators of the tab's renderer and of the GPU process say that they hold. Where `MURKON_MEMORY_DUMPS`
  // names a file, every part of the tab's renderer and of the blank tab's is added to it, at `point`, as a line of
  // JSON in megabytes, to be told apart at leisure.
  async breakdown(point) {
    const dumps = await tracedDumps(this.#session);
    const allocatorsOf = (pid) => dumps.find((dump) => dump.pid === pid)?.allocators ?? {};
    if (process.env.MURKON_MEMORY_DUMPS) {
      const sizes = (pid) => Object.entries(allocatorsOf(pid)).map(([name, dump]) => [name, sizeOf(dump) / MB]);
      const whole = (pid) => Object.fromEntries(sizes(pid));
      const line = { point, renderer: whole(this.#renderer), blank: whole(this.#blankRenderer) };
      fs.appendFileSync(process.env.MURKON_MEMORY_DUMPS, `${JSON.stringify(line)}\n`);
    }
    const of = (pid) => partsOf(allocatorsOf(pid));
    const inMb = (parts) => Object.fromEntries(Object.entries(parts).map(([name, size]) => [name, +(size / MB).toFixed(1)]));
    return { renderer: inMb(of(this.#renderer)), gpu: inMb(of(this.#gpu)) };
  }
}
