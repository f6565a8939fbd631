"""Sounds that tell the player something: pickups, the lock and the heavy gun."""

import numpy as np

from studio.catalogue import SHARED, SIGNAL, sound
from studio.dsp import at, buzz, decay, every, fade, glide, mix, reverb, scatter, sine, swell
from studio.foley import chime, clank, crack, debris, gravel, thump, whoosh

STAR_PITCHES = (784, 880, 988, 1175, 1568)  # G A B D G: up the village's scale to its octave


def _star(number, pitch):
    @sound(f"Collect Item{number}", SHARED, SIGNAL)
    def _():
        # Each star has one more sparkle than the last.
        ratios = (2, 3, 2.5, 4, 3)[:number]
        sparkles = [at(0.12 + 0.05 * n, 0.2 * chime(0.3, pitch * ratio)) for n, ratio in enumerate(ratios)]
        return reverb(mix(0.5 * chime(0.2, pitch * 0.75), at(0.055, chime(0.9, pitch)), *sparkles), 0.8, 0.25, 7000)


for _number, _pitch in enumerate(STAR_PITCHES, 1):
    _star(_number, _pitch)


@sound("APTECZKA", SHARED, SIGNAL, trim=1)
def supplies():
    """Two catches snap open on something good."""
    catches = mix(clank(0.06, 1500), at(0.07, clank(0.08, 1150)), at(0.07, 0.7 * thump(0.1, 300, 140)))
    notes = [buzz(0.5, pitch, 2.2) * decay(0.5, 0.01) for pitch in (392, 523, 659, 784, 1047)]
    return reverb(mix(0.7 * catches, *(at(0.12 + 0.055 * n, 0.6 * note) for n, note in enumerate(notes))), 0.7, 0.25)


@sound("noammo", SHARED, SIGNAL, trim=-4, repeats=0.2)
def dry_click():
    return at(0.005, mix(0.6 * clank(0.04, 2100), at(0.045, mix(clank(0.08, 1250), 0.5 * thump(0.05, 420, 200)))))


@sound("missile lock", SHARED, SIGNAL, trim=-3)
def lock_tone():
    """Beeps in time with the blinking mark; the game cuts it off, at 2.3 s at the latest."""
    return scatter(every(1 / 6, 14), lambda: buzz(0.085, 1568, 3) * swell(0.085, 0.004, 0.02), 0)


# How a held lock on the boss is judged, in seconds from its start.
SLACK = (1.5, 2.1)  # letting go wastes the shell
PERFECT = (4.0, 5.0)  # and after this it is wasted again


@sound("ladowanie dziala", SHARED, SIGNAL, trim=1)
def charging():
    """The hum says that the gun would fire, the bells that the shot would be perfect."""

    def hum(seconds, start, end):
        pitch = glide(seconds, start, end)
        throb = 1 + 0.35 * sine(seconds, pitch / 30)
        return fade(buzz(seconds, pitch, 1.4, 5000) * throb * glide(seconds, 0.6, 1), 0.03, 0.03)

    def breech(pitch):
        return mix(clank(0.25, pitch), 0.8 * thump(0.14, 240, 80))

    (opens, shuts), (ready, late) = SLACK, PERFECT
    ratchet = scatter(every(0.075, 7), lambda: clank(0.05, 1100))
    countdown = [at(ready - 0.4 * n, 0.3 * chime(0.2, 784)) for n in (3, 2, 1)]
    trill = np.arange(ready, late - 0.1, 0.1)
    bells = [at(time, 0.7 * chime(0.3, (1568, 2093)[n % 2])) for n, time in enumerate(trill)]
    return mix(
        0.45 * ratchet,
        at(0.55, 0.7 * breech(520)),
        at(0.6, 0.22 * hum(opens - 0.6, 130, 196)),
        at(opens, 0.25 * whoosh(shuts - opens, 4000, 1500)),
        at(shuts, 0.7 * breech(390)),
        at(shuts, 0.28 * hum(ready - shuts, 196, 523)),
        *countdown,
        at(ready, 0.25 * hum(late - ready, 523, 523)),
        *bells,
        at(late, 0.5 * buzz(0.6, glide(0.6, 200, 60), 0.8, 3000) * decay(0.6, 0.005)),
        at(late, 0.4 * debris(0.5, 14, gravel)),
    )


@sound("rozladowanie dziala", SHARED, SIGNAL)
def discharging():
    sag = buzz(0.9, glide(0.9, 620, 210, 90, 50), 1.1, 4000) * (1 + 0.5 * sine(0.9, glide(0.9, 26, 7)))
    vent = mix(0.6 * crack(0.05, 2500), 0.4 * whoosh(0.6, 5000, 1800))
    return reverb(mix(vent, 0.5 * sag * swell(0.9, 0.01, 0.5), at(0.75, 0.6 * clank(0.25, 330))), 0.4, 0.15)
