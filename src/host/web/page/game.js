import { Keyboard } from './keyboard.js';

// Beyond this a phone spends memory and battery on pixels that nobody can see.
const HIGHEST_DENSITY = 2;
const PIXELS_PER_NOTCH = 100;
const LINES_PER_NOTCH = 3;

// Ties the compiled game to the page: its frames, its size, its input, and whether it is in the foreground.
export class Game {
  #canvas = document.getElementById('stage');
  #upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
  #listeners = new AbortController();
  #program;
  #host;
  #audio;
  #keyboard;
  // Where the stage lies on the canvas, in the canvas's pixels.
  #placement;
  #isStarted = false;
  #isActive = false;
  #isContextLost = false;
  #nextFrame;

  constructor(program, services) {
    this.#program = program;
    this.#audio = services.audio;
    this.#keyboard = new Keyboard({
      onChange: (text) => this.#host.replaceText(text),
      onFinish: () => this.#host.finishText(),
    });
    this.#host = new program.WebHost({
      ...services,
      device: {
        languages: [...navigator.languages],
        open: (url) => open(url, '_blank', 'noopener'),
        beginTextInput: (x, y, width, height, text) => this.#keyboard.show(this.#onPage(x, y, width, height), text),
        endTextInput: () => this.#keyboard.hide(),
      },
      placeStage: (x, y, scale) => (this.#placement = { x, y, scale }),
      exit: () => {
        this.stop();
        showEnding('Thank you for playing.');
      },
    });
  }

  start() {
    this.#listen(document, 'visibilitychange', () => this.#update());
    this.#listen(this.#upright, 'change', () => this.#update());
    this.#listen(window, 'resize', () => this.#update());
    this.#listen(this.#canvas, 'webglcontextlost', (event) => {
      // Else the browser would not try to bring it back.
      event.preventDefault();
      this.#host.loseContext();
      this.#isContextLost = true;
      this.#update();
    });
    this.#listen(this.#canvas, 'webglcontextrestored', () => {
      this.#host.restoreContext();
      this.#isContextLost = false;
      this.#update();
    });
    this.#update();
  }

  stop() {
    if (this.#isStopped) return;
    this.#listeners.abort();
    this.#audio.stopAll();
    cancelAnimationFrame(this.#nextFrame);
    if (history.state?.isPlaying) history.back();
  }

  get #isStopped() {
    return this.#listeners.signal.aborted;
  }

  #listen(target, type, listener) {
    target.addEventListener(type, listener, { passive: false, signal: this.#listeners.signal });
  }

  #update() {
    const isUpright = this.#upright.matches;
    document.getElementById('turn').hidden = !isUpright;
    // The stage's size is fixed at the start, so that waits for the shape in which the game will be played.
    if (!isUpright) this.#fit();
    const isActive = !isUpright && !document.hidden && !this.#isContextLost;
    if (!this.#isStarted || this.#isStopped || isActive === this.#isActive) return;

    this.#isActive = isActive;
    this.#host.setActive(isActive);
    cancelAnimationFrame(this.#nextFrame);
    if (isActive) {
      this.#audio.wake();
      this.#askForFrame();
    }
  }

  #askForFrame() {
    this.#nextFrame = requestAnimationFrame((time) => {
      this.#host.frame(time);
      if (this.#isActive && !this.#isStopped) this.#askForFrame();
    });
  }

  #fit() {
    const canvas = this.#canvas;
    const density = Math.min(devicePixelRatio, HIGHEST_DENSITY);
    const [width, height] = [canvas.clientWidth, canvas.clientHeight].map((side) => Math.round(side * density));
    if (width * height === 0 || (this.#isStarted && width === canvas.width && height === canvas.height)) return;
    Object.assign(canvas, { width, height });
    if (this.#isStarted) return this.#host.resize(width, height);

    this.#isStarted = true;
    this.#listenToPointers();
    this.#listenToBackKey();
    this.#host.start(width, height);
  }

  #listenToPointers() {
    const canvas = this.#canvas;
    const { Began, Moved, Ended, Cancelled } = this.#program.TouchPhase;
    const phases = { pointerdown: Began, pointermove: Moved, pointerup: Ended, pointercancel: Cancelled };
    for (const [type, phase] of Object.entries(phases)) {
      this.#listen(canvas, type, (event) => {
        if (phase === Began && event.button !== 0) return;
        // So that a mouse's release is heard outside the page too.
        if (phase === Began) canvas.setPointerCapture(event.pointerId);
        this.#host.touch(event.pointerId | 0, phase, ...this.#onCanvas(event));
      });
    }
    this.#listen(canvas, 'wheel', (event) => {
      const perNotch = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? PIXELS_PER_NOTCH : LINES_PER_NOTCH;
      this.#host.wheel(...this.#onCanvas(event), (event.deltaX + event.deltaY) / perNotch);
    });
    // No menu, magnifier, selection, zoom or scrolling, and no click that would take the focus from the keyboard.
    for (const type of ['touchstart', 'touchend', 'mousedown', 'contextmenu', 'wheel', 'gesturestart'])
      this.#listen(canvas, type, (event) => event.cancelable && event.preventDefault());
  }

  // The game stands on an entry of its own in the history. Going back from it is the back key, and is then undone.
  #listenToBackKey() {
    if (!history.state?.isPlaying) history.pushState({ isPlaying: true }, '');
    this.#listen(window, 'popstate', (event) => {
      if (event.state?.isPlaying) return;
      this.#host.back();
      if (!this.#isStopped) history.forward();
    });
    this.#listen(window, 'keydown', (event) => event.key === 'Escape' && !event.repeat && this.#host.back());
  }

  #onCanvas(event) {
    const box = this.#canvas.getBoundingClientRect();
    const density = this.#canvas.width / box.width;
    return [(event.clientX - box.left) * density, (event.clientY - box.top) * density];
  }

  // From the stage's pixels.
  #onPage(x, y, width, height) {
    const stage = this.#placement;
    const shrink = this.#canvas.clientWidth / this.#canvas.width;
    const scale = stage.scale * shrink;
    return { x: stage.x * shrink + x * scale, y: stage.y * shrink + y * scale, width: width * scale, height: height * scale };
  }
}
