"""Tracks, rotors, legs and screws. In a loop, every steady tone fits a whole number of cycles."""

from numpy.random import uniform

from studio.catalogue import ENGINE, SEA, SKY, VILLAGE, sound
from studio.dsp import at, buzz, drive, every, fade, glide, lowpass, mix, reverb, scatter, sine, swell, wander
from studio.foley import air, bubble, clank, crack, rumble, thump, whoosh


def _tank(seconds, revs, links_per_second, squeaks):
    firing = glide(seconds, *revs) * (1 + 0.03 * wander(seconds, 14))
    diesel = buzz(seconds, firing, 0.6, 1600, [(130, 90), (420, 200)])
    exhaust = air(seconds, 500) * (1 + sine(seconds, firing)) / 2
    count = int(seconds * links_per_second)
    times = every(1 / links_per_second, count) + uniform(0, 0.012, count)
    links = scatter(times, lambda: clank(0.1, uniform(520, 820)), 0.6)
    wheels = scatter(squeaks, lambda: _squeak(uniform(0.18, 0.3), uniform(1700, 2400)))
    return fade(mix(drive(diesel, 2), 0.8 * exhaust, 0.9 * links, 0.16 * wheels), seconds * 0.2, seconds * 0.35)


def _squeak(seconds, pitch):
    tune = glide(seconds, pitch, pitch * 1.15, pitch * 1.05) * (1 + 0.015 * wander(seconds, 70))
    return buzz(seconds, tune, 2) * swell(seconds, 0.05, 0.1)


@sound("gasiennica", VILLAGE, ENGINE, trim=3)
def tank_column():
    return _tank(3.0, (27, 41, 44, 33), 13, (0.6, 1.1, 1.5, 2.1))


@sound("gasiennica 2", VILLAGE, ENGINE, trim=-2)
def tank_pulling_away():
    return _tank(1.7, (30, 46, 52), 16, (0.7,))


@sound("gasiennica 3", VILLAGE, ENGINE, trim=-2)
def tank_labouring():
    return _tank(1.9, (40, 31, 35, 26), 9, (0.3, 0.75, 1.2))


@sound("kroki mech", VILLAGE, ENGINE, trim=5, repeats=1.2)
def mech_steps():
    def step(pitch):
        stamp = mix(thump(0.3, 170, 48), 0.8 * clank(0.35, pitch), at(0.05, 0.3 * clank(0.15, pitch * 2.7)))
        servo = buzz(0.3, glide(0.3, pitch, pitch * 1.8, pitch * 1.4), formants=[(1300, 400)]) * swell(0.3, 0.08, 0.1)
        return mix(stamp, at(0.1, 0.14 * whoosh(0.25, 5000, 3000)), at(0.27, 0.2 * servo))

    return reverb(mix(step(210), at(0.6, step(250))), 0.5, 0.15)


def _blade(pitch):
    return mix(crack(0.09, pitch, 0.9), 0.7 * thump(0.07, pitch / 3, pitch / 7))


@sound("helikopter leci", SKY, ENGINE)
def helicopter_passing():
    blades = scatter(every(1 / 15, 42), lambda: _blade(700), 0.2)
    turbine = 0.05 * buzz(2.8, glide(2.8, 1900, 1880, 1600, 1550), 2) + 0.15 * buzz(2.8, glide(2.8, 104, 102, 88, 86))
    return fade(mix(blades, turbine, 0.3 * whoosh(2.8, 600, 1400, 500, q=0.7)), 0.8, 1.5)


@sound("helikopter leci 2", SKY, ENGINE, trim=1, repeats=1)
def helicopter_hovering():
    blades = scatter(every(1 / 11, 11), lambda: _blade(480), 0.15)
    return mix(blades, 0.025 * buzz(1, 1320, 2), 0.14 * buzz(1, 66, top=2000), 0.14 * air(1, 900, 0.6))


@sound("bomber fly", SKY, ENGINE, trim=-1)
def bomber():
    """Four engines, never quite in step. Asked for every 1.5 s, so each fades under the next."""
    cowling = [(260, 150), (620, 300)]
    engines = [buzz(2.4, glide(2.4, pitch, pitch * 0.96), 0.4, 2600, cowling) for pitch in (82, 83.6, 85.1, 87)]
    return fade(drive(mix(*engines, 0.8 * air(2.4, 700)), 1.5), 0.7, 1.1)


@sound("1_SILNIK_PODWODA", SEA, ENGINE, trim=-1, repeats=2)
def submarine():
    motor = buzz(2, 55, 0.3, 1200, [(170, 40), (500, 200)]) * (1 + 0.45 * sine(2, 4))
    wash = rumble(2, 1000) * (1 + 0.7 * sine(2, 4))
    pistons = scatter(every(0.25, 8) + 0.05, lambda: lowpass(clank(0.18, 430), 1800))
    return mix(0.6 * motor, 0.5 * wash, 0.45 * pistons, 0.2 * scatter(uniform(0, 2, 16), bubble, 0.7))
