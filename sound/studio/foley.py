"""The raw stuff of effects. Each comes at a peak of 1, and different every time."""

import numpy as np
from numpy.random import uniform

from .dsp import at, bandpass, decay, drive, glide, lowpass, mix, noise, scatter, sine, swell, unit, wander


def air(seconds, frequency, q=1.0):
    """A steady band of noise."""
    return unit(bandpass(noise(seconds), frequency, q))


def rumble(seconds, frequency):
    return unit(lowpass(lowpass(noise(seconds), frequency), frequency))


def crack(seconds, frequency, q=0.7):
    return unit(air(seconds, frequency, q) * decay(seconds, 0.0003))


def thump(seconds, start, end):
    """A drum-like drop in pitch: the weight of a shot or a blow."""
    return drive(sine(seconds, glide(seconds, start, (start * end**2) ** (1 / 3), end, end)) * decay(seconds), 2.2)


def ring(seconds, frequency, partials):
    """A struck body whose higher partials are weaker and die sooner."""
    lengths = [seconds / (1 + 0.5 * n) for n in range(len(partials))]
    tones = [sine(length, frequency * ratio) * decay(length) for length, ratio in zip(lengths, partials)]
    return unit(mix(*(tone * 0.7**n for n, tone in enumerate(tones))))


def clank(seconds, frequency):
    partials = np.array([1, 1.58, 2.31, 2.94, 3.87, 5.12]) * uniform(0.96, 1.04, 6)
    return unit(mix(ring(seconds, frequency, partials[partials * frequency < 12000]), 0.7 * crack(0.02, 3000)))


def chime(seconds, frequency):
    return ring(seconds, frequency, [ratio for ratio in (1, 2, 3.01, 4.2) if ratio * frequency < 12000])


def roar(seconds, start, end, attack=0.002):
    """A fireball: ragged noise that darkens as it dies."""
    flames = lowpass(noise(seconds), glide(seconds, start, (start * end**2) ** (1 / 3), end, end))
    return drive(flames * (1 + 0.6 * wander(seconds, 35)) * decay(seconds, attack), 3)


def gun(seconds, pitch, weight=0.7):
    """One shot: the crack, the bark of the barrel at `pitch`, and the kick."""
    bark = crack(seconds, pitch, 1.2)
    return drive(mix(0.6 * crack(0.03, 3200), bark, weight * thump(seconds * 0.8, pitch / 3, pitch / 11)), 2.5)


def debris(seconds, count, piece):
    """A shower of piece()s that thins out and fades."""
    times = seconds * uniform(0, 1, count) ** 1.6
    return unit(mix(*(at(time, piece() * uniform(0.3, 1) * (1 - 0.85 * time / seconds)) for time in times)))


def gravel():
    return crack(uniform(0.015, 0.05), uniform(900, 4000), 2)


def scrap():
    return clank(uniform(0.1, 0.3), uniform(500, 1900))


def bubble(lowest=350, highest=1300):
    """Its pitch rises as it nears the surface, and big ones ring longer."""
    pitch = lowest * (highest / lowest) ** uniform()
    seconds = 0.03 + 45 / pitch
    return sine(seconds, glide(seconds, pitch, pitch * 1.9)) * decay(seconds, 0.003)


def whoosh(seconds, *frequencies, q=1.5):
    return unit(air(seconds, glide(seconds, *frequencies), q) * swell(seconds, seconds * 0.3, seconds * 0.7))


def applause(seconds, claps):
    return unit(scatter(uniform(0, seconds, claps), lambda: crack(0.05, uniform(900, 2600), 2), 0.8))


def thunder(seconds):
    tearing = debris(0.35, 30, lambda: crack(0.08, uniform(700, 3500)))
    rolling = rumble(seconds, 320) * (1 + 0.8 * wander(seconds, 7)) * swell(seconds, 0.1, seconds * 0.9)
    return unit(mix(0.7 * tearing, at(0.05, roar(seconds * 0.7, 2500, 200)), 0.8 * rolling))
