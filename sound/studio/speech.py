"""Acted speech.

flite reads the words, in a level tone. Only the shape of its mouth is kept, as a spectral envelope every 5 ms;
that is then spoken again with a tune, a pace and a throat of our own.

In a script, `*word` is stressed, each `~` after a word draws it out, and the last mark (. ! ?) picks the cadence.
"""

import functools
import re
import subprocess
import tempfile
import wave
from dataclasses import dataclass, replace

import numpy as np

from .dsp import RATE, TAU, at, clock, curve, db, emphasise, fade, highpass, mix, reverb, samples, sine, unit, wander

_FRAME = 0.005
_SIZE = 2048
_BINS = np.fft.rfftfreq(_SIZE, 1 / RATE)
_FLITE_RATE = 16000
_FLITE_PITCH = {"awb": 100, "rms": 100, "slt": 170, "kal16": 100}
_BUZZING = {"z", "zh", "jh", "v"}
# Pitch, as a share of the actor's reach, at the start and the middle of the last stressed vowel, and at the end.
_CADENCES = {".": (0.7, 0.1, -0.55), "!": (0.9, 1.0, -0.4), "?": (0.0, 0.4, 1.2), ",": (0.7, 0.8, 0.3)}
# Decibels by which a "k" that ends a phrase is released more softly than the reading releases it. Released in
# full, it sounds like "k" and a further "t": "attack" is heard as "attacked". A last "t" needs all of its release.
_LAST_RELEASE = {"k": -4}


@dataclass(frozen=True)
class Actor:
    voice: str  # flite's name for it
    pitch: float  # Hz, at rest
    reach: float = 6  # semitones that a stressed word rises
    size: float = 1  # of the throat: over 1 is a bigger body
    pace: float = 1  # over 1 is slower
    growl: float = 0  # 0 to 1: how much every other pulse of the voice is weakened
    breath: float = 0.03
    tremble: float = 0  # semitones of vibrato
    chest: float = 200  # Hz below which the voice is thinned: flite booms, and a phone can't play that part


def _flite(*arguments):
    return subprocess.run(["flite", *arguments], stdout=subprocess.PIPE, text=True, check=True).stdout.split()


@functools.cache
def _stresses(voice, word):
    """The word's phones, each vowel marked 1 if it bears the stress and 0 if not."""
    return _flite("-voice", voice, "-psstress", "-t", word, "-o", "none")[1:-1]


@dataclass(frozen=True)
class _Reading:
    envelopes: np.ndarray  # log power, a row for each frame
    voiced: np.ndarray  # for each frame
    phones: list  # (name, start, end)


def _is_vowel(phone):
    return phone[0] in "aeiou"


def _frames(signal, width):
    padded = np.pad(signal, (width // 2, width - width // 2))
    return np.lib.stride_tricks.sliding_window_view(padded, width)[:: int(_FLITE_RATE * _FRAME)]


def _envelopes(signal, pitch):
    # A window of three pitch periods, and an average over one harmonic's width, leave no trace of flite's pitch.
    width = 3 * _FLITE_RATE // pitch
    power = np.abs(np.fft.rfft(_frames(signal, width) * np.hanning(width), 1024)) ** 2
    step = int(pitch * 1024 / _FLITE_RATE) | 1
    envelopes = np.log([np.convolve(row, np.ones(step), "same") + 1e-9 for row in power])
    # Averaging blunts the formants; this sharpens them again.
    wide = np.pad(envelopes, [(0, 0), (step, step)], "edge")
    envelopes = 1.3 * envelopes - 0.15 * (wide[:, : -2 * step] + wide[:, 2 * step :])
    # So wide a window hears a sound coming 15 ms early and going 15 ms late, which fills the quiet of a stop and
    # blunts the start of the vowel after it. The power within one period, which a voice's pulses don't sway, keeps
    # the level to its moment.
    window = np.hanning(width)
    wide_power = (_frames(signal, width) ** 2 * window).sum(axis=1) / window.sum()
    near_power = (_frames(signal, _FLITE_RATE // pitch) ** 2).mean(axis=1)
    return envelopes + np.log(np.clip((near_power + 1e-12) / (wide_power + 1e-12), 1e-4, 2))[:, None]


def _voicing(signal, pitch):
    """True where the sound repeats itself at about flite's pitch."""
    period = _FLITE_RATE // pitch
    frames = _frames(signal, 3 * period)
    likeness = []
    for lag in range(int(period * 0.75), int(period * 1.35)):
        early, late = frames[:, :-lag], frames[:, lag:]
        likeness.append((early * late).sum(axis=1) / np.sqrt((early**2).sum(axis=1) * (late**2).sum(axis=1) + 1e-12))
    return np.convolve(np.max(likeness, axis=0) > 0.6, np.ones(5), "same") > 2


@functools.cache
def _read(voice, *request):
    pitch = _FLITE_PITCH[voice]
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        settings = ["--setf", f"int_f0_target_mean={pitch}", "--setf", "int_f0_target_stddev=1"]
        labels = [label.split(":") for label in _flite("-voice", voice, *settings, "-psdur", *request, "-o", file.name)]
        with wave.open(file.name) as recording:
            signal = np.frombuffer(recording.readframes(recording.getnframes()), "<i2") / 32768
    ends = [float(end) for _, end in labels]
    phones = list(zip([name for name, _ in labels], [0] + ends, ends))
    # Of the silence at each end, keep only the moments in which the first sound starts and the last one dies.
    phones = [("pau", ends[0] - 0.025, ends[0]), *phones[1:-1], ("pau", ends[-2], min(ends[-2] + 0.08, ends[-1]))]
    voiced = _voicing(signal, pitch)
    for name, start, end in phones:
        if _is_vowel(name):  # a creak in flite's vowel would come out as a whisper
            voiced[round(start / _FRAME) + 3 : round(end / _FRAME) - 1] = True
    return _Reading(_envelopes(signal, pitch), voiced, phones)


def _overlap(total, start, piece):
    total[start : start + len(piece)] += piece


def _retimed(phones, lengths, times):
    """Where in the reading each of the times falls. A held phone is held in its middle, to keep its edges crisp."""
    spoken, read, now = [], [], 0
    for (_, start, end), length in zip(phones, lengths):
        edge = 0.3 * min(end - start, length)
        spoken += [now, now + edge, now + length - edge]
        read += [start, start + edge, end - edge]
        now += length
    return np.interp(times, [*spoken, now], [*read, phones[-1][2]])


def _perform(actor, reading, lengths, pitch):
    """Speaks the phones, each for its length in seconds, to a pitch curve in Hz."""
    seconds, phones = sum(lengths), reading.phones
    frame_times = np.arange(0, seconds + _FRAME, _FRAME)
    read_at = _retimed(phones, lengths, frame_times)
    chosen = np.minimum(np.round(read_at / _FRAME).astype(int), len(reading.envelopes) - 1)
    rows = reading.envelopes[chosen]

    source_bins = np.linspace(0, _FLITE_RATE / 2, rows.shape[1])
    wanted = _BINS * actor.size
    # flite stops at 8 kHz; its top octave, mirrored and fading, puts the air back on an "s".
    mirrored, fading = np.maximum(7200 - np.abs(7200 - wanted), np.minimum(wanted, 4500)), np.maximum(wanted - 7200, 0)
    shapes = np.array([np.interp(mirrored, source_bins, row) for row in rows]) / 2 - fading / 1800

    names = [phones[min(i, len(phones) - 1)][0] for i in np.searchsorted([end for _, _, end in phones], read_at)]
    voiced = np.convolve(reading.voiced[chosen], np.ones(3) / 3, "same")
    hiss_from = np.array([2500 if name in _BUZZING else 6000 for name in names])
    hiss = np.clip(actor.breath * (0.1 + _BINS / 2000) + (_BINS / hiss_from[:, None]) ** 4 / 2, 0, 1)
    hiss = 1 - voiced[:, None] * (1 - hiss)

    cepstra = np.fft.irfft(shapes)
    cepstra[:, 1 : _SIZE // 2] *= 2
    cepstra[:, _SIZE // 2 + 1 :] = 0
    mouths = np.exp(np.fft.rfft(cepstra))  # minimum phase, as a real one is

    total = np.zeros(samples(seconds) + 2 * _SIZE)
    pitch = pitch * 2 ** ((0.15 * wander(seconds, 25) + actor.tremble * sine(seconds, 6.3)) / 12)
    cycles = np.cumsum(pitch) / RATE
    for count, place in enumerate(np.interp(np.arange(1, cycles[-1]), cycles, np.arange(len(cycles)))):
        frame, start = round(place / RATE / _FRAME), int(place)
        strength = np.sqrt(RATE / pitch[start]) * (1 - actor.growl * (count % 2) * np.random.uniform(0.8, 1.2))
        late = np.exp(-1j * TAU * _BINS / RATE * (place - start + 64))
        _overlap(total, start, strength * np.fft.irfft(mouths[frame] * np.sqrt(1 - hiss[frame]) * late))
    window = np.sqrt(np.hanning(samples(2 * _FRAME)))
    for frame, time in enumerate(frame_times):
        puff = np.fft.rfft(np.random.standard_normal(len(window)) * window, _SIZE)
        spectrum = puff * mouths[frame] * np.sqrt(hiss[frame]) * np.exp(-1j * TAU * _BINS / RATE * 64)
        _overlap(total, max(samples(time - _FRAME / 2), 0), np.fft.irfft(spectrum))
    return unit(highpass(total, actor.chest, 0.5))


def _key_vowels(voice, words, phones):
    """For each word, where its stressed vowel stands among the phones."""
    sounded = [index for index, (name, _, _) in enumerate(phones) if name != "pau"]
    places, first = [], 0
    for word in words:
        marks = [phone[-1] for phone in _stresses(voice, word)]
        places.append(first + (marks.index("1") if "1" in marks else marks.index("0")))
        first += len(marks)
    if first != len(sounded):
        raise ValueError(f"flite reads {words} differently together and one by one; spell them another way")
    return [sounded[place] for place in places]


def say(actor, script, within=None, fill=False):
    """One phrase, hurried if it would outlast `within` seconds; with `fill`, slowed towards that length too."""
    reading = _read(actor.voice, "-t", re.sub(r"[*~]", "", script))
    phones = reading.phones
    tokens = script.split()
    vowels = _key_vowels(actor.voice, [re.sub(r"[^A-Za-z']", "", token) for token in tokens], phones)

    lengths = np.array([end - start for _, start, end in phones]) * actor.pace
    for token, vowel in zip(tokens, vowels):
        lengths[vowel] = lengths[vowel] * (1.2 if "*" in token else 1) + 0.08 * token.count("~")
    if within:
        room = within / lengths.sum()
        if room < 0.66:
            raise ValueError(f'"{script}" takes {lengths.sum():.1f} s, too long to say in {within}')
        lengths *= min(room, 1.2 if fill else 1)
    edges = np.cumsum([0, *lengths])
    seconds = sum(lengths)

    stressed = [vowel for token, vowel in zip(tokens, vowels) if "*" in token] or vowels[-1:]
    tune = {0: 0.1}
    for vowel in vowels:
        height = 1 - 0.3 * edges[vowel] / seconds
        if vowel == stressed[-1]:
            tune[edges[vowel]], tune[edges[vowel] + 0.6 * lengths[vowel]], tune[seconds] = _CADENCES[script[-1]]
            break
        if vowel in stressed:
            tune[edges[vowel]], tune[edges[vowel + 1]] = 0.6 * height, 1.1 * height
        else:
            tune[edges[vowel] + lengths[vowel] / 2] = height - 0.8
    smooth = np.hanning(samples(0.05))
    tune = np.convolve(np.pad(curve(seconds, tune), len(smooth), "edge"), smooth / smooth.sum(), "same")
    tune = tune[len(smooth) : -len(smooth)]
    spoken = _perform(actor, reading, lengths, actor.pitch * 2 ** (tune * actor.reach / 12))
    if phones[-2][0] in _LAST_RELEASE:
        softer = db(_LAST_RELEASE[phones[-2][0]])
        spoken *= np.interp(np.arange(len(spoken)) / RATE, [edges[-3], edges[-3] + 0.005], [1, softer])
    return spoken


def cry(actor, sounds, seconds, *tune):
    """A wordless sound: flite's phones, the vowels held, to a tune in semitones above the actor's pitch."""
    reading = _read(actor.voice, "-p", f"pau {sounds} pau")
    phones = reading.phones
    lengths = np.array([min(end - start, seconds / (20 if name == "pau" else 3)) for name, start, end in phones])
    held = np.array([_is_vowel(name) for name, _, _ in phones])
    lengths[held] += (seconds - lengths.sum()) / held.sum()
    time = clock(sum(lengths))
    pitch = actor.pitch * 2 ** (np.interp(time, np.linspace(0, seconds, len(tune)), tune) / 12)
    # A held vowel would otherwise trail off as it does at the end of a sentence.
    power = np.log(np.exp(reading.envelopes).sum(axis=1, keepdims=True))
    sustained = reading.envelopes + np.minimum(0.5 * (power.max() - power), 2)
    return _perform(actor, replace(reading, envelopes=sustained), lengths, pitch)


def laugh(actor, count, interval, top):
    """A run of "ha"s tumbling down from `top` semitones, the last one held."""

    def bark(seconds, *tune):
        return fade(cry(actor, "hh aa1", seconds, *tune), 0.01, seconds * 0.6)

    heights = np.linspace(top, top / 4, count)
    barks = [at(n * interval, bark(interval, up, up + 2, up - 2)) for n, up in enumerate(heights)]
    return mix(*barks, at(count * interval, bark(3 * interval, top / 3, top / 2, 0, -4)))


def on_stage(signal, wet=0.03):
    """The microphone and the hall that all the speakers share."""
    return reverb(unit(emphasise(signal, 2800, 3)), 0.25, wet)
