// Gets everything ready behind the progress bar, asks for a touch, and starts the game.
import { Audio } from './audio.js';
import { letGo } from './buffers.js';
import { Drawings } from './drawings.js';
import { download, Files } from './files.js';
import { Game } from './game.js';
import createProgram from './murkon.js';
import { Network } from './network.js';
import { Pictures } from './pictures.js';
import { readSettings } from './settings.js';
import { Storage } from './storage.js';

const element = (id) => document.getElementById(id);
let game;

function fail(reason) {
  game?.stop();
  showEnding(`The game can't go on: ${reason}.`);
}

function requireWebGl() {
  if (!window.WebAssembly) throw new Error('this browser has no WebAssembly');
  const context = document.createElement('canvas').getContext('webgl');
  if (!context) throw new Error('this browser has no WebGL, or has it turned off');
  // Else this one would hold a context of its own in the GPU process beside the game's, until it is collected.
  context.getExtension('WEBGL_lose_context')?.loseContext();
}

// The program from its bytes, which go once it is compiled: handed to the program as they are, they would stay with it
// for as long as the game runs.
function startProgram(wasm) {
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(wasm, imports).then(({ instance, module }) => receive(instance, module), reject);
      // The bytes are copied as the call is made.
      letGo(wasm.buffer);
      return {};
    };
    createProgram({ instantiateWasm, printErr: console.warn }).then(resolve, reject);
  });
}

// Each promise moves the bar by its weight.
function showProgress(promise, weight) {
  element('progress').max += weight;
  return promise.then((result) => {
    element('progress').value += weight;
    return result;
  });
}

// A browser keeps a page silent until it has been touched, and in the intro a touch would skip it.
function firstTouch(onTouch) {
  element('progress').hidden = true;
  element('start').hidden = false;
  element('start').focus();
  return new Promise((resolve) => element('cover').addEventListener('click', () => resolve(onTouch()), { once: true }));
}

async function main() {
  requireWebGl();
  const files = new Files(fail);
  const drawings = new Drawings(fail);
  const pictures = new Pictures();
  const loadAssets = async () => {
    await files.readIndex();
    const paths = [...files.pathsIn('symbols'), ...files.pathsIn('fonts')];
    const load = (path) => (path.endsWith('.svg') ? drawings.load(path) : files.load(path));
    await Promise.all(paths.map((path) => showProgress(load(path), 1)));
  };
  const loading = Promise.all([
    showProgress(download('murkon.wasm').then(startProgram), 150),
    showProgress(loadAssets(), 1),
  ]);
  // Else they would be decoded one after another behind the loading screen, in turn with the frames that draw them.
  const decoding = loading.then(([program]) => drawings.prepare(program.drawingsOfTheStart(files)));
  const [settings, [program]] = await Promise.all([readSettings(), loading, showProgress(decoding, 30)]);

  const audio = await firstTouch(() => new Audio(files, fail));
  const storage = new Storage();
  const network = new Network(storage);
  game = new Game(program, { settings, files, drawings, pictures, audio, storage, network, fail });
  element('cover').hidden = true;
  game.start();
}

main().catch((error) => fail(error.message));
