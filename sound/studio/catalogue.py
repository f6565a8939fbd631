"""The list of sounds, and what happens to each between its recipe and its file."""

import importlib
import subprocess
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

from . import level
from .dsp import RATE, db, duration, fade, fit, highpass, loop

SOURCES = Path(__file__).resolve().parent.parent
ASSETS = SOURCES.parent / "assets"

INTRO = ("sounds",)
SHARED = ("backgrounds",)
VILLAGE = ("level1s",)
SKY = ("level2s",)
SEA = ("level3s",)
MISSIONS = VILLAGE + SKY + SEA


@dataclass(frozen=True)
class Kind:
    """A place in the mix. The game adds sounds up as they are, so the balance and the headroom are set here."""

    name: str
    loudness: float
    ceiling: float
    measure: Callable = level.loudest
    quality: int = 3


# A voice has to carry over a busy round's music and gunfire: it stands 17 dB above the music, and 6 above the
# sum of everything else while it speaks.
VOICE = Kind("voice", -16, db(-6), level.average)
# A voice that its music was written around, and that makes way for it itself: the hosts don't turn it down.
NARRATION = Kind("narration", -16, db(-6), level.average)
MUSIC = Kind("music", -33, db(-18), level.average, quality=2)
JINGLE = Kind("jingle", -26, db(-14))
BLAST = Kind("blast", -26, db(-14))
CRY = Kind("cry", -28, db(-16))
SIGNAL = Kind("signal", -29, db(-16))
SHOT = Kind("shot", -31, db(-16))
ENGINE = Kind("engine", -33, db(-19))


@dataclass(frozen=True)
class Sound:
    name: str
    folders: tuple
    kind: Kind
    recipe: Callable
    trim: float = 0  # decibels above or below its kind
    repeats: float = 0  # the length of a loop; 0 for a sound that plays once
    within: float = 0  # the time that the game allows it; 0 for no limit
    words: str = ""
    phrases: tuple = ()  # ((from, by when), phrase) of each, where a long recording tells its words in parts

    @property
    def paths(self):
        return [ASSETS / folder / f"{self.name}.ogg" for folder in self.folders]

    @property
    def loudness(self):
        return self.kind.loudness + self.trim


_SOUNDS = {}


def sound(name, folders, kind, **details):
    """Marks a function as the recipe of a sound."""

    def register(recipe):
        if name in _SOUNDS:
            raise ValueError(f'"{name}" has two recipes')
        _SOUNDS[name] = Sound(name, folders, kind, recipe, **details)
        return recipe

    return register


def load():
    for folder in ("music", "voices", "effects"):
        for path in sorted((SOURCES / folder).glob("*.py")):
            importlib.import_module(f"{folder}.{path.stem}")
    return _SOUNDS


def _without_silent_end(signal):
    size = np.abs(np.atleast_2d(signal)).max(axis=0)
    return signal[..., : np.flatnonzero(size > size.max() * db(-54))[-1]]


def _master(entry):
    signal = entry.recipe()
    if entry.repeats:
        signal = highpass(loop(signal, entry.repeats), 35)
    else:
        signal = _without_silent_end(highpass(fit(signal, duration(signal) + 0.2), 35))
        signal = fade(fit(signal, min(duration(signal), entry.within or np.inf)), 0.0005, 0.04)
    # Limiting takes some loudness away again; a few rounds settle it.
    for _ in range(4):
        signal = level.limit(level.levelled(signal, entry.loudness, entry.kind.measure), entry.kind.ceiling)
    if entry.repeats:
        # Players resample a file as if silence lay beyond its ends, which clicks unless the ends are near zero.
        nearby = np.arange(-400, 1)
        size = np.abs(np.atleast_2d(signal)).max(axis=0)
        signal = np.roll(signal, -nearby[np.argmin(size[nearby] + size[nearby - 1])], axis=-1)
    return np.atleast_2d(signal)


def render(entry):
    """Writes the sound's files. Its name seeds its noise, so no recipe disturbs another."""
    np.random.seed(zlib.crc32(entry.name.encode()))
    signal = _master(entry)
    encoded = subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={len(signal)}", f"--raw-rate={RATE}", "--serial=1"]
        # The hosts turn everything else down while a voice plays; this is how they know one.
        + [f"--quality={entry.kind.quality}", f"--comment=KIND={entry.kind.name}", "-"],
        input=np.round(signal.T * 32767).astype("<i2").tobytes(),
        stdout=subprocess.PIPE,
        check=True,
    ).stdout
    for path in entry.paths:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(encoded)
