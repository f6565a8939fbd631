"""Sources, envelopes and filters.

A signal is a numpy array at RATE: (samples,) for mono, (2, samples) for stereo. Times are seconds. Wherever a
frequency is asked for, a number or a curve of the signal's length will do.
"""

import numpy as np
from numpy.random import uniform

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return int(round(seconds * RATE))


def duration(signal):
    return signal.shape[-1] / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def db(decibels):
    return 10 ** (decibels / 20)


def unit(signal):
    """Scaled to a peak of 1, so that the weights in a recipe mean what they say."""
    return signal / np.abs(signal).max()


# Curves


def curve(seconds, points):
    """Straight lines through {time: value}."""
    return np.interp(clock(seconds), list(points), list(points.values()))


def glide(seconds, *values):
    """Through evenly spaced values, in equal ratios: the way that pitch is heard."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(values)), np.log(values)))


def decay(seconds, attack=0.001):
    """Struck, and 50 dB down by the end."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * db(-50 * time / seconds) * np.minimum((seconds - time) / 0.004, 1)


def swell(seconds, attack, release):
    time = clock(seconds)
    return np.sin(np.clip(np.minimum(time / attack, (seconds - time) / release), 0, 1) * np.pi / 2) ** 2


def wander(seconds, rate):
    """A random drift within ±1 that turns about `rate` times a second, and ends where it began."""
    turns = uniform(-1, 1, int(seconds * rate) + 2)
    turns[-1] = turns[0]
    return np.interp(clock(seconds), np.linspace(0, seconds, len(turns)), turns)


# Sources


def noise(seconds):
    return np.random.standard_normal(samples(seconds)) / 3


def phase(seconds, frequency):
    return TAU * np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE


def sine(seconds, frequency):
    return np.sin(phase(seconds, frequency))


def buzz(seconds, frequency, slope=1.0, top=7000, formants=()):
    """Harmonics falling as 1/n^slope up to `top` Hz, raised around each formant (centre, width)."""
    angle = phase(seconds, frequency)
    total = np.zeros_like(angle)
    for harmonic in range(1, int(top / np.min(frequency)) + 1):
        pitch = harmonic * frequency
        weight = np.clip((top - pitch) / (0.3 * top), 0, 1) / harmonic**slope
        if formants:
            weight = weight * sum(1 / (1 + ((pitch - centre) / width) ** 2) for centre, width in formants)
        total += weight * np.sin(harmonic * angle)
    return unit(total)


# Filters. They treat the signal as a circle, so a loop stays seamless, and a one-shot should end quietly.

_WINDOW = 1024


def _filtered(signal, response, frequency):
    def gains(size, centre):
        return response(1j * np.tan(np.pi * np.fft.rfftfreq(size) * 0.9999) / np.tan(np.pi * centre / RATE))

    length = signal.shape[-1]
    if np.ndim(frequency) == 0:
        return np.fft.irfft(np.fft.rfft(signal) * gains(length, frequency), length)
    window = np.hanning(_WINDOW + 1)[:-1]
    result = np.zeros(length)
    for middle in range(0, length, _WINDOW // 4):
        span = np.arange(middle - _WINDOW // 2, middle + _WINDOW // 2) % length
        spectrum = np.fft.rfft(signal[span] * window) * np.abs(gains(_WINDOW, frequency[middle]))
        result[span] += np.fft.irfft(spectrum) * window / 1.5
    return result


def lowpass(signal, frequency, q=0.7):
    return _filtered(signal, lambda s: 1 / (s * s + s / q + 1), frequency)


def highpass(signal, frequency, q=0.7):
    return _filtered(signal, lambda s: s * s / (s * s + s / q + 1), frequency)


def bandpass(signal, frequency, q=1.0):
    return _filtered(signal, lambda s: s / q / (s * s + s / q + 1), frequency)


def emphasise(signal, frequency, decibels, q=0.8):
    return signal + (db(decibels) - 1) * bandpass(signal, frequency, q)


def drive(signal, amount):
    """Saturation. It gives a low sound overtones that a phone's loudspeaker can play."""
    return unit(np.tanh(unit(signal) * amount))


# Arranging


def at(seconds, signal):
    return np.pad(signal, [(0, 0)] * (signal.ndim - 1) + [(samples(seconds), 0)])


def fit(signal, seconds):
    """Cut, or lengthened with silence."""
    return mix(signal, clock(seconds) * 0)[..., : samples(seconds)]


def mix(*signals):
    length = max(signal.shape[-1] for signal in signals)
    total = np.zeros((2, length) if any(signal.ndim == 2 for signal in signals) else length)
    for signal in signals:
        total[..., : signal.shape[-1]] += signal
    return total


def scatter(times, make, unevenness=0.3):
    """A fresh make() at each time, no two equally loud."""
    return mix(*(at(time, make() * uniform(1 - unevenness, 1)) for time in times))


def every(interval, count):
    return np.arange(count) * interval


def fade(signal, attack, release):
    return signal * swell(duration(signal), attack, release)


def loop(signal, seconds):
    """What rings on past the end is laid over the start, so that the repeat has no seam."""
    length = samples(seconds)
    return mix(clock(seconds) * 0, *(signal[..., i : i + length] for i in range(0, signal.shape[-1], length)))


def pan(signal, position):
    """From -1, left, to 1, right."""
    angle = (position + 1) * np.pi / 4
    return signal * np.array([[np.cos(angle)], [np.sin(angle)]]) * np.sqrt(2)


def reverb(signal, seconds, wet, brightness=4000):
    """Adds a diffuse tail that darkens as it dies."""

    def room():
        tail = highpass(lowpass(noise(seconds), glide(seconds, brightness, brightness / 4)), 160)
        tail = at(0.012, tail * decay(seconds, 0.01))
        return tail / np.sqrt(np.sum(tail**2))

    response = room() if signal.ndim == 1 else np.array([room(), room()])
    length = signal.shape[-1] + response.shape[-1]
    size = 1 << length.bit_length()
    return mix(signal, wet * np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[..., :length])


def ducked(signal, under, decibels, release=0.3):
    """Turned down by up to `decibels` wherever `under` sounds: a little ahead of it, and slowly back after it."""
    step = samples(0.005)
    size = np.abs(np.atleast_2d(fit(under, duration(signal)))).max(axis=0)
    frames = np.pad(size, (0, -len(size) % step)).reshape(-1, step).max(axis=1)
    present = np.minimum(frames / (frames.max() * db(-30)), 1)
    ahead = np.lib.stride_tricks.sliding_window_view(np.pad(present, (0, 6)), 7).max(axis=1)
    held, letting_go = np.zeros_like(ahead), np.exp(-step / RATE / release)
    for frame, value in enumerate(ahead):
        held[frame] = max(value, held[frame - 1] * letting_go if frame else 0)
    return signal * db(-decibels * np.interp(np.arange(signal.shape[-1]) / step, np.arange(len(held)), held))


def echo(signal, delay, feedback, repeats=3):
    dulled = lowpass(signal, 2200)
    return mix(signal, *(at(delay * n, dulled * feedback**n) for n in range(1, repeats + 1)))
