// An invisible input over the game's own, since only a real one brings up a device's keyboard.
export class Keyboard {
  #input = document.getElementById('keyboard');

  constructor({ onChange, onFinish }) {
    const input = this.#input;
    input.addEventListener('input', () => onChange(input.value));
    input.addEventListener('keydown', (event) => event.key === 'Enter' && !event.isComposing && onFinish());
    input.addEventListener('blur', () => input.hidden || onFinish());
    // The game always draws its caret at the end.
    document.addEventListener('selectionchange', () => {
      const end = input.value.length;
      if (!input.hidden && input.selectionEnd !== end) input.setSelectionRange(end, end);
    });
  }

  // The box is in CSS pixels.
  show({ x, y, width, height }, text) {
    const input = this.#input;
    Object.assign(input.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
    if (input.value !== text) input.value = text;
    input.hidden = false;
    input.focus();
  }

  hide() {
    this.#input.hidden = true;
    this.#input.blur();
    // A phone may have scrolled the page to keep the input above its keyboard.
    scrollTo(0, 0);
  }
}
