// Sound through Web Audio. It must be made inside a touch, or it stays mute.
export class Audio {
  #context = new AudioContext();
  // So that a busy round doesn't clip.
  #limiter = new DynamicsCompressorNode(this.#context, { threshold: -3, knee: 0, ratio: 20, attack: 0, release: 0.15 });
  // Everything but the voices, which the host turns down while one plays.
  #background = new GainNode(this.#context);
  // By id: undefined while it is being decoded, and null if that failed.
  #sounds = new Map();
  #voices = new Set();
  #channels = new Map();
  #lastId = 0;
  #files;
  #fail;

  constructor(files, fail) {
    this.#files = files;
    this.#fail = fail;
    this.#limiter.connect(this.#context.destination);
    this.#background.connect(this.#limiter);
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
    this.#decode(id, path).then((buffer) => this.#sounds.has(id) && this.#sounds.set(id, buffer));
    return id;
  }

  async #decode(id, path) {
    try {
      const bytes = this.#files.read(path);
      if (isVoiceFile(bytes)) this.#voices.add(id);
      // A copy, since decoding takes the bytes away.
      return await this.#context.decodeAudioData(bytes.slice().buffer);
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
    this.#voices.delete(id);
  }

  play(sound, times, volume) {
    const buffer = this.#sounds.get(sound);
    if (!buffer) return 0;
    const source = new AudioBufferSourceNode(this.#context, { buffer, loop: times > 1 });
    const gain = new GainNode(this.#context, { gain: volume });
    const isVoice = this.#voices.has(sound);
    source.connect(gain).connect(isVoice ? this.#limiter : this.#background);
    source.start(0, 0, buffer.duration * times);

    const channel = ++this.#lastId;
    this.#channels.set(channel, { sound, source, gain, isVoice });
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

  isVoicePlaying() {
    for (const { isVoice } of this.#channels.values()) if (isVoice) return true;
    return false;
  }

  setBackgroundVolume(volume) {
    this.#background.gain.setValueAtTime(volume, this.#context.currentTime);
  }
}

// Whether the Ogg Vorbis file's comments say that it holds a voice, as the sound recipes mark it.
export function isVoiceFile(bytes) {
  const searched = bytes.subarray(0, 64 * 1024);
  const marker = [3, 118, 111, 114, 98, 105, 115]; // "\x03vorbis"
  let at = searched.findIndex((_, i) => marker.every((byte, j) => searched[i + j] === byte));
  if (at < 0) return false;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const length = () => (at + 4 <= bytes.length ? ((at += 4), view.getUint32(at - 4, true)) : -1);
  at += marker.length;
  const vendor = length();
  if (vendor < 0) return false;
  at += vendor;
  const count = length();
  for (let comment = 0; comment < count; ++comment) {
    const size = length();
    if (size < 0 || at + size > bytes.length) return false;
    const text = String.fromCharCode(...bytes.subarray(at, at + size));
    if (text.toUpperCase() === 'KIND=VOICE') return true;
    at += size;
  }
  return false;
}
