"""Everything that Murkon says."""

from dataclasses import replace

from studio.catalogue import MISSIONS, SEA, SHARED, SKY, VILLAGE, VOICE, sound
from studio.dsp import at, drive, duration, fade, mix
from studio.speech import Actor, cry, laugh, on_stage, say

# The deepest of the three voices. A bigger throat than the reading's would make him grander, and blur his words.
MURKON = Actor("rms", pitch=72, reach=7, pace=1.1, growl=0.1)
BARKING = replace(MURKON, pitch=80, reach=7.5, growl=0.18)
PURRING = replace(MURKON, pitch=65, reach=6, pace=1.16, breath=0.05)
SULKING = replace(MURKON, pitch=78, reach=8, tremble=0.3)
SOBBING = replace(MURKON, pitch=100, reach=8, pace=1.25, growl=0.05, breath=0.12, tremble=0.9)
# Barking from a higher reading, `slt`, in a throat 20% bigger than hers, which brings her down to him. Its
# stops and short vowels are crisper: where `rms` runs two short words into others ("can't attack", "that's good"),
# this keeps them apart.
SHOUTING = replace(BARKING, voice="slt", size=1.2)
# Calling his forces in: each stressed word leaps higher, from a throat a little smaller. In his level bark the
# last word sank into the longer one that it begins ("attack" heard as "attacked").
RALLYING = replace(BARKING, reach=10, size=0.95)

# Name: (seconds that the subtitle shows, manner, phrase...). A barked word is not drawn out where it ends in a stop
# ("attack"): the stop would be lost.
LINES = {
    VILLAGE: {
        "do ataku glupcy": (3, BARKING, "*Attack!", "You *fools~!"),
        "czolgi do boju": (2.5, SHOUTING, "*Tank, *attack!"),
        "gasic ich": (2.5, BARKING, "*Take him *down!"),
        "ognia ognia": (2.5, MURKON, "*Fire! *Fire!"),
        "wszystko musze robic sam": (3, SULKING, "I have to do *everything *myself!"),
        "moja babcia lepiej strzela": (3, MURKON, "My *grandmother shoots better than *that!"),
        "najpierw": (3, MURKON, "I'm going to *destroy this village and then the *whole country!"),
        "moje jaja sa slodsze niz wasze jablka": (3, PURRING, "*My *nuts are *sweeter than your *apples!"),
    },
    SKY: {
        "helikoptery do ataku": (3, BARKING, "*Helicopters *attack!"),
        "strzelajcie chlopcy strzelajcie": (2.5, SHOUTING, "*Shoot him, *boys!"),
        "atak rakietowy": (2.5, BARKING, "*Missile *attack!"),
        "bombowce do ataku": (2.5, RALLYING, "*Bombers, *attack!"),
        "osmalimy wam piorka": (3, MURKON, "We will *smoke your *feathers!"),
        "bomby w dol": (3, BARKING, "*Bombs *away~~~!"),
        "to moje niebo": (3, MURKON, "*This *sky is *mine~!"),
        "zegnaj frajerze": (3, MURKON, "*Goodbye *loser!"),
        "uwielbiam zapach": (3, PURRING, "I *love~ the smell of *destruction in the *morning."),
        "twoj koniec jest bliski": (3, MURKON, "*Your *end is *near!"),
    },
    SEA: {
        "nurkowie do ataku": (3, BARKING, "*Divers~ *attack!"),
        "mechaniczne rekiny do boju": (2.5, BARKING, "*Mechanical *sharks *attack!"),
        "naprzod chopcy do ataku": (2.5, SHOUTING, "Let's *move it boys!"),
        "uboty do ataku": (2.5, BARKING, "*Submarines *attack~!"),
        "plyniemy po ciebie": (2.5, PURRING, "We are *coming to *get you!"),
        "3 posmakuj mojej torpedy v2": (2.5, SHOUTING, "*Taste *my *torpedoes!"),
        "zobaczymy jaki z ciebie twardziel": (2.5, MURKON, "We shall *see how *tough you are!"),
        "no i sie doigrales": (2.5, SHOUTING, "*That's, *it!"),
        "pojdziesz na dno": (2.5, MURKON, "*You will go *down!"),
        "to twoja matka czy kuter rybacki": (2.5, MURKON, "Is it your *mother or a *fishing cutter?"),
    },
}

# Lines that his face is shown speaking. Name: (folder, seconds of the scene, manner, {(from, to): phrase}), where
# from and to are the times at which the talk clip moves.
SCENES = {
    "myslisz ze jestes taki dobry zaraz zobaczymy": (
        SHARED, 4.5, MURKON, {(0, 2): "You think *you are so *tough?", (2.25, 3.45): "*Let us *see!"}),
    "tym razem ci sie udalo ale to byl przypadek": (
        VILLAGE, 5.5, SULKING, {(0, 1.8): "*This time you *made it,", (2.05, 3.9): "but it was *only a *coincidence!"}),
    "nigdy mnie nie pokonasz": (
        VILLAGE, 3.3, MURKON, {(0, 0.7): "*You~ will,", (0.85, 2.25): "*never *defeat me!"}),
    "to nie koniec": (
        SKY, 5.5, SULKING, {(0, 1.8): "You will *see me *again!", (2.05, 4.45): "It is *not *over~ *yet!"}),
    "chcesz jeszcze": (SKY, 3, MURKON, {(0, 1.5): "Do you *want some *more~?"}),
    "spij z rybami v2": (SEA, 3, PURRING, {(0, 1.9): "*Sleep with the *fishes."}),
}  # fmt: skip

GLOATS = {"zegnaj frajerze", "bomby w dol", "pojdziesz na dno"}  # short enough to leave time for a laugh


def _line(name, folder, seconds, actor, phrases):
    @sound(name, folder, VOICE, within=seconds, words=" ".join(phrases))
    def _():
        spoken = say(actor, phrases[0], seconds - 0.1)
        for phrase in phrases[1:]:
            start = duration(spoken)
            spoken = mix(spoken, at(start, say(actor, phrase, seconds - 0.1 - start)))
        if name in GLOATS:
            spoken = mix(spoken, at(duration(spoken), 0.7 * laugh(MURKON, 3, 0.17, 9)))
        return on_stage(spoken)


def _scene(name, folder, seconds, actor, phrases):
    @sound(name, folder, VOICE, within=seconds, words=" ".join(phrases.values()))
    def _():
        takes = [at(start, say(actor, text, end - start, fill=True)) for (start, end), text in phrases.items()]
        return on_stage(mix(*takes))


for _folder, _lines in LINES.items():
    for _name, (_seconds, _actor, *_phrases) in _lines.items():
        _line(_name, _folder, _seconds, _actor, _phrases)
for _name, _details in SCENES.items():
    _scene(_name, *_details)


LAMENT = {
    1.5: "It *wasn't~ supposed to be like *that~.",
    5.3: "*Not~ like *that~~.",
    8.1: "It is *not~ *fair~~~!",
    11.3: "I was *so~~ *evil~.",
    14.1: "*So~~~ *evil~~.",
}


@sound("dlugi tekst 1", SEA, VOICE, within=18, words=" ".join(LAMENT.values()))
def lament():
    def sobs(count):
        gulps = [at(0.19 * n, cry(SOBBING, "hh ah1", 0.17, 9 - n, 11 - n, 5 - n)) for n in range(count)]
        return 0.45 * mix(*gulps)

    wail = 0.6 * fade(cry(SOBBING, "w aa1", 1.4, 6, 13, 12, 9, 2), 0.02, 0.6)
    phrases = [at(start, say(SOBBING, text)) for start, text in LAMENT.items()]
    between = [at(start, sobs(count)) for start, count in ((0, 5), (4.55, 2), (7.2, 3), (10.3, 3))]
    return on_stage(mix(*phrases, *between, at(16.2, wail)))


@sound("aarrrgh", MISSIONS, VOICE, within=2.6)
def dying_cry():
    throat = replace(MURKON, growl=0.45, breath=0.08, tremble=0.5)
    return on_stage(fade(drive(cry(throat, "aa1 r g", 2.1, 10, 19, 20, 18, 15, 10, 1), 1.8), 0.02, 0.5), 0.15)
