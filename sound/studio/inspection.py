"""Measures the encoded files, since those are what the player hears."""

import subprocess

import numpy as np

from .catalogue import ASSETS, INTRO
from .dsp import RATE, at, db, duration, fit, highpass, mix, samples

MOST_BYTES = 8_000_000
MOST_INTRO_BYTES = 900_000  # a browser shows nothing until it has these
HIGHEST_PEAK = -1  # dB of full scale that a busy round may reach, so that a player's resampling doesn't clip

# The thick of each mission, as {name: (seconds between starts, volume)}.
UNDER_FIRE = {"4_TRAFIENIE_GRACZA_1": (0.21, 1), "3_TRAFIENIE_GRACZA_2": (0.19, 1), "wybuch": (3.1, 1)}
BUSY_ROUNDS = [
    {"1_LAKA": (60, 1), "najpierw": (4.3, 1), "gunshot": (0.17, 0.7), "seria uzi": (0.9, 1), "tank shot 1": (2.3, 1)}
    | {"gasiennica 2": (1.3, 1), "pain1": (1.1, 0.3), "Collect Item3": (7, 1)},
    {"back music": (60, 1), "uwielbiam zapach": (4.3, 1), "gunshot": (0.17, 0.7), "ciezkie strzaly": (1.5, 1)}
    | {"helikopter leci 2": (1, 0.7), "bomber fly": (1.5, 1), "strzal rakieta": (2.3, 1)},
    {"background level 3": (60, 1), "pojdziesz na dno": (4.3, 1), "strzal podwodny": (0.17, 1), "seria ciezka": (3, 1)}
    | {"1_SILNIK_PODWODA": (2, 1), "5_TORPEDA_STRZAL": (2.3, 1), "ladowanie dziala": (6, 1)},
]


def decode(entry):
    wave = subprocess.run(["oggdec", "--quiet", "-o", "-", entry.paths[0]], stdout=subprocess.PIPE, check=True).stdout
    channels = wave[22]
    return np.frombuffer(wave[44:], "<i2").reshape(-1, channels).T / 32768


def _seam(signal):
    """The sharpest edge at the join, against the sharpest ones elsewhere: over 1 is a click."""
    edges = np.abs(highpass(signal, 8000)).max(axis=0)
    return max(edges[:16].max(), edges[-16:].max()) / max(np.percentile(edges, 99.99), db(-60))


def check_files(entries):
    faults = []
    print(f"{'':46}{'kind':10}{'seconds':>8}{'loudness':>9}{'peak':>7}{'seam':>6}{'KB':>6}")
    for entry in entries:
        if not all(path.exists() for path in entry.paths):
            faults.append(f'"{entry.name}" has not been rendered')
            continue
        signal = decode(entry)
        loudness, peak = entry.kind.measure(signal), np.abs(signal).max()
        seam = _seam(signal) if entry.repeats else 0
        print(
            f"{entry.name:46}{entry.kind.name:10}{duration(signal):8.2f}{loudness:9.1f}{20 * np.log10(peak):7.1f}"
            f"{f'{seam:.2f}' if seam else '':>6}{entry.paths[0].stat().st_size / 1000:6.0f}"
        )
        troubles = {
            f"should be {entry.loudness} dB loud": abs(loudness - entry.loudness) > 1.5,
            "peaks far over its ceiling": peak > entry.kind.ceiling * db(3),
            "clicks where it repeats": seam > 1,
            "has lost or gained samples": entry.repeats and signal.shape[-1] != samples(entry.repeats),
            f"outlasts its {entry.within} s": entry.within and signal.shape[-1] > samples(entry.within),
            "differs between its folders": len({path.read_bytes() for path in entry.paths}) > 1,
        }
        faults += [f'"{entry.name}" {trouble}' for trouble, found in troubles.items() if found]
    return faults


def check_folders(entries):
    sizes = {path: path.stat().st_size for path in ASSETS.glob("*/*.ogg")}
    total = sum(sizes.values())
    intro = sum(size for path, size in sizes.items() if path.parent.name in INTRO)
    print(f"{len(entries)} sounds in {len(sizes)} files: {total} bytes, {intro} of them before the intro")
    faults = [f"{path} has no recipe" for path in sizes.keys() - {path for entry in entries for path in entry.paths}]
    if total > MOST_BYTES or intro > MOST_INTRO_BYTES:
        faults.append(f"the sounds may take {MOST_BYTES} bytes, and the intro's {MOST_INTRO_BYTES}")
    return faults


def check_busy_rounds(sounds, seconds=20):
    faults = []
    for number, busy_round in enumerate(BUSY_ROUNDS, 1):
        total = np.zeros((2, samples(seconds)))
        for name, (interval, volume) in (busy_round | UNDER_FIRE).items():
            signal = decode(sounds[name]) * volume
            for start in np.arange(0, seconds, interval):
                total = mix(total, at(start, signal))
        peak = np.abs(fit(total, seconds)).max()
        print(f"a busy round of mission {number} peaks at {20 * np.log10(peak):.1f} dB of full scale")
        if peak >= db(HIGHEST_PEAK):
            faults.append(f"a busy round of mission {number} peaks over {HIGHEST_PEAK} dB")
    return faults
