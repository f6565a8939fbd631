// A phone's browser on the built site, served by the real server.
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { once } from 'node:events';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const BUILD = fileURLToPath(new URL('../../build', import.meta.url));
export const SITE = path.join(BUILD, 'web/site');
export const LANDSCAPE = { width: 844, height: 390 };
// A frame that takes longer than this on the page's thread is seen to stutter.
export const HITCH_MS = 50;

export async function startServer() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'murkon-'));
  const options = ['--listen', '127.0.0.1:0', '--db', path.join(folder, 'ranking.db'), '--web', SITE];
  const server = spawn(path.join(BUILD, 'release/bin/murkon-ranking'), options, { stdio: ['ignore', 'pipe', 'inherit'] });
  process.on('exit', () => {
    server.kill();
    fs.rmSync(folder, { recursive: true });
  });
  const [line] = await once(server.stdout, 'data');
  server.stdout.destroy();
  server.unref();
  return line.toString().match(/http\S+/)[0];
}

// Each view of a page's network that the tests open, Playwright's own among them, would keep in the tab a copy of every
// body that the page reads, its files and the addresses of its own bytes alike: tens of megabytes by the end of a round,
// which no phone holds. Asked for no room, they keep none, and still tell of every request.
function keepNoBodies() {
  const require = createRequire(import.meta.url);
  const playwright = path.dirname(require.resolve('playwright-core/package.json'));
  const { CRSession } = require(path.join(playwright, 'lib/server/chromium/crConnection.js'));
  const send = CRSession.prototype.send;
  CRSession.prototype.send = function (method, params) {
    const isNetwork = method === 'Network.enable';
    return send.call(this, method, isNetwork ? { ...params, maxTotalBufferSize: 0, maxResourceBufferSize: 0 } : params);
  };
}
keepNoBodies();

export function startBrowser() {
  const onPath = process.env.PATH.split(path.delimiter).map((folder) => path.join(folder, 'chromium'));
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? onPath.find(fs.existsSync),
    args: ['--enable-unsafe-swiftshader', '--disable-quic'],
  });
}

export function filesIn(folder) {
  return fs.readdirSync(path.join(SITE, 'assets', folder)).map((name) => path.join(SITE, 'assets', folder, name));
}

// The names of the sounds by their files' hashes.
function soundNames() {
  const files = ['sounds', 'backgrounds', 'level1s', 'level2s', 'level3s'].flatMap(filesIn);
  const hashOf = (file) => createHash('sha1').update(fs.readFileSync(file)).digest('hex');
  return Object.fromEntries(files.map((file) => [hashOf(file), path.parse(file).name]));
}

// Runs in the page. The game's time passes only when the test says so, however slow the machine, the test hears what
// is really played, and counts the textures' bytes, keeps what the game last drew and when.
function instrument({ names, holdsTime, hitchMs }) {
  const probe = (window.probe = { now: 0, stepsLeft: 0, heard: [], frames: { longest: 0, long: 0, longestTask: 0 } });
  // Whatever else holds the page's thread up, such as the browser's reading of a drawing.
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) probe.frames.longestTask = Math.max(probe.frames.longestTask, task.duration);
  }).observe({ type: 'longtask' });
  // Each frame's time on the page's thread is counted, the longest and those that a player would see as a hitch.
  const requestFrame = requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    requestFrame((time) => {
      const begun = performance.now();
      if (!holdsTime) callback(time);
      else {
        const steps = Math.min(probe.stepsLeft, 4);
        probe.stepsLeft -= steps;
        callback((probe.now += (steps * 1000) / 60));
      }
      const took = performance.now() - begun;
      probe.frames.longest = Math.max(probe.frames.longest, took);
      if (took > hitchMs) ++probe.frames.long;
    });

  const nameOf = async (bytes) => {
    const hash = new Uint8Array(await crypto.subtle.digest('SHA-1', bytes));
    return names[Array.from(hash, (byte) => byte.toString(16).padStart(2, '0')).join('')];
  };
  const decode = AudioContext.prototype.decodeAudioData;
  AudioContext.prototype.decodeAudioData = async function (bytes) {
    const name = await nameOf(bytes);
    return Object.assign(await decode.call(this, bytes), { name });
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...times) {
    if (this.context.state === 'running') probe.heard.push(this.buffer.name);
    start.apply(this, times);
  };
  // The game's heap, which none of the browser's allocators reports.
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...args) => {
    const made = await instantiate.apply(WebAssembly, args);
    const { exports } = made.instance ?? made;
    probe.heap = Object.values(exports).find((value) => value instanceof WebAssembly.Memory);
    return made;
  };
  // The bytes of the textures that are alive, by texture.
  const textures = (probe.textures = new Map());
  const gl = WebGLRenderingContext.prototype;
  const { texImage2D, deleteTexture } = gl;
  const bytesPerTexel = { [gl.UNSIGNED_BYTE]: 4, [gl.UNSIGNED_SHORT_4_4_4_4]: 2 };
  gl.texImage2D = function (...args) {
    const texture = this.getParameter(this.TEXTURE_BINDING_2D);
    if (args.length === 9) textures.set(texture, args[3] * args[4] * (bytesPerTexel[args[7]] ?? 4));
    return texImage2D.apply(this, args);
  };
  // What the last frame drew, kept as it came so that it costs little, and turned into quads when the test looks.
  const { bufferData, vertexAttribPointer, uniform2f, drawElements } = gl;
  const drawn = { bytes: new Uint8Array(0), calls: [], layout: {}, designPerPixel: 1 };
  // A frame begins by sending all its vertices.
  gl.bufferData = function (target, data, ...rest) {
    if (target === this.ARRAY_BUFFER && ArrayBuffer.isView(data)) {
      const bytes = new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
      if (drawn.bytes.length < bytes.length) drawn.bytes = new Uint8Array(bytes.length * 2);
      drawn.bytes.set(bytes);
      drawn.calls.length = 0;
    }
    return bufferData.call(this, target, data, ...rest);
  };
  // Where the next draw call's corners begin, and where in the texture: the first two attributes.
  gl.vertexAttribPointer = function (index, size, type, normalized, stride, offset) {
    if (index === 0) Object.assign(drawn.layout, { stride, place: offset });
    if (index === 1) drawn.layout.sampling = offset;
    return vertexAttribPointer.call(this, index, size, type, normalized, stride, offset);
  };
  // Only the stage's scale is set this way: two over its width, and two over its height.
  gl.uniform2f = function (location, x, y) {
    drawn.designPerPixel = (1136 * x) / 2;
    return uniform2f.call(this, location, x, y);
  };
  gl.drawElements = function (...args) {
    probe.lastDrawAt = performance.now();
    drawn.calls.push({ texture: this.getParameter(this.TEXTURE_BINDING_2D), ...drawn.layout, quads: args[1] / 6 });
    return drawElements.apply(this, args);
  };
  // Each quad's box in design pixels, its texture's number, and where in the texture it begins.
  const numbers = new WeakMap();
  let textureCount = 0;
  const numberOf = (texture) => {
    if (!texture) return -1;
    if (!numbers.has(texture)) numbers.set(texture, textureCount++);
    return numbers.get(texture);
  };
  probe.quads = () => {
    const view = new DataView(drawn.bytes.buffer);
    return drawn.calls.flatMap(({ texture, stride, place, sampling, quads }) =>
      Array.from({ length: quads }, (_, quad) => {
        // Four corners a quad, the top left first and the bottom right last.
        const pair = (corner, offset) => {
          const at = offset + (quad * 4 + corner) * stride;
          return [view.getFloat32(at, true), view.getFloat32(at + 4, true)];
        };
        const [[x0, y0], [x1, y1]] = [pair(0, place), pair(3, place)];
        const box = [Math.min(x0, x1), Math.min(y0, y1), Math.abs(x1 - x0), Math.abs(y1 - y0)];
        const scaled = box.map((length) => length * drawn.designPerPixel);
        return { texture: numberOf(texture), box: scaled, uv: pair(0, sampling) };
      }),
    );
  };
  gl.deleteTexture = function (texture) {
    textures.delete(texture);
    return deleteTexture.call(this, texture);
  };
  // The test player's taps, as the pointer events that the stage listens to. Through the browser's path from a touch
  // screen each finger costs the tab several times as much in garbage, which at a tap for everything that moves, up to
  // ten fingers every four steps, took it up by as much as the game itself holds; a player's finger comes a few times
  // a second. These pointers are the player's alone, so the browser has none of them to capture.
  const PLAYER_POINTERS = 1 << 20;
  const capture = Element.prototype.setPointerCapture;
  Element.prototype.setPointerCapture = function (pointerId) {
    if (pointerId < PLAYER_POINTERS) capture.call(this, pointerId);
  };
  // Each group of fingers goes down together and comes up together.
  probe.tap = (groups) => {
    const stage = document.getElementById('stage');
    const send = (type, points, buttons) =>
      points.forEach(([clientX, clientY], finger) => {
        const pointer = { pointerId: PLAYER_POINTERS + finger, pointerType: 'touch', isPrimary: finger === 0 };
        const init = { ...pointer, clientX, clientY, buttons, bubbles: true, cancelable: true, composed: true };
        stage.dispatchEvent(new PointerEvent(type, init));
      });
    for (const points of groups) {
      send('pointerdown', points, 1);
      send('pointerup', points, 0);
    }
  };
  // Music plays from the address of its bytes.
  const streamed = new Map();
  const makeAddress = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    const url = makeAddress(blob);
    if (blob.type.startsWith('audio/')) streamed.set(url, blob.arrayBuffer().then(nameOf));
    return url;
  };
  const play = HTMLMediaElement.prototype.play;
  HTMLMediaElement.prototype.play = function () {
    if (streamed.has(this.src)) probe.heard.push(streamed.get(this.src));
    return play.call(this);
  };
}

// From design pixels to the page's, on the landscape screen.
function onScreen([x, y]) {
  const scale = LANDSCAPE.height / 640;
  const bar = (LANDSCAPE.width - 1136 * scale) / 2;
  return { x: bar + x * scale, y: y * scale };
}

export class Phone {
  // What the console called an error or a warning of the game's, and exceptions that nobody caught.
  errors = [];
  transferred = 0;

  // With `holdsTime` false the game runs on the browser's own clock, and run() has no use.
  static async create(browser, viewport = LANDSCAPE, { holdsTime = true } = {}) {
    const phone = new Phone();
    const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    const page = (phone.page = await context.newPage());
    page.setDefaultTimeout(120_000);
    page.on('pageerror', (error) => phone.errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error' || /^murkon:|INVALID_/.test(message.text())) phone.errors.push(message.text());
    });
    await page.addInitScript(instrument, { names: soundNames(), holdsTime, hitchMs: HITCH_MS });
    await page.route('**/settings.json', (route) => route.fulfill({ json: { seed: 1 } }));
    phone.session = await context.newCDPSession(page);
    await phone.session.send('Network.enable');
    phone.session.on('Network.loadingFinished', (event) => (phone.transferred += event.encodedDataLength));
    return phone;
  }

  async run(steps) {
    await this.page.evaluate(async (count) => {
      for (probe.stepsLeft = count; probe.stepsLeft > 0 && !document.getElementById('screen').hidden; )
        await new Promise((resolve) => setTimeout(resolve, 5));
    }, steps);
  }

  // The sounds started since the last time.
  listen() {
    return this.page.evaluate(() => Promise.all(probe.heard.splice(0)));
  }

  async runUntilHeard(sound) {
    for (let steps = 0; steps < 6000; steps += 12) {
      await this.run(12);
      if ((await this.listen()).includes(sound)) return;
    }
    throw new Error(`"${sound}" was never heard; the page says: ${await this.page.innerText('body')}`);
  }

  // The fingers that are down from now on, in design pixels.
  async touch(type, ...points) {
    const touchPoints = points.map(([x, y, id = 0]) => ({ ...onScreen([x, y]), id }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // What the last frame drew, as probe.quads() has it. Sent as text: as a value, each of its numbers would be an object
  // of the page's to send, a thousand quads some ten thousand every four steps, which took the tab up by tens of
  // megabytes until they were collected.
  async quads() {
    return JSON.parse(await this.page.evaluate(() => JSON.stringify(probe.quads())));
  }

  // Taps with each group of fingers in turn, each finger down and up within a step, in design pixels. The page makes
  // the stage's pointer events itself, which costs the tab a small part of what touches sent to the browser cost.
  async tapTogether(groups) {
    const onPage = groups.map((points) => points.map((point) => Object.values(onScreen(point))));
    await this.page.evaluate((pointGroups) => probe.tap(pointGroups), onPage);
  }

  async tap(point) {
    await this.touch('touchStart', point);
    await this.touch('touchEnd');
  }

  // A browser without a screen has no way to really hide a page.
  setHidden(isHidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, isHidden);
  }

  // In megabytes.
  textureMemory() {
    return this.page.evaluate(() => [...probe.textures.values()].reduce((sum, bytes) => sum + bytes, 0) / 1e6);
  }

  // The longest frame since the last time, in milliseconds, how many took more than HITCH_MS, and the longest task of
  // the page's thread, a frame or anything else, that took more than 50 ms.
  frames() {
    return this.page.evaluate(() => {
      // Before the game's page, there is nothing to count.
      if (!window.probe) return { longest: 0, long: 0, longestTask: 0 };
      const { frames } = probe;
      probe.frames = { longest: 0, long: 0, longestTask: 0 };
      return frames;
    });
  }

  // In megabytes: the most that the game's heap has held, since it never gives memory back.
  heapMemory() {
    return this.page.evaluate(() => (probe.heap?.buffer.byteLength ?? 0) / 1e6);
  }

  // Returns the picture's hash, and with a name leaves the picture in the build folder to be looked at.
  async picture(name) {
    const file = name && path.join(BUILD, 'web/screenshots', `${name}.png`);
    return createHash('sha1').update(await this.page.screenshot({ path: file })).digest('hex');
  }
}
