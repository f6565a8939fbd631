"""Soldiers, villagers and the crowd."""

from dataclasses import replace

import numpy as np
from numpy.random import uniform

from studio.catalogue import CRY, JINGLE, SEA, SHARED, SKY, VILLAGE, sound
from studio.dsp import at, buzz, emphasise, fade, glide, mix, reverb, swell, unit
from studio.foley import applause
from studio.speech import Actor, cry, on_stage

SOLDIER = Actor("awb", pitch=130, growl=0.35, breath=0.1, chest=350)
FARMER = Actor("rms", pitch=135, growl=0.1, breath=0.08)
GRANDFATHER = Actor("awb", pitch=160, size=0.95, growl=0.25, breath=0.15, tremble=1.3)
WOMAN = Actor("slt", pitch=420, size=0.9, growl=0.03, breath=0.02, tremble=0.4, chest=1100)
PILOT = Actor("rms", pitch=175, size=0.94)
SAILOR = Actor("rms", pitch=105, size=1.08, growl=0.4, breath=0.1, chest=350)

# Name: (folder, who, phones, seconds, tune in semitones).
CRIES = {
    "pain1": (SHARED, SOLDIER, "aa1 r g", 0.5, (6, 10, 7, -2)),
    "pain2": (SHARED, SOLDIER, "aa1 ow1", 0.75, (8, 12, 9, 3, -4)),
    "jek wroga po trafieniu": (SHARED, SOLDIER, "ah1 f", 0.22, (3, 5, -2)),
    "1_MEZCZYZNA_JEK_1": (VILLAGE, FARMER, "aw1 ch", 0.55, (5, 11, 8, 0)),
    "1_STARCA_JEK": (VILLAGE, GRANDFATHER, "oy1 oy1", 0.95, (2, 7, 2, 5, 1, -4)),
    "1_KOBIETA_KRZYK_DLUGI": (VILLAGE, WOMAN, "aa1", 1.1, (2, 10, 11, 11, 10, 7, 1)),
    "1_KOBIETA_KRZYK_KROTKI": (VILLAGE, WOMAN, "ay1", 0.36, (3, 11, 9, 4)),
    "1_STEWARDESSA_KRZYCZEK": (SKY, WOMAN, "ow1", 0.42, (-1, 4, 9, 10)),
    "1_PILOT_KRZYCZEK": (SKY, PILOT, "w ow1", 0.6, (0, 9, 11, 2)),
    "mezczyzna jek 2": (SEA, SAILOR, "uw1 f", 0.48, (6, 10, 4, -1)),
}


def _cry(name, folder, actor, phones, seconds, tune):
    @sound(name, folder, CRY, trim=-3 if seconds < 0.3 else 0)
    def _():
        return on_stage(fade(cry(actor, phones, seconds, *tune), 0.005, 0.15))


for _name, _details in CRIES.items():
    _cry(_name, *_details)


def _crowd(calls, pitch, spread, tune):
    def somebody():
        person = (FARMER, PILOT, replace(WOMAN, pitch=250, chest=600))[np.random.randint(3)]
        person = replace(person, pitch=person.pitch * pitch * uniform(0.8, 1.25), size=uniform(0.9, 1.1), breath=0.3)
        voice = cry(person, calls[np.random.randint(len(calls))], uniform(1.1, 2), *(tune + uniform(-1, 1, len(tune))))
        return at(spread * uniform() ** 2, fade(voice, 0.08, 0.7) * uniform(0.4, 1))

    return unit(emphasise(mix(*(somebody() for _ in range(36))), 2200, 6))


@sound("TLUM_OWACJE", SHARED, JINGLE, within=5)
def cheering():
    whistle = buzz(0.6, glide(0.6, 1700, 2700, 2600, 2800, 1900), 4) * swell(0.6, 0.05, 0.1)
    voices = _crowd(("y ey1", "hh ey1", "w uw1", "y ae1"), 1.5, 1.8, (-2, 3, 4, 3, -1))
    claps = fade(applause(4.3, 520), 0.4, 1.8)
    return reverb(mix(voices, 0.8 * claps, at(0.7, 0.1 * whistle), at(1.9, 0.07 * whistle)), 1.1, 0.45)


@sound("TLUM_ZAWIEDZIONY", SHARED, JINGLE, trim=-1, within=4)
def groaning():
    return reverb(_crowd(("ao1", "ow1", "aa1 ow1"), 1, 0.4, (3, 5, 2, -2, -5)), 1.1, 0.45)
