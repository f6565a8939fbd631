"""Loudness: measuring it, and bringing a signal to it."""

import numpy as np

from .dsp import db, highpass, samples


def blocks(signal):
    """Power in 400 ms blocks, weighted much as ITU-R BS.1770 does, but as the mean of the channels.

    Mono is played on both sides, so this puts mono and stereo on one scale.
    """
    padded = np.pad(np.atleast_2d(signal), [(0, 0), (0, samples(0.4))])
    spectrum = np.fft.rfft(highpass(padded, 60, 0.5), 1 << padded.shape[-1].bit_length())
    ratio = (np.linspace(0, 1, spectrum.shape[-1]) * samples(0.5) / 1500) ** 4
    weighted = np.fft.irfft(spectrum * np.sqrt((1 + 2.5 * ratio) / (1 + ratio)))[:, : padded.shape[-1]]
    energy = np.concatenate([[0], np.cumsum(np.mean(weighted**2, axis=0))])
    return (energy[samples(0.4) :] - energy[: -samples(0.4)])[:: samples(0.05)] / samples(0.4)


def _decibels(power):
    return 10 * np.log10(power + 1e-12) - 0.7


def average(signal):
    """Loudness over the whole, pauses left out: for speech and music."""
    power = blocks(signal)
    return _decibels(power[power >= power.mean() / 10].mean())


def loudest(signal):
    """Loudness of the loudest moment: for effects."""
    return _decibels(blocks(signal).max())


def limit(signal, ceiling):
    """Turns the signal down, smoothly and a little ahead, wherever it would pass the ceiling."""
    gain = ceiling / np.maximum(np.abs(np.atleast_2d(signal)).max(axis=0), ceiling)
    steps = [1 << n for n in range(8)]
    for step in steps:
        gain = np.minimum(gain, np.roll(gain, -step))
    for step in steps:
        gain = (gain + np.roll(gain, step)) / 2
    return signal * gain


def levelled(signal, loudness, measure=average):
    return signal * db(loudness - measure(signal))
