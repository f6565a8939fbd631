import assert from 'node:assert/strict';
import fs from 'node:fs';
import zlib from 'node:zlib';
import { after, before, test } from 'node:test';
import { TabMemory } from './memory.js';
import { filesIn, HITCH_MS, LANDSCAPE, Phone, startBrowser, startServer } from './phone.js';
import { Player } from './player.js';

// In design pixels.
const SKY = [300, 90];
const PLAY = [568, 320];
const PROFILE = [828, 320];
const NAME = [568, 280];
const SAVE = [568, 500];
const CONTINUE = [328, 320];

const MENU_MUSIC = 'ambient morze';
const RICOCHET = 'rykoszet';
const BLAST = 'trafienie gracza przez czolg';

let address, browser;
before(async () => ([address, browser] = await Promise.all([startServer(), startBrowser()])));
after(() => browser.close());

async function newPhone(t, viewport, options) {
  const phone = await Phone.create(browser, viewport, options);
  t.after(() => phone.page.context().close());
  return phone;
}

// One on the cover, waiting for the tap.
async function phoneAtCover(t, viewport, options) {
  const phone = await newPhone(t, viewport, options);
  await phone.page.goto(address);
  await phone.page.locator('#start').waitFor();
  return phone;
}

async function skipIntro(phone) {
  await phone.runUntilHeard('introduction');
  await phone.tap(SKY);
  await phone.runUntilHeard(MENU_MUSIC);
  // The welcome.
  await phone.page.keyboard.press('Escape');
}

async function pictureMoves(phone) {
  const first = await phone.picture();
  await phone.run(20);
  return first !== (await phone.picture());
}

// Soldiers come in at the sides. Tapping down a column, the first part of one that is met is his head.
async function shootASoldier(phone) {
  for (let sweeps = 0; sweeps < 30; ++sweeps) {
    await phone.run(24);
    for (const x of [40, 1096]) for (let y = 220; y < 500; y += 18) await phone.tap([x, y]);
    if ((await phone.listen()).includes('headshot')) return;
  }
  assert.fail('no soldier was hit');
}

test('a player registers, plays, is interrupted and comes back', async (t) => {
  const phone = await newPhone(t);
  const { page } = phone;
  const replyTo = (method) => page.waitForResponse(`**/HaltMurkon/${method}`);
  // The game takes replies between its steps, and one call leads to the next.
  const runUntil = async (promise) => {
    let isDone = false;
    promise.finally(() => (isDone = true)).catch(() => {});
    while (!isDone) await phone.run(4);
    await phone.run(20);
    return promise;
  };

  await page.goto(address);
  await page.locator('#start').waitFor();
  await phone.picture('1-start');
  await page.tap('#start');
  await phone.runUntilHeard('introduction');
  assert.deepEqual(await page.$eval('#stage', (canvas) => [canvas.width, canvas.height]), [1688, 780]);
  t.diagnostic(`${phone.transferred} bytes up to the intro`);
  assert.ok(phone.transferred < 5e6);
  const later = [1, 2, 3].flatMap((level) => [`textureslevel${level}/2x`, `level${level}s`]).concat('backgrounds');
  const rest = later.flatMap(filesIn).reduce((sum, file) => sum + fs.statSync(file).size, 0);
  t.diagnostic(`${phone.transferred + rest} bytes at most for a round`);
  assert.ok(phone.transferred + rest < 20e6);

  await phone.tap(SKY);
  await phone.runUntilHeard(MENU_MUSIC);
  await page.keyboard.press('Escape');
  await phone.run(4);
  await phone.picture('2-menu');
  await phone.tap(PROFILE);
  await phone.run(8);
  await phone.tap(NAME);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard');
  await page.keyboard.type('Żółw 77');
  await page.keyboard.press('Backspace');
  await phone.run(4);
  await phone.picture('3-name');
  const registration = replyTo('createUserAndroid');
  await phone.tap(SAVE);
  const firstRequest = (await runUntil(registration)).request();
  assert.equal(firstRequest.postDataJSON()[0], 'Żółw 7');
  assert.equal(await page.isVisible('#keyboard'), false);

  await page.goBack();
  await phone.run(8);
  await phone.tap(PLAY);
  await phone.runUntilHeard('1_LAKA');
  await phone.tap(SKY);
  assert.deepEqual((await phone.listen()).filter((sound) => sound === RICOCHET), [RICOCHET]);
  await phone.touch('touchStart', SKY, [700, 90, 1]);
  await phone.touch('touchEnd');
  assert.deepEqual(await phone.listen(), [RICOCHET, RICOCHET]);
  await shootASoldier(phone);

  await phone.touch('touchStart', SKY);
  await phone.run(60);
  await phone.picture('4-hold');
  assert.ok(!(await phone.listen()).includes(BLAST));
  await phone.touch('touchEnd');
  assert.ok((await phone.listen()).includes(BLAST));
  await phone.run(240);
  await phone.picture('5-mission');

  await phone.setHidden(true);
  await phone.setHidden(false);
  assert.equal(await pictureMoves(phone), false);
  const paused = await phone.picture('6-paused');
  await page.evaluate(async () => {
    const canvas = document.getElementById('stage');
    const extension = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    const cause = (type, action) =>
      new Promise((resolve) => {
        canvas.addEventListener(type, () => setTimeout(resolve), { once: true });
        action();
      });
    await cause('webglcontextlost', () => extension.loseContext());
    await cause('webglcontextrestored', () => extension.restoreContext());
  });
  await phone.run(4);
  assert.equal(await phone.picture('7-restored'), paused);
  await phone.tap(CONTINUE);
  assert.equal(await pictureMoves(phone), true);

  await page.reload();
  await page.tap('#start');
  await skipIntro(phone);
  await phone.tap(PROFILE);
  await phone.run(8);
  await phone.picture('8-profile');
  // Only a known player has these buttons, and only the key that registered the name may change its flag.
  await phone.tap(SAVE);
  await phone.run(8);
  const change = replyTo('changeFlag');
  await phone.tap(SAVE);
  const secondRequest = (await runUntil(change)).request();
  assert.equal(secondRequest.postDataJSON()[0], 'Żółw 7');
  assert.equal(await secondRequest.headerValue('authorization'), await firstRequest.headerValue('authorization'));
  assert.deepEqual(phone.errors, []);
});

test('it waits to be turned, plays without storage, and leaves by the back gesture', async (t) => {
  const upright = { width: LANDSCAPE.height, height: LANDSCAPE.width };
  const phone = await newPhone(t, upright);
  const { page } = phone;
  await page.addInitScript(() =>
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('refused', 'SecurityError');
      },
    }),
  );
  await page.goto(address);
  await page.tap('#start');
  await page.getByText('Turn your device').waitFor();
  await phone.picture('9-upright');
  const turn = async (viewport) => {
    await page.setViewportSize(viewport);
    await page.locator('#turn').waitFor({ state: viewport === upright ? 'visible' : 'hidden' });
  };
  await turn(LANDSCAPE);
  await skipIntro(phone);
  await turn(upright);
  await turn(LANDSCAPE);
  assert.equal(await pictureMoves(phone), true);

  for (let presses = 0; presses < 2; ++presses) {
    assert.equal(await page.isVisible('#again'), false);
    await page.waitForFunction(() => history.state?.isPlaying);
    await page.goBack();
    await phone.run(20);
  }
  await page.getByText('Thank you for playing').waitFor();
  await page.tap('#again');
  await page.locator('#start').waitFor();
  assert.deepEqual(phone.errors, []);
});

// Figures beside their goals. The machines that run this are shared and noisy, and the goals are not all met yet, so a
// test fails only on a gross regression: well past what the game takes now.
const MEMORY_GOAL_MB = 250;
const MEMORY_LIMIT_MB = 700;
// Where a scene plays, rather than a loading screen: the longest frame that the test lets pass.
const FRAME_LIMIT_MS = 4 * HITCH_MS;
const INTRO_GOAL_S = 1.5;
const INTRO_LIMIT_S = 5;

// What is heard as the parts of each mission begin: its intro after the loading card, its music when play starts and
// again after a bonus level, and the villain's line when it has been won.
const MISSIONS = [
  {
    intro: 'myslisz ze jestes taki dobry zaraz zobaczymy',
    music: '1_LAKA',
    won: 'tym razem ci sie udalo ale to byl przypadek',
  },
  { intro: 'intro level 2', music: 'back music', won: 'to nie koniec' },
  { intro: 'intro level 3', music: 'background level 3' },
];
// The pop-up after a game over of a player with no name, which leads on to the statistics.
const LATER = [985, 128];
// More than any part of a round takes.
const PART_LIMIT_STEPS = 20_000;

test('a round stays within what a phone gives a tab', async (t) => {
  // A browser of its own, which has held nothing before, with the blank tab opened first for the comparison.
  const ownBrowser = await startBrowser();
  t.after(() => ownBrowser.close());
  const memory = await TabMemory.open(ownBrowser);
  const phone = await Phone.create(ownBrowser);
  const { page } = phone;
  const player = new Player(phone);
  // The highest sample of each point, by name, in the order reached.
  const peaks = new Map();
  // The longest frame of each point and its count of hitches, of those points where a scene plays.
  const frames = new Map();
  let measuring;
  const countFrames = async () => {
    const { longest, long, longestTask } = await phone.frames();
    if (measuring === undefined) return;
    const counted = frames.get(measuring) ?? { longest: 0, long: 0, longestTask: 0 };
    frames.set(measuring, {
      longest: Math.max(counted.longest, longest),
      long: counted.long + long,
      longestTask: Math.max(counted.longestTask, longestTask),
    });
  };
  const sample = () => {
    const now = memory.now();
    if (!(peaks.get(measuring)?.overBlank >= now.overBlank)) peaks.set(measuring, now);
  };
  let isShooting = false;
  // Lets the game run, shooting at whatever moves while `isShooting`, until one of the sounds is heard; returns it.
  const playUntil = async (...sounds) => {
    for (let steps = 0; steps < PART_LIMIT_STEPS; steps += 4) {
      await Promise.all([phone.run(4), isShooting && player.shoot()]);
      if (steps % 12 === 0) sample();
      const heard = await phone.listen();
      const awaited = heard.find((sound) => sounds.includes(sound));
      if (awaited) return awaited;
      assert.ok(!heard.includes('game over'), `the game was lost before "${sounds.join('", "')}"`);
    }
    assert.fail(`none of "${sounds.join('", "')}" was heard`);
  };
  const runSampling = async (steps) => {
    for (let done = 0; done < steps; done += 12) {
      await phone.run(12);
      sample();
    }
  };
  // With `isPlayed`, its frames are counted and printed: from its beginning, or from where reach() drops those before.
  const point = async (name, reach, isPlayed = false) => {
    const outer = measuring;
    await countFrames();
    measuring = name;
    await reach();
    sample();
    await countFrames();
    if (!isPlayed) frames.delete(name);
    const played = frames.get(name);
    const frameNote = played
      ? `; its longest frame ${played.longest.toFixed(0)} ms, ${played.long} over ${HITCH_MS} ms (goal none), ` +
        `its longest task ${played.longestTask.toFixed(0)} ms`
      : '';
    const peak = peaks.get(name);
    const textures = await phone.textureMemory();
    const heap = await phone.heapMemory();
    const heapResident = memory.residentOfHeap(Math.round(heap * 1e6));
    const { renderer, gpu } = await memory.breakdown(name);
    const largest = (parts) => Object.entries(parts).slice(0, 4).map(([part, mb]) => `${part} ${mb}`).join(', ');
    t.diagnostic(
      `${name}: ${peak.overBlank.toFixed(0)} MB over a blank tab at most (goal ${MEMORY_GOAL_MB}): renderer ` +
        `${peak.renderer.toFixed(0)}, GPU process ${peak.gpu.toFixed(0)}, textures ${textures.toFixed(0)}, ` +
        `the game's heap ${heap.toFixed(0)} (${heapResident.toFixed(0)} of it resident); ` +
        `renderer holds ${largest(renderer)}; GPU process ${largest(gpu)}${frameNote}`,
    );
    measuring = outer;
  };

  const blank = memory.blank;
  t.diagnostic(`a blank tab: renderer ${blank.renderer.toFixed(0)} MB, GPU process ${blank.gpu.toFixed(0)} MB`);
  // What a phone downloads of the site over a whole round, counted as each file comes.
  let downloaded = 0;
  page.on('requestfinished', (request) => {
    if (!request.url().startsWith(address)) return;
    request.sizes().then(({ responseBodySize }) => (downloaded += responseBodySize), () => {});
  });
  await point('the cover', async () => {
    await page.goto(address);
    await memory.findGame();
    await page.locator('#start').waitFor();
  });
  // The whole intro, from its first scene, which it leaves for the menu by itself.
  await point(
    'the intro',
    async () => {
      await page.tap('#start');
      await playUntil('introduction');
      await phone.frames();
      await playUntil(MENU_MUSIC);
    },
    true,
  );
  await point('the main menu', async () => {
    await page.keyboard.press('Escape');
    await runSampling(120);
  });
  await phone.tap(PLAY);
  for (const [index, { intro, music, won }] of MISSIONS.entries()) {
    const mission = `mission ${index + 1}`;
    // Nothing is heard as a card comes, so the outro before it is counted with it.
    await point(`${mission}'s loading card`, () => playUntil(intro));
    await point(`${mission}'s intro`, () => playUntil(music), true);
    isShooting = true;
    await point(
      `${mission} in play`,
      async () => {
        // The first bonus level of the round is a point of its own; any later one is counted with its mission.
        while ((await playUntil('bonus level', 'showdown')) === 'bonus level') {
          if (peaks.has('a bonus level')) await playUntil(music);
          else await point('a bonus level', () => playUntil(music), true);
        }
      },
      true,
    );
    if (won) await point(`${mission}'s showdown`, () => playUntil(won), true);
  }
  isShooting = false;
  await point("mission 3's showdown, lost", () => playUntil('game over'));
  await point('the statistics', async () => {
    await playUntil(MENU_MUSIC);
    await phone.run(30);
    let isAsked = false;
    page
      .waitForResponse('**/HaltMurkon/getCurrentRankingPosition')
      .then(() => (isAsked = true))
      .catch(() => {});
    await phone.tap(LATER);
    for (let steps = 0; !isAsked; steps += 12) {
      assert.ok(steps < 600, 'the statistics never asked for the rank');
      await runSampling(12);
    }
    await runSampling(240);
  });
  await phone.picture('round-statistics');
  t.diagnostic(`the site's files downloaded over the round: ${(downloaded / 1e6).toFixed(1)} MB`);
  for (const [name, { overBlank }] of peaks) assert.ok(overBlank < MEMORY_LIMIT_MB, `${name} takes ${overBlank} MB`);
  for (const [name, { longest }] of frames) assert.ok(longest < FRAME_LIMIT_MS, `a frame of ${name} takes ${longest} ms`);
  assert.deepEqual(phone.errors, []);
});

test('the intro begins soon after the tap', async (t) => {
  const phone = await phoneAtCover(t, LANDSCAPE, { holdsTime: false });
  // The drawings that come before the intro are decoded while the cover waits, so none should be after the tap.
  await phone.page.evaluate(() => {
    const decode = HTMLImageElement.prototype.decode;
    window.decodedSinceTap = 0;
    HTMLImageElement.prototype.decode = function () {
      ++window.decodedSinceTap;
      return decode.call(this);
    };
  });
  const now = () => phone.page.evaluate(() => performance.now());
  const tapped = await now();
  await phone.page.tap('#start');
  while (!(await phone.listen()).includes('introduction')) await new Promise((resolve) => setTimeout(resolve, 10));
  // The first frame of the intro can wait for its drawings.
  const heard = await now();
  const shown = await (await phone.page.waitForFunction((after) => probe.lastDrawAt > after && probe.lastDrawAt, heard)).jsonValue();
  const seconds = (shown - tapped) / 1000;
  t.diagnostic(`the intro's first scene ${seconds.toFixed(2)} s after the tap (goal ${INTRO_GOAL_S})`);
  assert.ok(seconds < INTRO_LIMIT_S);
  assert.equal(await phone.page.evaluate(() => window.decodedSinceTap), 0);
});

test('a sheet made over several slices goes on from the drawings that the last one drew', async (t) => {
  const phone = await phoneAtCover(t);
  const result = await phone.page.evaluate(async () => {
    const { Drawings } = await import('./drawings.js');
    const drawings = new Drawings((reason) => {
      throw new Error(reason);
    });
    // Two drawings of one sheet, the first moved and shrunk to an uneven size.
    const sheet = [
      ['symbols/perspectivefullsheet.svg', 1001, 333, 0.87, 0, 0, 0.85, -3.5, 1.25],
      ['symbols/round4level1sheet.svg', 1090, 542, 2, 0, 0, 2, 0, 0],
    ];
    for (const [path] of sheet) await drawings.load(path);
    await drawings.prepare(sheet.map(([path]) => path));
    const whole = sheet.map(([path, ...size]) => drawings.draw(path, ...size.slice(0, 2), false, ...size.slice(2)));
    // With no time, each slice draws one, and hands it over in the next.
    const attempt = () => {
      drawings.beginSlice(0);
      const pixels = sheet.map(([path, ...size]) => drawings.draw(path, ...size.slice(0, 2), false, ...size.slice(2)));
      drawings.endSlice();
      return pixels;
    };
    const attempts = [attempt(), attempt(), attempt()];
    const isSame = (a, b) => a?.length === b.length && a.every((value, index) => value === b[index]);
    const result = {
      given: attempts.map((pixels) => pixels.map((drawn, index) => drawn !== null && isSame(drawn, whole[index]))),
      isKept: attempts[1][0] === attempts[2][0],
    };
    // Not asked for in a slice, what was kept goes.
    drawings.beginSlice(0);
    drawings.endSlice();
    return { ...result, isLetGo: attempts[2][0].length === 0 };
  });
  const given = [
    [false, false],
    [true, false],
    [true, true],
  ];
  assert.deepEqual(result, { given, isKept: true, isLetGo: true });
});

test("a sound that takes an earlier one's volume node is heard as with a new one", async (t) => {
  const phone = await phoneAtCover(t);
  const heard = await phone.page.evaluate(async () => {
    const { Audio } = await import('./audio.js');
    const rate = 44100;
    const quantum = 128;
    // A file of 16-bit samples.
    const wave = (frames, sample) => {
      const file = new DataView(new ArrayBuffer(44 + frames * 2));
      // The header's fields in order: text, or a number of two or four bytes.
      const header = [['RIFF'], [36 + frames * 2, 4], ['WAVEfmt '], [16, 4], [1, 2], [1, 2], [rate, 4],
        [rate * 2, 4], [2, 2], [16, 2], ['data'], [frames * 2, 4]];
      let at = 0;
      for (const [value, size] of header) {
        if (!size) for (const letter of value) file.setUint8(at++, letter.charCodeAt(0));
        else (size === 2 ? file.setUint16(at, value, true) : file.setUint32(at, value, true), (at += size));
      }
      for (let i = 0; i < frames; ++i) file.setInt16(at + i * 2, sample(i), true);
      return new Uint8Array(file.buffer);
    };
    // A fifth of a second of a tone too quiet for the limiter, loud from its first sample on; and a long silence.
    const files = {
      tone: wave(rate / 5, (i) => Math.round(8000 * Math.cos((2 * Math.PI * 440 * i) / rate))),
      silence: wave(rate * 4, () => 0),
    };
    // In steps of the context's quantum. The first sound leaves its node at rest, the second is turned up and leaves
    // none; where `isSpareTaken`, a silence at the same volume takes the first one's before the third sound comes.
    const play = async (isSpareTaken) => {
      const context = new OfflineAudioContext(1, rate * 4, rate);
      const fail = (reason) => {
        throw new Error(reason);
      };
      const audio = new Audio({ read: (path) => files[path] }, fail, context);
      const [tone, silence] = [audio.load('tone'), audio.load('silence')];
      while (!audio.isReady(tone) || !audio.isReady(silence)) await new Promise((resolve) => setTimeout(resolve, 5));
      const after = (quanta, then) => context.suspend((quanta * quantum) / rate).then(() => (then(), context.resume()));
      let [first, second] = [];
      after(100, () => (first = audio.play(tone, 1, 0.25)));
      after(140, () => audio.stop(first));
      after(200, () => (second = audio.play(tone, 1, 0.25)));
      after(220, () => audio.setVolume(second, 1));
      after(240, () => audio.stop(second));
      if (isSpareTaken) after(500, () => audio.play(silence, 1, 0.25));
      after(1000, () => audio.play(tone, 1, 0.25));
      return (await context.startRendering()).getChannelData(0);
    };
    const [withSpare, withNew] = [await play(false), await play(true)];
    const third = withSpare.subarray(1000 * quantum, 1100 * quantum);
    return {
      loudest: third.reduce((loudest, sample) => Math.max(loudest, Math.abs(sample)), 0),
      // The context's own rendering differs from one time to the next in the last bit of a sample.
      difference: withSpare.reduce((most, sample, i) => Math.max(most, Math.abs(sample - withNew[i])), 0),
    };
  });
  assert.ok(heard.loudest > 0.02, `the third sound is heard at ${heard.loudest}`);
  assert.ok(heard.difference < 1e-6, `with a node at rest, the sounds differ by ${heard.difference}`);
});

const refuse = (files) => (page) => page.route(files, (route) => route.abort());

// A PNG file of `width` pixels a row, whose rows of samples are each filtered as `filters` says, with `chunks` between
// its header and its pixels, and `header` over the usual one.
function pngFile({ colour, samples, filters, width, chunks = [], header = {} }) {
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type), Buffer.from(data)]);
    const frame = Buffer.alloc(4);
    frame.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(zlib.crc32(body));
    return Buffer.concat([frame, body, crc]);
  };
  const { depth = 8, interlace = 0 } = header;
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(filters.length, 4);
  ihdr.set([depth, colour, 0, 0, interlace], 8);
  const step = samples.length / filters.length / width;
  const rows = filters.map((filter, y) => {
    const row = samples.slice(y * width * step, (y + 1) * width * step);
    const at = (x, dy) => (x < 0 || y + dy < 0 ? 0 : samples[(y + dy) * width * step + x]);
    const predicted = (i) => {
      const [a, b, c] = [at(i - step, 0), at(i, -1), at(i - step, -1)];
      const nearest = [a, b, c].map((value) => Math.abs(a + b - c - value));
      const paeth = nearest[0] <= nearest[1] && nearest[0] <= nearest[2] ? a : nearest[1] <= nearest[2] ? b : c;
      return [0, a, b, (a + b) >> 1, paeth][filter];
    };
    return [filter, ...row.map((value, i) => (value - predicted(i)) & 0xff)];
  });
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  const data = zlib.deflateSync(Buffer.from(rows.flat()));
  const parts = [Buffer.from(signature), chunk('IHDR', ihdr), ...chunks.map((c) => chunk(...c)), chunk('IDAT', data)];
  return [...Buffer.concat([...parts, chunk('IEND', [])])];
}

test('the page decodes the kinds of picture file that it takes, and leaves the others to the game', async (t) => {
  // Six rows of three pixels, which use each filter, the one that looks up and left on the first row too.
  const filters = [4, 1, 2, 3, 4, 0];
  const width = 3;
  let seed = 7;
  const random = (count) => Array.from({ length: count }, () => (seed = (seed * 1103515245 + 12345) % 2 ** 31) >> 23);
  const pixelCount = width * filters.length;
  const grey = random(pixelCount);
  const red = random(pixelCount);
  const green = random(pixelCount);
  const blue = random(pixelCount);
  // None or all, so that premultiplying only clears what is see-through.
  const alpha = random(pixelCount).map((value) => (value & 1) * 255);
  const cleared = (pixels) => pixels.map((value, i) => (pixels[i - (i % 4) + 3] === 0 ? 0 : value));
  const interleaved = (...channels) => Array.from({ length: pixelCount }, (_, i) => channels.map((c) => c[i])).flat();
  const opaque = Array(pixelCount).fill(255);
  const indices = random(pixelCount).map((value) => value % 4);
  const palette = [
    ['PLTE', [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120]],
    ['tRNS', [0, 255, 0]],
  ];
  const decodable = [
    ['grey', { colour: 0, samples: grey }, interleaved(grey, grey, grey, opaque)],
    ['grey and alpha', { colour: 4, samples: interleaved(grey, alpha) }, cleared(interleaved(grey, grey, grey, alpha))],
    ['colour', { colour: 2, samples: interleaved(red, green, blue) }, interleaved(red, green, blue, opaque)],
    [
      'colour and alpha',
      { colour: 6, samples: interleaved(red, green, blue, alpha) },
      cleared(interleaved(red, green, blue, alpha)),
    ],
    [
      'a palette, of which some colours are see-through',
      { colour: 3, samples: indices, chunks: palette },
      cleared(indices.flatMap((index) => [...palette[0][1].slice(index * 3, index * 3 + 3), palette[1][1][index] ?? 255])),
    ],
  ];
  const refused = [
    ['sixteen bits a sample', { colour: 0, samples: grey, header: { depth: 16 } }],
    ['interlaced rows', { colour: 0, samples: grey, header: { interlace: 1 } }],
    ['a colour beyond the palette', { colour: 3, samples: indices.map(() => 4), chunks: palette }],
    [
      'a see-through colour without a palette',
      { colour: 2, samples: interleaved(red, green, blue), chunks: [palette[1]] },
    ],
  ];
  const cases = [...decodable, ...refused].map(([name, file]) => [name, pngFile({ width, filters, ...file })]);

  const phone = await newPhone(t);
  await phone.page.goto(address);
  const decoded = await phone.page.evaluate(async (files) => {
    const worker = new Worker('picture-worker.js', { type: 'module' });
    const answers = new Map();
    worker.onmessage = ({ data: { path, pixels } }) => answers.get(path)(pixels && [...pixels]);
    return Object.fromEntries(
      await Promise.all(
        files.map(([path, file]) => {
          worker.postMessage({ path, file: new Uint8Array(file) });
          return new Promise((resolve) => answers.set(path, (pixels) => resolve([path, pixels ?? null])));
        }),
      ),
    );
  }, cases);
  const expected = Object.fromEntries([
    ...decodable.map(([name, , pixels]) => [name, pixels]),
    ...refused.map(([name]) => [name, null]),
  ]);
  assert.deepEqual(decoded, expected);
});


// What each texture was made of up to the first mission's play, whether the pictures' files were decoded by the page's
// worker or by the game itself.
test('a sheet made of a picture has the same pixels wherever the picture is decoded', async (t) => {
  const texturesUpToTheMenu = async (arrange) => {
    const phone = await newPhone(t);
    await arrange(phone.page);
    await phone.page.addInitScript(() => {
      const hex = (hash) => Array.from(new Uint8Array(hash), (byte) => byte.toString(16).padStart(2, '0')).join('');
      const uploads = (window.uploads = []);
      const gl = WebGLRenderingContext.prototype;
      // A sheet's pixels come whole, with the texture or into an empty one; `first` is where its size lies in the call.
      for (const [call, first] of [['texImage2D', 3], ['texSubImage2D', 4]]) {
        const upload = gl[call];
        gl[call] = function (...args) {
          const [width, height, pixels] = [args[first], args[first + 1], args[8]];
          const named = (hash) => `${width}×${height} ${hex(hash)}`;
          if (pixels) uploads.push(crypto.subtle.digest('SHA-1', pixels.slice()).then(named));
          return upload.apply(this, args);
        };
      }
      // The pictures that the worker decoded.
      window.decodedAside = 0;
      const handler = Object.getOwnPropertyDescriptor(Worker.prototype, 'onmessage');
      Object.defineProperty(Worker.prototype, 'onmessage', {
        ...handler,
        set(listener) {
          handler.set.call(this, (event) => {
            if (event.data.pixels) ++window.decodedAside;
            listener(event);
          });
        },
      });
    });
    await phone.page.goto(address);
    await phone.page.tap('#start');
    await skipIntro(phone);
    await phone.tap(PLAY);
    await phone.runUntilHeard(MISSIONS[0].music);
    const textures = await phone.page.evaluate(async () => [window.decodedAside, (await Promise.all(uploads)).sort()]);
    assert.deepEqual(phone.errors, []);
    return textures;
  };
  const [[decodedAside, textures], [decodedByTheGame, reference]] = await Promise.all([
    texturesUpToTheMenu(async () => {}),
    texturesUpToTheMenu(refuse('**/picture-worker.js')),
  ]);
  // Only those of a picture file's size: one page may have drawn a sheet more than the other by then.
  const sizes = new Set(
    ['texturesinitialize/2x', 'textureslevel1/2x'].flatMap(filesIn).flatMap((file) => {
      if (!file.endsWith('.png')) return [];
      const header = fs.readFileSync(file).subarray(16, 24);
      return [`${header.readUInt32BE(0)}×${header.readUInt32BE(4)}`];
    }),
  );
  const ofPictures = (list) => list.filter((texture) => sizes.has(texture.split(' ')[0]));
  t.diagnostic(`${decodedAside} pictures decoded by the worker; ${ofPictures(textures).length} textures of their sizes`);
  assert.ok(decodedAside > 0);
  assert.equal(decodedByTheGame, 0);
  assert.ok(ofPictures(textures).length > 0);
  assert.deepEqual(ofPictures(textures), ofPictures(reference));
});

const TROUBLES = [
  ['no WebGL', (page) => page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null)), /no WebGL/],
  ['a script that fails to come', refuse('**/game.js'), /could not be downloaded/],
  ['a program that fails to come', refuse('**/murkon.wasm'), /murkon\.wasm could not be downloaded/],
  ['sounds that fail to come', refuse('**/sounds/*'), /sounds\/.* could not be downloaded/, true],
  ['a damaged picture', (page) => page.route('**/2x/*.png', (route) => route.fulfill({ body: 'x' })), /png is damaged/, true],
];

for (const [trouble, arrange, message, comesAfterStart] of TROUBLES) {
  test(`there is a readable message for ${trouble}`, async (t) => {
    const phone = await newPhone(t);
    await arrange(phone.page);
    await phone.page.goto(address);
    if (comesAfterStart) {
      await phone.page.tap('#start');
      await phone.run(6000);
    }
    await phone.page.locator('#message').waitFor();
    assert.match(await phone.page.innerText('#message'), message);
  });
}
