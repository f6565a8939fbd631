"""Cannons, rockets, bombs and what they do on arrival."""

from studio.catalogue import BLAST, MISSIONS, SEA, SHARED, SKY, VILLAGE, sound
from studio.dsp import at, buzz, echo, glide, lowpass, mix, reverb, sine, swell, wander
from studio.foley import bubble, clank, crack, debris, gravel, gun, roar, scrap, thump, whoosh


@sound("tank shot 1", VILLAGE, BLAST, trim=-2)
def tank_shot():
    shot = mix(gun(0.35, 520, 1), 0.8 * roar(1.0, 2800, 220))
    return reverb(mix(echo(shot, 0.27, 0.2, 2), at(0.55, 0.12 * clank(0.35, 480))), 1.0, 0.2, 2000)


@sound("tank shot 2", VILLAGE, BLAST, trim=-2)
def tank_shot_with_whistle():
    shot = mix(gun(0.25, 700, 1), 0.5 * clank(0.4, 210), 0.7 * roar(0.8, 4000, 350))
    return reverb(mix(shot, at(0.1, 0.25 * whoosh(0.6, 2400, 1700, 800, q=14))), 1.1, 0.25, 2500)


@sound("wystrzal ciezkie dzialo", SHARED, BLAST)
def heavy_miss():
    """The shell is heard going away, and lands far off."""
    shot = mix(gun(0.4, 430, 1.2), 0.8 * roar(1.1, 3200, 180), at(0.1, 0.25 * whoosh(1.2, 2000, 900, 500, q=9)))
    return reverb(mix(shot, at(1.35, 0.15 * roar(0.8, 500, 150, 0.02))), 1.2, 0.2, 2000)


@sound("trafienie gracza przez czolg", MISSIONS, BLAST)
def shell_hit():
    blow = mix(crack(0.07, 2200), thump(0.5, 190, 45), roar(1.1, 3800, 260), 0.5 * clank(0.6, 270))
    return reverb(mix(blow, at(0.15, 0.35 * debris(0.9, 45, gravel))), 0.9, 0.2, 2500)


@sound("wybuch", MISSIONS, BLAST)
def explosion():
    """The hull goes first and the fuel a moment later; then the pieces come down."""
    hull = mix(0.8 * crack(0.1, 1600), thump(0.7, 150, 38), 0.9 * roar(1.2, 5000, 400))
    fuel = mix(roar(2.0, 1800, 170, 0.04), 0.5 * thump(0.6, 110, 40))
    return reverb(mix(hull, at(0.16, 0.9 * fuel), at(0.35, 0.25 * debris(1.2, 14, scrap))), 1.2, 0.25, 2500)


@sound("2_SHARK WYBUCH", SEA, BLAST, trim=-1)
def underwater_explosion():
    """Under water a blast throbs, as its bubble swells and collapses."""
    throb = echo(mix(thump(0.4, 210, 55), roar(0.7, 1500, 220)), 0.14, 0.5)
    wreck = mix(0.5 * clank(0.7, 340), at(0.12, 0.55 * debris(1.2, 60, lambda: bubble(220, 1100))))
    return reverb(lowpass(mix(throb, wreck), 2000), 1.1, 0.3, 1200)


@sound("strzal rakieta", SKY, BLAST, trim=-3)
def rocket():
    motor = whoosh(1.1, 700, 2600, 1700, 900) * (1 + 0.5 * wander(1.1, 90))
    return reverb(mix(0.6 * gun(0.15, 600), 0.5 * roar(0.9, 1500, 500, 0.03), motor), 0.7, 0.2)


@sound("5_TORPEDA_STRZAL", SEA, BLAST, trim=-3)
def torpedo():
    tube = mix(0.6 * clank(0.4, 240), at(0.06, thump(0.35, 240, 60)), at(0.06, 0.7 * whoosh(0.6, 1500, 500)))
    screw = buzz(1.2, glide(1.2, 150, 330, 390), top=2200) * (1 + 0.5 * sine(1.2, 24)) * swell(1.2, 0.4, 0.7)
    return reverb(mix(tube, at(0.2, 0.25 * screw), at(0.1, 0.4 * debris(1.2, 40, bubble))), 0.9, 0.3, 1500)


@sound("bomber bomb", SKY, BLAST, trim=-1)
def falling_bomb():
    """The bomb does its damage two seconds after the drop."""
    whistle = buzz(1.9, glide(1.9, 2300, 1800, 1300, 750) * (1 + 0.004 * wander(1.9, 30)), 3) * swell(1.9, 0.9, 0.03)
    blast = mix(crack(0.08, 1900), thump(0.5, 170, 42), roar(1.3, 3000, 200), at(0.2, 0.25 * debris(0.7, 25, gravel)))
    return reverb(mix(0.35 * clank(0.25, 520), at(0.1, 0.14 * whistle), at(2, blast)), 0.9, 0.2, 2500)
