"""Mission 3: a slow dive in C minor, the sonar that opens it, and the shore, which the menus share."""

from numpy.random import uniform

from studio.catalogue import JINGLE, MUSIC, SEA, SHARED, sound
from studio.dsp import at, buzz, curve, echo, glide, mix, pan, reverb, scatter, swell, wander
from studio.foley import air, bubble, debris, ring, rumble
from studio.level import levelled
from studio.score import Score

DIVE_TEMPO = 90

DEEP = """
    G4:3 C5 Eb5:4 | Eb5:2 D5 C5 G4:4 | Ab4:3 C5 F5:3 Eb5 | D5:6 -:2 |
    G4:3 C5 Eb5:2 G5:2 | Ab5:3 G5 Eb5:4 | F5:2 Db5:2 B4:2 D5:2 | C5:6 -:2 |"""
DEEP_CHORDS = "Cm | Abmaj7 | Fm | G | Cm | Abmaj7 | Db G | Cm |"
SUNLIT = """
    Eb5:4 Bb4:2 G4:2 | F5:4 D5:2 Bb4:2 | C5:2 Eb5:2 Ab5:3 G5 | G5:6 -:2 |
    Ab5:3 G5 F5:2 C5:2 | Eb5:3 D5 C5:2 G4:2 | Ab4:2 C5:2 F5:2 Eb5:2 | D5:4 B4:4 |"""
SUNLIT_CHORDS = "Eb | Bb | Ab | Eb | Fm | Cm | Fm | G |"


def _ping():
    return reverb(echo(ring(1.2, 1047, (1, 1.004)), 0.5, 0.3), 1.8, 0.5)


@sound("background level 3", SEA, MUSIC, repeats=24 * 240 / DIVE_TEMPO)
def dive():
    score = Score(DIVE_TEMPO)
    chords = DEEP_CHORDS + SUNLIT_CHORDS + DEEP_CHORDS
    score.part("vibraphone", 0, 0.2).melody(1, DEEP)
    score.part("flute", -1, -0.2).melody(9, SUNLIT, force=80)
    score.part("horns", -1, 0.15).melody(17, DEEP, octave=-1)
    score.part("celesta", -8, -0.35).melody(17, DEEP, octave=1)
    score.part("marimba", -5, -0.4).figure(1, chords, "0 2 3 2 4 3 2 3", "F3", 80)
    score.part("harp", -8, 0.45).figure(9, SUNLIT_CHORDS, "0:.5 1:.5 2:.5 3:.5 4:.5 5:.5 6 -:4", "F3")
    score.part("warm pad", -8, hold=1).figure(1, chords, "x:4 x:4", "G3")
    score.part("choir", -10, 0.2, hold=1).figure(9, SUNLIT_CHORDS + DEEP_CHORDS, "x:4 x:4", "C4", 70)
    score.part("fretless bass", -2).figure(1, chords, "0:3 0 0:2 2 0", "G1", 100)
    drums = score.drums("standard", -7).beat(1, 24, kick="X..o....x.......", floor_tom="..............o.")
    drums.beat(5, 20, shaker="o.o.x.o.", rim="....x.......x...").beat(17, 8, low_conga="......o...xo....", ride="o...")
    for last in (8, 16, 24):
        drums.beat(last, high_tom="........o.o.....", low_tom="............x.xo")

    pings = scatter([score.time(bar) for bar in (1, 5, 17, 21)], _ping)
    bubbles = scatter(uniform(0, score.time(25), 12), lambda: pan(debris(0.8, 9, bubble), uniform(-0.8, 0.8)))
    return mix(levelled(score.play(3, 0.4), 0), levelled(pings, -13), levelled(reverb(bubbles, 1.5, 0.5), -16))


@sound("intro level 3", SEA, JINGLE, trim=-1, within=2.6)
def sonar():
    """Played twice, before and after the announcer."""
    score = Score(DIVE_TEMPO)
    score.part("horns").melody(1, "- C3+G3 Db3+Ab3 C3+G3:2 -:3", force=105)
    score.part("timpani", -4).melody(1, "- C3 - G2 -:4")
    return mix(levelled(_ping(), 0), levelled(score.play_mono(), -2), levelled(debris(1.6, 40, bubble), -9))


SHORE_TEMPO = 92
SHORE_SECONDS = 24 * 180 / SHORE_TEMPO

WALTZ = """
    A4:2 D5:2 F#5:2 | G5:3 F#5 D5:2 | F#5:3 E5 D5:2 | E5:6 |
    D5:2 B4:2 F#5:2 | E5:3 D5 B4:2  | A4:2 C#5:2 E5:2 | D5:6 |"""
WALTZ_CHORDS = "D | G | D | A | Bm | G | A7 | D |"
TIDE = """
    B4:2 D5:2 G5:2 | A5:3 G5 E5:2 | F#5:3 E5 C#5:2 | D5:4 B4:2 |
    G4:2 B4:2 E5:2 | F#5:3 D5 A4:2 | B4:2 E5:2 G#4:2 | A4:6 |"""
TIDE_CHORDS = "G | A | F#m | Bm | Em | D | E7 | A7 |"


def _wave():
    """It gathers, breaks at 2.4 s, and drains away through the shingle."""

    def side():
        body = rumble(9, glide(9, 250, 1100, 700, 350, 250)) * curve(9, {0: 0, 1.6: 0.35, 2.4: 1, 4: 0.4, 9: 0})
        foam = air(9, glide(9, 1200, 1800, 3200, 4200), 0.5) * curve(9, {1.8: 0, 2.7: 0.55, 4.5: 0.25, 9: 0})
        return body + foam * (1 + 0.3 * wander(9, 20))

    return mix(pan(side(), -0.8), at(uniform(0.1, 0.4), pan(side(), 0.8)))


def _gulls():
    def mew():
        return buzz(0.3, glide(0.3, 900, 1500, 1350, 1150, 950), 0.6, formants=[(2600, 900)]) * swell(0.3, 0.03, 0.15)

    return pan(scatter((0, 0.42, 0.74, 1.02), mew, 0.5), uniform(-0.8, 0.8))


@sound("ambient morze", SHARED + SEA, MUSIC, trim=2, repeats=SHORE_SECONDS)
def shore():
    """Surf and gulls, and somebody playing a waltz on the quay."""
    score = Score(SHORE_TEMPO, metre=6)
    chords = WALTZ_CHORDS + TIDE_CHORDS + WALTZ_CHORDS
    score.part("accordion", -1, -0.2).melody(1, WALTZ, force=76).melody(17, WALTZ, octave=-1, force=62)
    score.part("clarinet", -1, 0.2).melody(9, TIDE, force=76)
    score.part("flute", -2, 0.2).melody(17, WALTZ, force=76)
    score.part("guitar", -3, 0.35, hold=1.6).figure(1, chords, "0 2 3 4 3 2", "A2", 76)
    score.part("upright bass", -5).figure(1, chords, "0:4 2:2", "G1")
    score.drums("brushes", -13).beat(1, 24, kick="o...........", snare="....o...o...")

    waves = scatter([SHORE_SECONDS * n / 8 + uniform(0, 1) for n in range(8)], _wave, 0.4)
    gulls = reverb(scatter((5, 19.5, 36), _gulls), 1.2, 0.4)
    return mix(levelled(score.play(2, 0.3), 0), levelled(waves, -4), levelled(gulls, -13))
