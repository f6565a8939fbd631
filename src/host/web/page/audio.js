// Sound through Web Audio. It must be made inside a touch, or it stays mute.
export class Audio {
  #context = new AudioContext();
  // So that a busy round doesn't clip.
  #limiter = new DynamicsCompressorNode(this.#context, { threshold: -3, knee: 0, ratio: 20, attack: 0, release: 0.15 });
  // By id: undefined while it is being decoded, and null if that failed.
  #sounds = new Map();
  #channels = new Map();
  #lastId = 0;
  #files;
  #fail;

  constructor(files, fail) {
    this.#files = files;
    this.#fail = fail;
    this.#limiter.connect(this.#context.destination);
    this.wake();
    // A phone takes the sound away for a call, and gives it back only at a touch.
    addEventListener('pointerup', () => this.wake());
  }

  wake() {
    if (this.#context.state !== 'running') this.#context.resume().catch(() => {});
  }

  load(path) {
    const id = ++this.#lastId;
    this.#sounds.set(id, undefined);
    this.#decode(path).then((buffer) => this.#sounds.has(id) && this.#sounds.set(id, buffer));
    return id;
  }

  async #decode(path) {
    try {
      // A copy, since decoding takes the bytes away.
      return await this.#context.decodeAudioData(this.#files.read(path).slice().buffer);
    } catch {
      // An older browser that can't decode Vorbis at all plays the game in silence.
      const knowsVorbis = document.createElement('audio').canPlayType('audio/ogg; codecs="vorbis"');
      if (knowsVorbis) this.#fail(`the sound ${path} is damaged`);
      return null;
    }
  }

  isReady(id) {
    return this.#sounds.get(id) !== undefined;
  }

  unload(id) {
    for (const [channel, { sound }] of this.#channels) if (sound === id) this.stop(channel);
    this.#sounds.delete(id);
  }

  play(sound, times, volume) {
    const buffer = this.#sounds.get(sound);
    if (!buffer) return 0;
    const source = new AudioBufferSourceNode(this.#context, { buffer, loop: times > 1 });
    const gain = new GainNode(this.#context, { gain: volume });
    source.connect(gain).connect(this.#limiter);
    source.start(0, 0, buffer.duration * times);

    const channel = ++this.#lastId;
    this.#channels.set(channel, { sound, source, gain });
    source.onended = () => this.stop(channel);
    return channel;
  }

  setVolume(channel, volume) {
    this.#channels.get(channel)?.gain.gain.setValueAtTime(volume, this.#context.currentTime);
  }

  stop(channel) {
    const playing = this.#channels.get(channel);
    this.#channels.delete(channel);
    playing?.source.stop();
    playing?.gain.disconnect();
  }

  stopAll() {
    for (const channel of this.#channels.keys()) this.stop(channel);
  }
}
