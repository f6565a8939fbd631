"""Mission 1: a village band's march in G. The tune, the tune again with a descant, a minor strain, a trio."""

from studio.catalogue import MUSIC, VILLAGE, sound
from studio.score import Score

TEMPO = 128

TUNE = """
    D5:2 B4 D5 G5:2 F#5 G5 | E5:2 C5 E5 G5:3 E5 | D5 E5 D5 B4 G4:2 B4 D5       | C5:2 A4:2 A4:2 B4 C5 |
    D5:2 B4 D5 G5:2 F#5 G5 | A5:2 G5 E5 C5:3 E5 | D5 G5 D5 B4 C5 A4 F#4 A4     | G4:2 G4:2 G4:2 -:2   |"""
TUNE_CHORDS = "G | C | G | D7 | G | C | G D7 | G |"
COUNTER = """
    B3:4 D4:4 | C4:4 E4:4      | D4:4 B3:4 | A3:2 D4:2 F#4:4 |
    G4:4 D4:4 | E4:4 G4:2 E4:2 | D4:4 C4:4 | B3:4 - B3 C#4 D#4 |"""
DESCANT = """
    -:8 | -:4 C6:.5 D6:.5 E6 G6 E6 | -:8 | -:2 D6:.5 E6:.5 F#6 A6 F#6 D6:2 |
    -:8 | -:4 E6:.5 F#6:.5 G6 E6 C6 | B5 D6 B5 G5 A5 C6 A5 F#5 | G5:2 B5:.5 D6:.5 B5 G6:2 -:2 |"""

MINOR = """
    E5:3 F#5 G5:2 E5:2 | F#5:3 D#5 B4:4    | E5 F#5 G5 A5 B5:2 G5:2   | A5:3 G5 E5:4          |
    G5:3 E5 C5:2 E5:2  | D5:3 B4 G4:2 B4:2 | C5 E5 A5 G5 E5:2 C5:2    | D5:2 - G4 B4 D5 F5 D5 |"""
MINOR_CHORDS = "Em | B7 | Em | Am | C | G | Am | G7 |"

TRIO = """
    E5:4 G5:3 E5   | F5:4 A5:4    | G5:3 E5 C5:2 E5:2       | D5:6 G4:2              |
    E5:4 G5:2 C6:2 | A5:4 E5:3 C5 | A4 C5 E5 G5 A5:2 G5:2   | F#5:2 D5:2 A4:2 B4 C5  |"""
TRIO_CHORDS = "C | F | C | G7 | C | Am | Am7 | D7 |"


@sound("1_LAKA", VILLAGE, MUSIC, repeats=32 * 240 / TEMPO)
def march():
    score = Score(TEMPO)
    chords = TUNE_CHORDS * 2 + MINOR_CHORDS + TRIO_CHORDS

    score.part("clarinet", 0, -0.15, hold=0.85).melody(1, TUNE).melody(17, MINOR, octave=-1, force=80)
    score.part("trumpet", 0, 0.15, hold=0.8).melody(9, TUNE)
    score.part("fiddle", -1, -0.25).melody(17, MINOR)
    score.part("horns", -1, 0.2).melody(25, TRIO, octave=-1)
    score.part("glockenspiel", -8, -0.3).melody(25, TRIO)
    score.part("piccolo", -7, -0.4, hold=0.8).melody(9, DESCANT)
    score.part("trombone", -6, 0.35).melody(9, COUNTER)

    accordion = score.part("accordion", -6, 0.35, hold=0.65)
    accordion.figure(1, TUNE_CHORDS * 2 + MINOR_CHORDS, "- x - x - x - x", "G3")
    score.part("pizzicato", -6, -0.35).figure(25, TRIO_CHORDS, "0 2 x 2 0 2 x x", "G3")
    score.part("slow strings", -10).figure(17, MINOR_CHORDS + TRIO_CHORDS, "x:8", "B3")
    score.part("tuba", -3, hold=0.6).figure(1, chords, "0:2 2:2 0:2 2:2", "C2", force=104)

    drums = score.drums("standard", -6)
    for first in (1, 9, 17, 25):
        drums.beat(first, 8, kick="X...x...")
        drums.beat(first + 7, snare="x.oox.oooxoxxxXX")
    drums.beat(1, 7, snare="..o...o...o.oox.").beat(9, 7, snare="..x..ox...x.oox.", hat="..x.")
    drums.beat(17, 7, tambourine="o.x.oox.", snare="......o.").beat(25, 7, block="..o...o.", triangle="x.......")
    for first in (1, 9, 25):
        drums.beat(first, crash="x...............")
    return score.play(1.3, 0.22)
