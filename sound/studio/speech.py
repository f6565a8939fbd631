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
from dataclasses import dataclass

import numpy as np

from .dsp import RATE, TAU, at, clock, curve, drive, emphasise, highpass, mix, reverb, samples, sine, unit, wander

_FRAME = 0.005
_SIZE = 2048
_BINS = np.fft.rfftfreq(_SIZE, 1 / RATE)
_FLITE_RATE = 16000
_FLITE_PITCH = {"awb": 100, "rms": 100, "slt": 170}
_VOICELESS = {"p", "t", "k", "f", "th", "s", "sh", "ch", "hh", "pau"}
_BUZZING = {"z", "zh", "jh", "v"}
# Semitones at the start and the end of the last stressed vowel, and at the end of the phrase.
_CADENCES = {".": (0.7, 0.1, -0.55), "!": (0.9, 1.0, -0.4), "?": (0.0, 0.4, 1.2), ",": (0.7, 0.8, 0.3)}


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


def _flite(*arguments):
    return subprocess.run(["flite", *arguments], stdout=subprocess.PIPE, text=True, check=True).stdout.split()


@functools.cache
def _stresses(word):
    """The word's phones, each vowel marked 1 if it bears the stress and 0 if not."""
    return _flite("-voice", "awb", "-psstress", "-t", word, "-o", "none")[1:-1]


@functools.cache
def _reading(voice, *request):
    """Log power envelopes for each frame, and the phones as (name, start, end)."""
    pitch = _FLITE_PITCH[voice]
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        settings = ["--setf", f"int_f0_target_mean={pitch}", "--setf", "int_f0_target_stddev=1"]
        labels = [label.split(":") for label in _flite("-voice", voice, *settings, "-psdur", *request, "-o", file.name)]
        with wave.open(file.name) as recording:
            signal = np.frombuffer(recording.readframes(recording.getnframes()), "<i2") / 32768
    ends = [float(end) for _, end in labels]
    phones = list(zip([name for name, _ in labels], [0] + ends, ends))

    # A window of three pitch periods, and an average over one harmonic's width, leave no trace of flite's pitch.
    width = 3 * _FLITE_RATE // pitch
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(signal, width // 2), width)[:: int(_FLITE_RATE * _FRAME)]
    power = np.abs(np.fft.rfft(frames * np.hanning(width), 1024)) ** 2
    kernel = np.ones(int(pitch * 1024 / _FLITE_RATE) | 1)
    envelopes = np.log([np.convolve(row, kernel, "same") + 1e-9 for row in power])
    # Averaging blunts the formants; this sharpens them again.
    step = len(kernel)
    wide = np.pad(envelopes, [(0, 0), (step, step)], "edge")
    return 1.3 * envelopes - 0.15 * (wide[:, : -2 * step] + wide[:, 2 * step :]), phones


def _overlap(total, start, piece):
    total[start : start + len(piece)] += piece


def _perform(actor, envelopes, phones, lengths, pitch):
    """Speaks the phones, each for its length in seconds, to a pitch curve in Hz."""
    seconds = sum(lengths)
    frame_times = np.arange(0, seconds + _FRAME, _FRAME)
    read_at = np.interp(frame_times, np.cumsum([0, *lengths]), [phones[0][1]] + [end for _, _, end in phones])
    rows = envelopes[np.minimum(np.round(read_at / _FRAME).astype(int), len(envelopes) - 1)]

    source_bins = np.linspace(0, _FLITE_RATE / 2, rows.shape[1])
    wanted = _BINS * actor.size
    # flite stops at 8 kHz; its top octave, mirrored and fading, puts the air back on an "s".
    mirrored, fading = np.maximum(7200 - np.abs(7200 - wanted), np.minimum(wanted, 4500)), np.maximum(wanted - 7200, 0)
    shapes = np.array([np.interp(mirrored, source_bins, row) for row in rows]) / 2 - fading / 1800

    names = [phones[min(i, len(phones) - 1)][0] for i in np.searchsorted([end for _, _, end in phones], read_at)]
    power = np.exp(rows)
    low_share = power[:, source_bins < 1800].sum(axis=1) / power.sum(axis=1)
    voiced = np.array([name not in _VOICELESS for name in names]) & (low_share > 0.15)
    voiced = np.convolve(voiced, np.ones(3) / 3, "same")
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
        strength = np.sqrt(RATE / pitch[start]) * (1 - actor.growl * (count % 2) * np.random.uniform(0.5, 1.5))
        late = np.exp(-1j * TAU * _BINS / RATE * (place - start + 64))
        _overlap(total, start, strength * np.fft.irfft(mouths[frame] * np.sqrt(1 - hiss[frame]) * late))
    window = np.sqrt(np.hanning(samples(2 * _FRAME)))
    for frame, time in enumerate(frame_times):
        puff = np.fft.rfft(np.random.standard_normal(len(window)) * window, _SIZE)
        spectrum = puff * mouths[frame] * np.sqrt(hiss[frame]) * np.exp(-1j * TAU * _BINS / RATE * 64)
        _overlap(total, max(samples(time - _FRAME / 2), 0), np.fft.irfft(spectrum))
    return unit(highpass(total, 60))


def _spoken(phones):
    """Without the silence at each end, but for a moment in which the last sound dies."""
    _, start, end = phones[-1]
    return phones[1:-1] + [("pau", start, min(start + 0.04, end))]


def _key_vowels(words, phones):
    """For each word, where its stressed vowel stands among the phones."""
    sounded = [index for index, (name, _, _) in enumerate(phones) if name != "pau"]
    places, first = [], 0
    for word in words:
        marks = [phone[-1] for phone in _stresses(word)]
        places.append(first + (marks.index("1") if "1" in marks else marks.index("0")))
        first += len(marks)
    if first != len(sounded):
        raise ValueError(f"flite reads {words} differently together and one by one; spell them another way")
    return [sounded[place] for place in places]


def say(actor, script, within=None, fill=False):
    """One phrase, hurried if it would outlast `within` seconds; with `fill`, slowed to last that long too."""
    envelopes, phones = _reading(actor.voice, "-t", re.sub(r"[*~]", "", script))
    phones = _spoken(phones)
    tokens = script.split()
    vowels = _key_vowels([re.sub(r"[^A-Za-z']", "", token) for token in tokens], phones)

    lengths = np.array([end - start for _, start, end in phones]) * actor.pace
    for token, vowel in zip(tokens, vowels):
        lengths[vowel] = lengths[vowel] * (1.25 if "*" in token else 1) + 0.09 * token.count("~")
    if within and (fill or lengths.sum() > within):
        if lengths.sum() > within * 1.5:
            raise ValueError(f'"{script}" takes {lengths.sum():.1f} s, too long to say in {within}')
        lengths *= within / lengths.sum()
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
    return _perform(actor, envelopes, phones, lengths, actor.pitch * 2 ** (tune * actor.reach / 12))


def cry(actor, sounds, seconds, *tune):
    """A wordless sound: flite's phones, the vowels held, to a tune in semitones above the actor's pitch."""
    envelopes, phones = _reading(actor.voice, "-p", f"pau {sounds} pau")
    phones = _spoken(phones)
    lengths = np.array([min(end - start, seconds / 5) for _, start, end in phones])
    held = np.array([name[0] in "aeiou" for name, _, _ in phones])
    lengths[held] += (seconds - lengths.sum()) / held.sum()
    time = clock(sum(lengths))
    pitch = actor.pitch * 2 ** (np.interp(time, np.linspace(0, seconds, len(tune)), tune) / 12)
    # A held vowel would otherwise trail off as it does at the end of a sentence.
    power = np.log(np.exp(envelopes).sum(axis=1, keepdims=True))
    return _perform(actor, envelopes + np.minimum(0.6 * (power.max() - power), 2.5), phones, lengths, pitch)


def laugh(actor, count, interval, top):
    """A run of "ha"s tumbling down from `top` semitones, the last one held."""
    heights = np.linspace(top, top / 4, count)
    barks = [at(n * interval, cry(actor, "hh aa1", interval, up, up + 2, up - 2)) for n, up in enumerate(heights)]
    return mix(*barks, at(count * interval, cry(actor, "hh aa1", 3 * interval, top / 3, top / 2, 0, -4)))


def on_stage(signal, wet=0.1):
    """The microphone and the hall that all the speakers share."""
    return reverb(drive(emphasise(highpass(signal, 90), 2800, 6), 1.6), 0.5, wet)
