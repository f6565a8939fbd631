"""The announcer, some of whose calls come with a flourish from the band."""

from studio.catalogue import SHARED, VOICE, sound
from studio.dsp import at, ducked, emphasise, highpass, mix
from studio.level import levelled
from studio.score import Score
from studio.speech import Actor, on_stage, say

# Bright and quick, well above the other two; no echo, which would smear his consonants.
ANNOUNCER = Actor("rms", pitch=150, reach=6, size=0.95, chest=260)


def _bright(voice):
    """A lifted presence and a thin chest: a loudspeaker's voice, which sets him apart from Murkon, whose reading he
    shares an octave higher."""
    return highpass(emphasise(voice, 3000, 6, 0.5), 400)


def _showdown():
    score = Score(tempo=120)
    score.part("brass").melody(1, "D3+A3+D4 Eb3+Bb3+Eb4 D3+A3+D4:3 -:3")
    score.part("timpani", -2).melody(1, "D2 Eb2 D2:2 A2:.5 A2:.5 D2:3")
    score.drums("orchestra", -6).beat(1, crash="....X...........")
    return score


def _bonus():
    score = Score(tempo=150)
    score.part("trumpet").melody(1, "G4:.5 C5:.5 E5:.5 G5:.5 E5 G5+C6:3 -:2")
    score.part("pizzicato", -3).melody(1, "C3 G3 C4 C3+G3+E4:3 -:2")
    return score


def _game_over():
    score = Score(tempo=100)
    score.part("muted trumpet").melody(1, "F4 E4 Eb4 D4:4 -")
    score.part("tuba", -2).melody(1, "Bb2 A2 Ab2 G2:4 -")
    score.part("timpani", -4).melody(1, "-:3 G2:5")
    return score


def _call(name, script, start=0, flourish=None, within=2, trim=0, spelt=None):
    """`spelt` is the script as flite is to read it, where it says the words as written less clearly."""

    @sound(name, SHARED, VOICE, within=within, words=script, trim=trim)
    def _():
        voice = levelled(at(start, on_stage(_bright(say(ANNOUNCER, spelt or script)))), 0)
        if not flourish:
            return voice
        # The band makes way while he speaks, so that it frames the words rather than covering them.
        return mix(voice, ducked(levelled(flourish().play_mono(), -8), voice, 15))


_call("level one", "*Level *one!")
_call("level two", "*Level *two!")
_call("level 3", "*Level *three!")
_call("showdown", "*Showdown~!", 1.15, _showdown, within=3)
_call("bonus level", "*Bonus, *level~!", 1.25, _bonus, within=3)
_call("game over", "*Game *over~.", 1.6, _game_over, within=3.5)
# These two start with a blast, and wait for the worst of it to pass.
_call("perfect", "*Perfect!", 0.25, spelt="*Perrfect!")
_call("you missed", "*You *missed!", 0.35)
# Heard often, so kept back.
_call("headshot", "*Headshot!", trim=-4)
