"""The story told over the intro's scenes."""

import zlib
from dataclasses import replace

import numpy as np

from studio.catalogue import INTRO, NARRATION, sound
from studio.dsp import at, mix, reverb
from studio.speech import Actor, laugh, on_stage, say
from voices.murkon import BARKING

# Unhurried, which runs fewer of his words together; every phrase still ends within its scene.
NARRATOR = Actor("kal16", pitch=110, reach=5, pace=1.25, chest=150)
# Calling out, in his tune and throat but from the `awb` reading: `kal16` says the "er" of "Murkon" as "ar", which
# is heard as "market", and a lone "You!" of his is heard as another word.
CALLING = replace(NARRATOR, voice="awb")

# (From, by when): phrase.
STORY = {
    (1.4, 6.2): "*Once, the sun rose over a *small and *happy land.",
    (7.0, 9.2): "The *fields were *golden,",
    (9.3, 12.8): "and *nobody ever *locked a *door.",
    (13.6, 17.1): "But *one day, the *sky turned *black.",
    (19.2, 20.4): "*Murkon~.",
    (23.3, 27.8): "His *army took the *land, the *sky and the *sea.",
    (28.4, 32.4): "Now only *one hero can bring back the *light.",
    (32.9, 34.4): "*You~!",
    (36.7, 38.6): "*Halt~ *Murkon!",
}
# The phrases that he calls out, as he says them: a lone name not drawn out, which drawn out was heard as "he
# learned in", and a pause after "Halt", which ran into "how old".
CALLS = {"*Murkon~.": "*Murkon.", "*You~!": "*You!", "*Halt~ *Murkon!": "*Halt~, *Murkon!"}
# The phrases that he reads otherwise than they are written: a breath after "small", without which he ran "and"
# into it and it was heard as "I'm"; and "took" stressed, with a breath before the last of his list, without which
# "His army took" was heard as "others are made to".
READINGS = {
    "*Once, the sun rose over a *small and *happy land.": "*Once, the sun rose over a *small, and *happy land.",
    "His *army took the *land, the *sky and the *sea.": "His *army *took the *land, the *sky, and the *sea.",
}


@sound("introduction", INTRO, NARRATION, within=40, words=" ".join(STORY.values()), phrases=tuple(STORY.items()))
def introduction():
    # Each phrase draws noise of its own, so that a change to one phrase leaves the others as they were.
    first = np.random.randint(1 << 30)

    def told(text, seconds):
        np.random.seed([first, zlib.crc32(text.encode())])
        if text in CALLS:
            return say(CALLING, CALLS[text], seconds)
        return say(NARRATOR, READINGS.get(text, text), seconds)

    story = mix(*(at(start, told(text, end - start)) for (start, end), text in STORY.items()))
    return on_stage(mix(story, at(20.6, 0.8 * reverb(laugh(BARKING, 6, 0.22, 12), 1.4, 0.35))))
