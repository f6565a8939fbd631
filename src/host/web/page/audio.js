// Music is played from its file as it goes, through a media element: decoded whole, a minute of it would hold 21 MB.
// What is shorter is decoded whole once its folder has come, so that it starts at once, and goes with its folder.
const STREAMED_FROM_SECONDS = 20;
// A sound being decoded is held several times over until it is done, and a folder's sounds are all asked for within a
// few steps. Decoded all at once, the 58 sounds of the menu and the first mission took the tab 37 MB up at the peak and
// left it 30 MB up, for 16 MB of samples; four at a time, 22 and 22, and they were ready as soon.
const DECODED_AT_ONCE = 4;
// A channel's volume is set by a node of its own, which a later channel at the same volume takes once it has ended: a
// new one for each shot took a busy round's tab tens of megabytes up in garbage. One whose volume was changed is let
// go, since set back it would not play the first sample of the next as a new one does; and so are those past this
// many at rest.
const SPARE_VOLUMES = 32;

// The length of an Ogg Vorbis file from its headers and its last page, or undefined if it has none.
export function oggSeconds(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const find = (text, from, step) => {
    const codes = Array.from(text, (c) => c.charCodeAt(0));
    for (let at = from; at >= 0 && at + codes.length <= bytes.length; at += step)
      if (codes.every((code, i) => bytes[at + i] === code)) return at;
    return -1;
  };
  const header = find('\x01vorbis', 0, 1);
  const lastPage = find('OggS', bytes.length - 4, -1);
  if (header < 0 || lastPage < 0 || lastPage + 14 > bytes.length) return undefined;
  const rate = view.getUint32(header + 12, true);
  const samples = Number(view.getBigInt64(lastPage + 6, true));
  return rate > 0 && samples > 0 ? samples / rate : undefined;
}

// Sound through Web Audio. It must be made inside a touch, or it stays mute.
export class Audio {
  #context;
  // So that a busy round doesn't clip.
  #limiter;
  // Everything but the voices, which the host turns down while one plays.
  #background;
  // By volume.
  #spareVolumes = new Map();
  #spareCount = 0;
  // By id: undefined while it is being made ready, and null if that failed. A decoded sound is an AudioBuffer, and
  // music is the address of its file.
  #sounds = new Map();
  #voices = new Set();
  #channels = new Map();
  #lastId = 0;
  #decoding = 0;
  // What starts the next decoding, oldest first.
  #waitingToDecode = [];
  #files;
  #fail;

  // A test hands it a context of its own.
  constructor(files, fail, context = new AudioContext()) {
    this.#files = files;
    this.#fail = fail;
    this.#context = context;
    const limits = { threshold: -3, knee: 0, ratio: 20, attack: 0, release: 0.15 };
    this.#limiter = new DynamicsCompressorNode(context, limits);
    this.#background = new GainNode(context);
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
    const bytes = this.#files.read(path);
    if (bytes && isVoiceFile(bytes)) this.#voices.add(id);
    const isMusic = Boolean(bytes) && oggSeconds(bytes) >= STREAMED_FROM_SECONDS;
    (isMusic ? this.#prepareMusic(bytes) : this.#decode(bytes)).then(
      (sound) => this.#sounds.has(id) && this.#sounds.set(id, sound),
      () => {
        // An older browser that can't decode Vorbis at all plays the game in silence.
        const knowsVorbis = document.createElement('audio').canPlayType('audio/ogg; codecs="vorbis"');
        if (knowsVorbis) this.#fail(`the sound ${path} is damaged`);
        if (this.#sounds.has(id)) this.#sounds.set(id, null);
      },
    );
    return id;
  }

  // A copy, since decoding takes the bytes away.
  async #decode(bytes) {
    if (this.#decoding >= DECODED_AT_ONCE) await new Promise((resolve) => this.#waitingToDecode.push(resolve));
    ++this.#decoding;
    try {
      return await this.#context.decodeAudioData(bytes.slice().buffer);
    } finally {
      --this.#decoding;
      this.#waitingToDecode.shift()?.();
    }
  }

  // Ready once a media element has read enough of it to play.
  async #prepareMusic(bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'audio/ogg' }));
    const element = new window.Audio();
    try {
      await new Promise((resolve, reject) => {
        element.oncanplay = resolve;
        element.onerror = reject;
        element.preload = 'auto';
        element.src = url;
      });
      return url;
    } catch (error) {
      URL.revokeObjectURL(url);
      throw error;
    } finally {
      element.removeAttribute('src');
      element.load();
    }
  }

  isReady(id) {
    return this.#sounds.get(id) !== undefined;
  }

  unload(id) {
    for (const [channel, { sound }] of this.#channels) if (sound === id) this.stop(channel);
    const sound = this.#sounds.get(id);
    if (typeof sound === 'string') URL.revokeObjectURL(sound);
    this.#sounds.delete(id);
    this.#voices.delete(id);
  }

  play(sound, times, volume) {
    const made = this.#sounds.get(sound);
    if (!made) return 0;
    const gain = this.#volumeNode(volume);
    const isVoice = this.#voices.has(sound);
    gain.connect(isVoice ? this.#limiter : this.#background);
    const channel = ++this.#lastId;
    const playing = typeof made === 'string' ? this.#stream(made, times, gain) : this.#start(made, times, gain);
    playing.onEnded(() => this.stop(channel));
    this.#channels.set(channel, { sound, gain, volume, isVoice, ...playing });
    return channel;
  }

  #volumeNode(volume) {
    const spare = this.#spareVolumes.get(volume)?.pop();
    if (!spare) return new GainNode(this.#context, { gain: volume });
    --this.#spareCount;
    return spare;
  }

  #start(buffer, times, gain) {
    const source = new AudioBufferSourceNode(this.#context, { buffer, loop: times > 1 });
    source.connect(gain);
    source.start(0, 0, buffer.duration * times);
    const stop = () => {
      source.stop();
      source.disconnect();
    };
    return { stop, onEnded: (then) => (source.onended = then) };
  }

  #stream(url, times, gain) {
    const element = new window.Audio(url);
    let timesLeft = times;
    // A looping element seeks back to its start at the end of each time.
    element.loop = timesLeft > 1;
    element.onseeked = () => (element.loop = --timesLeft > 1);
    const source = new MediaElementAudioSourceNode(this.#context, { mediaElement: element });
    source.connect(gain);
    element.play().catch(() => {});
    const stop = () => {
      element.pause();
      element.removeAttribute('src');
      element.load();
      source.disconnect();
    };
    return { stop, onEnded: (then) => (element.onended = then) };
  }

  setVolume(channel, volume) {
    const playing = this.#channels.get(channel);
    if (!playing) return;
    playing.gain.gain.setValueAtTime(volume, this.#context.currentTime);
    playing.isTurned = true;
  }

  stop(channel) {
    const playing = this.#channels.get(channel);
    if (!playing) return;
    this.#channels.delete(channel);
    playing.stop();
    playing.gain.disconnect();
    if (playing.isTurned || this.#spareCount >= SPARE_VOLUMES) return;
    if (!this.#spareVolumes.has(playing.volume)) this.#spareVolumes.set(playing.volume, []);
    this.#spareVolumes.get(playing.volume).push(playing.gain);
    ++this.#spareCount;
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
