"""What the animals say when they are poked."""

from studio.catalogue import CRY, SEA, SHARED, SKY, sound
from studio.dsp import at, buzz, echo, every, fade, glide, mix, reverb, scatter, sine, swell, wander
from studio.foley import bubble, crack, debris, ring, whoosh


def _call(seconds, tune, formants, hoarseness):
    pitch = glide(seconds, *tune) * (1 + 0.04 * hoarseness * wander(seconds, 260))
    voice = buzz(seconds, pitch, 0.4, 7000, formants) * (1 + 0.6 * hoarseness * sine(seconds, pitch / 2))
    return voice * swell(seconds, 0.008, seconds * 0.4)


def _wings(beats, interval):
    return scatter(every(interval, beats), lambda: whoosh(interval, 500, 1400, q=0.8), 0.5)


@sound("kura", SHARED, CRY)
def hen():
    """Buk, buk, buk, ba-gawk!"""
    beak = [(850, 200), (1700, 300), (3100, 500)]
    clucks = scatter((0, 0.13, 0.25), lambda: _call(0.07, (330, 430, 300), beak, 0.7))
    squawk = mix(0.8 * _call(0.08, (380, 480), beak, 0.6), at(0.11, _call(0.38, (560, 830, 800, 740, 560), beak, 0.6)))
    return reverb(mix(0.7 * clucks, at(0.38, squawk), at(0.3, 0.2 * _wings(7, 0.085))), 0.3, 0.1)


@sound("kaczka", SHARED, CRY)
def duck():
    def quack(seconds, pitch):
        bill = [(glide(seconds, 700, 1150, 1050, 850), 170), (glide(seconds, 1500, 2100, 1900), 250), (3000, 350)]
        return _call(seconds, (pitch, pitch * 1.15, pitch * 1.05, pitch * 0.8), bill, 0.8)

    quacks = mix(quack(0.22, 250), at(0.28, 0.8 * quack(0.17, 235)), at(0.5, 0.55 * quack(0.15, 220)))
    return reverb(mix(quacks, 0.12 * debris(0.5, 9, lambda: bubble(700, 2200))), 0.3, 0.1)


@sound("bocian", SKY, CRY, trim=-2)
def stork():
    """A stork has no song: it claps its bill, faster and faster."""
    times = [0.1 * n - 0.0016 * n * n for n in range(16)]
    claps = scatter(times, lambda: mix(ring(0.06, 880, (1, 1.7, 2.9)), 0.8 * crack(0.025, 1900, 2)))
    return reverb(mix(claps, 0.25 * _wings(4, 0.26)), 0.3, 0.15)


@sound("whale", SEA, CRY, trim=-1)
def whale():
    def moan(seconds, *tune):
        pitch = glide(seconds, *tune) * (1 + 0.012 * sine(seconds, 5.5))
        return fade(buzz(seconds, pitch, 0.8, 3000, [(glide(seconds, 350, 900, 500), 260)]), 0.15, 0.4)

    return reverb(echo(mix(moan(1.1, 140, 190, 400, 470), at(0.95, moan(1.1, 520, 430, 260, 200))), 0.3, 0.3), 2, 0.5)


@sound("oct", SEA, CRY, trim=-1)
def octopus():
    """An indignant gargle, and a squirt of ink."""
    pitch = glide(0.5, 230, 520, 340, 680) * (1 + 0.13 * sine(0.5, 17))
    gargle = buzz(0.5, pitch, 1, 3000, [(900 + 500 * sine(0.5, 17), 300)]) * swell(0.5, 0.02, 0.12)
    squirt = mix(0.5 * whoosh(0.3, 2400, 600, q=3), 0.7 * debris(0.45, 16, bubble))
    return reverb(mix(bubble(200, 240), at(0.04, 0.7 * gargle), at(0.42, squirt)), 0.6, 0.25, 2000)
