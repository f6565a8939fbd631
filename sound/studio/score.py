"""Written music, played on the General MIDI instrument bank.

Lengths count quavers. `|` ends a bar, and every bar is checked against the metre.

    melody   D5:2 B4 -:2 G4+B4:3    a crotchet, a quaver, a crotchet's rest, two notes together
    chords   G | C | G D7           the chords of one bar share it equally
    figure   0:2 x - 2:2 x -        one bar, repeated under the chords: x is the whole chord, a number one of its
                                    notes, counting up from the root
    drums    kick="X...x..."        one letter a semiquaver, repeated: X loud, x plain, o soft
"""

import itertools
import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from numpy.random import uniform

from . import level
from .dsp import RATE, mix, pan, reverb

BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
INSTRUMENTS = {
    "electric piano": 4, "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bells": 14, "church organ": 19, "accordion": 21, "guitar": 24, "rock guitar": 29,
    "upright bass": 32, "picked bass": 34, "fretless bass": 35, "fiddle": 40, "cello": 42, "tremolo strings": 44,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow strings": 49, "choir": 52, "orchestra hit": 55,
    "trumpet": 56, "trombone": 57, "tuba": 58, "muted trumpet": 59, "horns": 60, "brass": 61, "saxophone": 65,
    "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "warm pad": 89,
}  # fmt: skip
KITS = {"standard": 0, "power": 16, "jazz": 32, "brushes": 40, "orchestra": 48}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "floor_tom": 41, "hat": 42, "low_tom": 45, "open_hat": 46, "high_tom": 48,
    "ride": 51, "tambourine": 54, "crash": 57, "conga": 63, "low_conga": 64, "shaker": 70, "block": 76,
    "triangle": 81,
}  # fmt: skip
_CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7), "dim": (0, 3, 6),
}  # fmt: skip
_STROKES = {"X": 118, "x": 92, "o": 62}
_TICKS_PER_SECOND = 1000


def _pitch_class(name):
    return "C D EF G A B".index(name[0]) + name.count("#") - name[1:].count("b")


def _key(name):
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def _chord(symbol):
    root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", symbol).groups()
    return _pitch_class(root), _CHORDS[quality]


def _bars(text):
    return [bar.split() for bar in text.split("|") if bar.strip()]


def _delay_bytes(ticks):
    groups = [ticks >> shift & 0x7F for shift in (21, 14, 7, 0)]
    return bytes([group | 0x80 for group in groups[:-1]] + groups[-1:])


def _play(channel, program, notes):
    """Has fluidsynth play (start, seconds, key, velocity) notes, dry."""
    events = []
    for start, seconds, key, velocity in notes:
        events += [(start, bytes([0x90 | channel, key, velocity])), (start + seconds, bytes([0x80 | channel, key, 0]))]
    events.sort()
    events.append((events[-1][0] + 3, b"\xff\x2f\x00"))
    track, now = bytes([0, 0xC0 | channel, program]), 0
    for time, message in events:
        ticks = round(time * _TICKS_PER_SECOND)
        track, now = track + _delay_bytes(ticks - now) + message, ticks
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_SECOND // 2, b"MTrk", len(track))
    with tempfile.TemporaryDirectory() as folder:
        midi, output = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(header + track)
        options = f"-niq -R 0 -C 0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", output, BANK, midi], check=True, capture_output=True)
        return np.fromfile(output, "<f4").reshape(-1, 2).T.astype(float)


class Part:
    """One player. Bars count from 1."""

    def __init__(self, score, channel, program, loudness, position, hold):
        self._score, self._channel, self._program = score, channel, program
        self._loudness, self._position, self._hold = loudness, position, hold
        self._notes = []

    def _strike(self, bar, offset, length, keys, force):
        """A little early or late and leaning on the beat, as a person plays."""
        quaver = self._score.quaver
        start = self._score.time(bar) + offset * quaver + uniform(0, 0.008)
        velocity = int(np.clip(force + (6 if offset % 2 == 0 else -4) + uniform(-4, 4), 1, 127))
        self._notes += [(start, length * quaver * self._hold - 0.01, key, velocity) for key in keys]

    def _timed(self, tokens):
        offset = 0
        for token in tokens:
            name, _, length = token.partition(":")
            if name != "-":
                yield name, offset, float(length or 1)
            offset += float(length or 1)
        if abs(offset - self._score.metre) > 0.01:
            raise ValueError(f"the bar '{' '.join(tokens)}' has {offset:g} quavers, not {self._score.metre}")

    def melody(self, first_bar, text, octave=0, force=92):
        for bar, tokens in enumerate(_bars(text), first_bar):
            for names, offset, length in self._timed(tokens):
                self._strike(bar, offset, length, [_key(name) + 12 * octave for name in names.split("+")], force)
        return self

    def figure(self, first_bar, chords, text, lowest, force=88):
        """Chords, and roots, are kept within the octave above `lowest`, which leads the voices smoothly."""
        floor = _key(lowest)
        for bar, symbols in enumerate(_bars(chords), first_bar):
            for name, offset, length in self._timed(text.split()):
                root, steps = _chord(symbols[int(offset / self._score.metre * len(symbols))])
                if name == "x":
                    keys = [floor + (root + step - floor) % 12 for step in steps]
                else:
                    octave, degree = divmod(int(name), len(steps))
                    keys = [floor + (root - floor) % 12 + steps[degree] + 12 * octave]
                self._strike(bar, offset, length, keys, force)
        return self

    def beat(self, first_bar, bars=1, **patterns):
        for drum, pattern in patterns.items():
            for step, stroke in zip(range(bars * self._score.metre * 2), itertools.cycle(pattern)):
                if stroke != ".":
                    self._strike(first_bar, step / 2, 0.5, [DRUMS[drum]], _STROKES[stroke])
        return self

    def play(self):
        signal = _play(self._channel, self._program, self._notes)
        return level.levelled(pan(signal, self._position), self._loudness - 24)


class Score:
    """Each part is played alone and set to its own loudness, in dB, so the balance is what the page says."""

    def __init__(self, tempo, metre=8):
        self.quaver, self.metre = 30 / tempo, metre
        self._parts = []

    def time(self, bar):
        return (bar - 1) * self.metre * self.quaver

    def part(self, instrument, loudness=0, position=0, hold=0.95):
        self._parts.append(Part(self, 0, INSTRUMENTS[instrument], loudness, position, hold))
        return self._parts[-1]

    def drums(self, kit, loudness=0):
        self._parts.append(Part(self, 9, KITS[kit], loudness, 0, 1))
        return self._parts[-1]

    def play(self, hall=1.6, wet=0.25):
        return reverb(mix(*(part.play() for part in self._parts)), hall, wet, brightness=6000)

    def play_mono(self, hall=1.2, wet=0.25):
        return reverb(mix(*(part.play() for part in self._parts)).mean(axis=0), hall, wet, brightness=6000)
