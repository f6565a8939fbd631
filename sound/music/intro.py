"""The intro's score: a cue for each scene, its tempo chosen so that its bars fill the scene."""

import numpy as np
from numpy.random import uniform

from music.themes import MURKON
from music.village import TUNE, TUNE_CHORDS
from studio.catalogue import INTRO, MUSIC, sound
from studio.dsp import RATE, at, buzz, db, every, fade, glide, mix, pan, scatter, swell
from studio.foley import thunder, whoosh
from studio.level import levelled
from studio.score import Score
from voices.narrator import STORY

LIGHTNING = (17.3, 18.9, 20.3)


def _filling(seconds, bars):
    return Score(bars * 240 / seconds)


def sunrise():
    score = _filling(6.5, 2)
    score.part("slow strings", -2, hold=1).figure(1, "G | C D", "x:4 x:4", "G3", 70)
    score.part("harp", -3, 0.3, hold=2).figure(1, "G | C D", "0 2 3 4 3 4 5 6", "G2")
    score.part("flute", 0, -0.2).melody(1, "-:2 D5:2 B4 D5 G5:2 | E5:3 G5 A5:2 F#5:2", force=78)
    return score


def village():
    score = _filling(6.5, 3)
    chords = "G | C | G D7"
    score.part("clarinet", 0, -0.2, hold=0.85).melody(1, "|".join(TUNE.split("|")[4:7]))
    score.part("pizzicato", -3, 0.3).figure(1, chords, "- x - x - x - x", "G3")
    score.part("bassoon", -3, hold=0.6).figure(1, chords, "0:2 2:2 0:2 2:2", "C2")
    score.drums("standard", -12).beat(1, 3, triangle="x.......", tambourine="....o...")
    return score


def storm():
    """The village's tune turns sour, and the third bar ends as his face comes out of the dark."""
    score = _filling(7.3 * 4 / 3, 4)
    dread = "D3+A3+F4:8 | D3+Bb3+Eb4+G4:8 | F3+B3+D4+Ab4:8 | D4+F4+A4+D5:8"
    score.part("tremolo strings", 1, hold=1).melody(1, dread, force=106)
    score.part("cello", 0, 0.2).melody(1, "D2:3 Eb2 D2:4 | D2:3 Eb2 F2:2 Eb2:2 | Ab2:4 A2:4 | D2:8")
    score.part("timpani", -2).melody(3, "A2:.5 " * 16, force=70).melody(4, "D2:2 D2 D2 D2:4", force=120)
    score.part("oboe", -2, -0.3).melody(1, "A4:2 F4 A4 D5:2 C#5 D5 | Eb5:6 -:2")
    score.part("church organ", 1).melody(4, "D2+D3+A3+D4+F4:7 -")
    score.part("choir", -3, -0.2).melody(3, "B3+F4:8 | A3+D4+F4:7 -")
    return score


def invasion():
    score = _filling(5, 4)
    score.part("trombone", 0, 0.2).melody(1, MURKON, force=112)
    score.part("tuba", -3).melody(1, MURKON, octave=-1, force=108)
    score.part("tremolo strings", -7, -0.3, hold=1).melody(1, "D5:8 | D5:8 | D5:8 | D5:8")
    score.drums("orchestra", -2).beat(1, 4, kick="X...x...", snare="x.oox.o.")
    return score


def hope():
    score = _filling(6.6, 3)
    chords = "Bb | C | Dsus D"
    score.part("horns", 0, 0.2).melody(1, "F3:2 Bb3:2 D4:4 | G3:2 C4:2 E4:4 | G4:4 F#4:2 A4:2", force=100)
    score.part("strings", -2, -0.2, hold=1).figure(1, chords, "x:4 x:4", "A3")
    score.part("cello", -5).figure(1, chords, "0:8", "A1")
    score.part("harp", -6, 0.4, hold=2).figure(1, chords, "0 1 2 3 4 5 6 7", "F3")
    score.drums("orchestra", -6).beat(3, snare="ooooooooxoxxxxXX")
    return score


def fanfare():
    """The village's tune, grown up. The second bar is held for the narrator."""
    score = Score(120)
    tune = "D5:2 B4 D5 G5:4 | -:8 | E5:2 C5 E5 A5:2 F#5:2 | G5:7 -"
    chords = "G | Em | C D | G"
    score.part("trumpet", 0, 0.2).melody(1, tune, force=112)
    score.part("horns", -3, -0.2).melody(1, tune, octave=-1, force=110)
    score.part("strings", -5, hold=1).figure(1, chords, "x:4 x:4", "B3", 104)
    score.part("tuba", -5).figure(1, chords, "0:4 0:4", "C2", 104)
    score.part("timpani", -4).melody(1, "G2:2 D2 D2 G2:4 | -:8 | C3:2 C3:2 D3 D3 D3 D3 | G2:8", force=112)
    score.drums("orchestra", -6).beat(1, crash="X" + "." * 15).beat(4, crash="X" + "." * 15)
    return score


def music_box():
    """Something quiet while the logo waits for a tap."""
    score = Score(116)
    score.part("celesta", 0, -0.2).melody(1, "|".join(TUNE.split("|")[4:8]))
    score.part("harp", -4, 0.3, hold=2).figure(1, "|".join(TUNE_CHORDS.split("|")[4:8]), "0:2 x:2 0:2 x:2", "G2", 70)
    return score


def _birdsong():
    pitch = uniform(2800, 4200)

    def chirp():
        return buzz(0.07, glide(0.07, pitch, pitch * 1.35, pitch * 0.9), 4, 9000) * swell(0.07, 0.01, 0.03)

    return pan(scatter(every(uniform(0.09, 0.14), 4), chirp), uniform(-0.8, 0.8))


# Start: (cue, loudness in dB).
CUES = {0: (sunrise, -2), 6.5: (village, -1), 13: (storm, 1), 23: (invasion, 1), 28: (hope, 0)}
CUES |= {34.6: (fanfare, 5), 43.4: (music_box, -3)}


# The band makes way for the narrator: by this many decibels while he speaks, going down in the first of these
# seconds and coming back over the second.
MAKING_WAY = (6, 0.2, 0.5)


def _making_way(signal):
    """The score, quieter under each of the story's phrases, so that his words are not lost in it."""
    depth, down, up = MAKING_WAY
    time = np.arange(signal.shape[-1]) / RATE
    way = np.zeros_like(time)
    for start, end in STORY:
        way = np.maximum(way, np.clip(np.minimum((time - start + down) / down, (end + up - time) / up), 0, 1))
    return signal * db(-depth * way)


@sound("intro murkon game", INTRO, MUSIC, trim=-1, within=54)
def intro():
    cues = [at(start, levelled(cue().play(2, 0.3), loudness)) for start, (cue, loudness) in CUES.items()]
    strikes = [at(time, pan(levelled(thunder(3), 1), side)) for time, side in zip(LIGHTNING, (-0.5, 0.5, -0.2))]
    birds = levelled(scatter((0.6, 2.1, 3.9, 5.6, 8.2, 11.3, 31.4), _birdsong, 0.6), -14)
    wind = at(13.5, levelled(whoosh(10, 300, 700, 450, 900, 350, q=4), -8))
    return _making_way(fade(mix(*cues, *strikes, birds, wind), 0.4, 0.01))
