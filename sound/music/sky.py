"""Mission 2: a chase in D minor, the call that opens it, and the airport's lounge music."""

from music.themes import MURKON
from studio.catalogue import JINGLE, MUSIC, SKY, sound
from studio.dsp import at, fade, mix, pan
from studio.foley import chime, rumble, whoosh
from studio.level import levelled
from studio.score import Score

CHASE_TEMPO = 150

CHASE = """
    D5:3 A4:3 D5 E5 | F5:3 E5:3 D5:2 | F5:3 D5:3 Bb4:2  | C5:3 E5:3 G5:2  |
    A5:3 F5:3 D5 E5 | F5:3 G5:3 A5:2 | Bb5:3 A5:3 G5 F5 | E5:4 C#5:2 A4:2 |"""
CHASE_CHORDS = "Dm | Dm | Bb | C | Dm | Dm | Gm | A |"
SOARING = """
    D5:6 F5:2         | G5:4 E5:2 C5:2     | A5:6 G5 F5        | F5:4 D5:4             |
    Bb4:2 D5:2 G5:3 F5 | E5:2 G5:2 C6:3 Bb5 | A5:3 G5 F5:2 A5:2 | A5:2 E5:2 C#5:2 E5:2  |"""
SOARING_CHORDS = "Bb | C | F | Dm | Gm | C | F | A |"
BUILD = "D4:3 F4:3 Bb4:2 | E4:3 G4:3 C5:2 | D5:3 E5:3 D5:2 | C#5:2 A4 A4 A4 B4 C#5:2 |"
BUILD_CHORDS = "Bb | C | Asus | A |"


@sound("back music", SKY, MUSIC, repeats=32 * 240 / CHASE_TEMPO)
def chase():
    score = Score(CHASE_TEMPO)
    driving = CHASE_CHORDS * 2 + SOARING_CHORDS

    score.part("horns", 0, -0.2).melody(1, CHASE, octave=-1, force=108).melody(17, SOARING, octave=-1, force=100)
    score.part("trumpet", -0.5, 0.2, hold=0.88).melody(9, CHASE, force=104).melody(29, BUILD, force=104)
    score.part("strings", -2, -0.3).melody(17, SOARING, force=104)
    score.part("trombone", 0, 0.1).melody(25, MURKON, force=112)
    score.part("brass", -7, 0.35, hold=0.6).figure(9, CHASE_CHORDS, "x -:2 x -:2 x -", "F3")
    score.part("xylophone", -10, 0.45).figure(17, SOARING_CHORDS + "D5 | D5 | D5 | D5", "0 2 3 2 4 3 2 3", "F4")

    ostinato = score.part("strings", -6, -0.4, hold=0.7)
    ostinato.figure(1, CHASE_CHORDS * 2, "3 0 2 3 0 2 4 3", "F3", 108).figure(29, BUILD_CHORDS, "x " * 8, "A3", 108)
    guitar = score.part("rock guitar", -9, 0.45, hold=0.8)
    guitar.figure(17, SOARING_CHORDS, "0:3 2:3 0:2", "E2").melody(25, MURKON, octave=-1)
    bass = score.part("picked bass", -3, hold=0.8)
    bass.figure(1, driving, "0 0 3 0 0 3 0 2", "G1", 104).melody(25, MURKON, octave=-1, force=110)
    bass.figure(29, BUILD_CHORDS, "0 " * 8, "G1", 108)

    drums = score.drums("power", -3)
    drums.beat(1, 16, kick="X.....x.x.......", snare="....X...", hat="x.o.")
    drums.beat(17, 8, kick="X...x...x...x.x.", snare="....X...", ride="x.o.")
    drums.beat(25, 4, kick="X...", floor_tom="x..x..x.x..x..o.", low_tom="............x.xx")
    drums.beat(29, 3, kick="X...", snare="o.o.x.o.").beat(32, kick="X...", snare="ooooxoxoxxxxXxXX")
    for first in (1, 9, 17, 25):
        drums.beat(first, crash="X...............")
    for last in (8, 16, 24):
        drums.beat(last, high_tom="..........xx....", low_tom=".............xx.", floor_tom="...............X")
    return score.play(1.4, 0.2)


@sound("intro level 2", SKY, JINGLE, within=4)
def scramble():
    """The announcer speaks from 1 s to 2 s, so the band holds back there."""
    score = Score(CHASE_TEMPO)
    score.part("trumpet").melody(1, "D4:.5 F4:.5 A4 D5:2 -:4 | -:3 A4 C5 D5+A5:3", force=108)
    score.part("brass", -3).melody(1, "D3+A3 - D3+A3+F4:2 -:4 | -:3 F3+C4 G3+E4 D3+A3+F#4:3")
    drums = score.drums("standard", -5).beat(1, snare="xxX.X...oooooooo")
    drums.beat(2, snare="ooooxxX.X.X.....", crash="..........X.....")
    return mix(levelled(score.play_mono(), 0), levelled(whoosh(3.4, 500, 2600, 900, 400, q=2), -12))


LOUNGE_TEMPO = 126

LOUNGE = """
    - A4 C5 E5:3 D5 C5 | A4:3 F4 A4:4    | - Bb4 D5 F5:3 E5 D5 | E5:3 C5 G4:4 |
    - C5 E5 G5:3 E5 C5 | F#5:3 D5 A4:2 C5:2 | Bb4 D5 F5 A5:2 G5 E5 C5 | F5:5 -:3 |"""
LOUNGE_CHORDS = "Fmaj7 | Dm7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | Fmaj7 |"
BRIDGE = """
    D5:3 F5:3 A5:2 | Ab5:3 F5:3 Db5:2 | C5:3 E5:3 G5:2 | F#5:3 D5:3 C5:2 |
    B4:3 D5:3 F5:2 | G5 F5 D5 B4:3 -:2 | Bb4:3 D5:3 F5:2 | E5:2 G5:2 Bb4:2 -:2 |"""
BRIDGE_CHORDS = "Bbmaj7 | Bbm7 | Am7 | D7 | G7 | G7 | Gm7 | C7 |"


@sound("SAMOLOT_LOTNISKO", SKY, MUSIC, repeats=24 * 240 / LOUNGE_TEMPO)
def airport():
    """A bossa nova, with the public address chime and airliners taking off."""
    score = Score(LOUNGE_TEMPO)
    chords = LOUNGE_CHORDS + BRIDGE_CHORDS + LOUNGE_CHORDS
    score.part("vibraphone", 0, -0.2).melody(1, LOUNGE).figure(17, LOUNGE_CHORDS, "-:5 1 2 3", "F4", 62)
    score.part("saxophone", -1, 0.2).melody(9, BRIDGE, octave=-1, force=80)
    score.part("flute", -1, 0.15).melody(17, LOUNGE)
    score.part("guitar", -5, 0.4, hold=0.8).figure(1, chords, "x:2 - x:2 - x:2", "G3")
    score.part("electric piano", -9, -0.4).figure(9, BRIDGE_CHORDS + LOUNGE_CHORDS, "x:3 -:2 x:3", "C4", 70)
    score.part("upright bass", -3).figure(1, chords, "0:3 2 0:3 2", "F1", 104)
    rim = "x.....x.....x.......x.....x....."
    drums = score.drums("jazz", -7).beat(1, 24, kick="x.....o.", rim=rim, shaker="xoo.")
    drums.beat(9, 8, conga="......xo", ride="o...")

    turbines = 0.3 * whoosh(7, 3600, 4200, 2600, q=40)
    airliner = mix(fade(rumble(7, 600), 2.5, 4.5), whoosh(7, 900, 2200, 1100, 600), turbines)
    address = mix(*(at(0.3 * n, chime(1.6, pitch)) for n, pitch in enumerate((698, 880, 1047))))
    return mix(
        levelled(score.play(), 0),
        at(0.5, pan(levelled(airliner, -6), -0.4)),
        at(score.time(8) + 0.7, levelled(address, -6)),
        at(27, pan(levelled(airliner, -11), 0.5)),
    )
