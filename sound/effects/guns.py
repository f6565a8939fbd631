"""Small arms, the player's and the army's."""

from studio.catalogue import MISSIONS, SEA, SHARED, SHOT, SKY, VILLAGE, sound
from studio.dsp import at, buzz, decay, echo, every, glide, lowpass, mix, reverb, scatter, sine, swell
from studio.foley import bubble, clank, crack, debris, gravel, gun, roar, thump, whoosh


@sound("gunshot", SHARED, SHOT)
def gunshot():
    """Heard several times a second, so it is short, round and without a sharp top."""
    shot = mix(gun(0.2, 850), at(0.075, 0.1 * clank(0.06, 1900)))
    return reverb(lowpass(shot, 5500), 0.4, 0.2, 2500)


@sound("snajper", SHARED, SHOT, trim=2)
def sniper():
    shot = mix(crack(0.05, 4200), gun(0.3, 1300, 0.9), 0.4 * roar(0.7, 3000, 400))
    bolt = mix(clank(0.07, 1300), at(0.03, 0.5 * whoosh(0.08, 2000, 3500)), at(0.13, clank(0.09, 950)))
    return reverb(mix(echo(shot, 0.19, 0.22), at(0.42, 0.16 * bolt)), 0.9, 0.2)


@sound("rykoszet", SHARED, SHOT, trim=-2)
def ricochet():
    pitch = glide(0.5, 3300, 2100, 1500, 1150) * (1 + 0.025 * sine(0.5, glide(0.5, 90, 40)))
    whine = (buzz(0.5, pitch, 2.5) + whoosh(0.5, 3300, 2100, 1500, 1150, q=12)) * decay(0.5, 0.02) ** 0.6
    return reverb(mix(gun(0.12, 750), at(0.04, 0.4 * crack(0.04, 2400, 2)), at(0.045, 0.2 * whine)), 0.4, 0.2)


@sound("strzal podwodny", SEA, SHOT, trim=-2)
def underwater_shot():
    shot = mix(thump(0.16, 520, 110), 0.7 * crack(0.09, 800, 2), at(0.03, 0.4 * debris(0.22, 7, bubble)))
    return reverb(lowpass(shot, 2600), 0.5, 0.25, 1500)


@sound("seria uzi", SHARED, SHOT, trim=-1, repeats=0.42)
def submachine_gun():
    return reverb(scatter(every(0.07, 6), lambda: gun(0.075, 1700, 0.35)), 0.2, 0.15)


@sound("strzaly vietnam", SKY, SHOT, trim=4)
def door_gun():
    shots = scatter(every(0.095, 10), lambda: mix(gun(0.13, 1100, 0.6), at(0.05, 0.15 * clank(0.07, 2600))))
    return reverb(shots, 0.6, 0.25)


@sound("ciezkie strzaly", SKY, SHOT, trim=2, repeats=1.5)
def gatling():
    shots = scatter(every(0.05, 30), lambda: gun(0.08, 720, 0.8))
    return mix(reverb(shots, 0.15, 0.15), 0.1 * buzz(1.5, 440, 1.3, 4000))


@sound("mech strzelanie", VILLAGE, SHOT, trim=3)
def mech_cannons():
    """Starts as the mech turns, so its servos come first; then the two arms take turns."""
    servo = buzz(0.55, glide(0.55, 160, 420, 520), formants=[(1400, 500)]) * swell(0.55, 0.1, 0.08)
    left = scatter(every(0.2, 10), lambda: mix(gun(0.2, 560, 0.6), 0.3 * clank(0.12, 420)))
    right = scatter(every(0.2, 10), lambda: mix(gun(0.2, 700, 0.6), 0.3 * clank(0.12, 530)))
    return reverb(mix(0.3 * servo, at(0.45, 0.5 * clank(0.15, 700)), at(0.55, left), at(0.65, right)), 0.7, 0.2)


@sound("seria ciezka", SEA, SHOT, trim=3)
def deck_gun():
    shots = scatter(every(0.125, 16), lambda: mix(gun(0.16, 560, 0.6), 0.35 * clank(0.15, 310), 0.3 * bubble()))
    return reverb(lowpass(mix(shots, at(1.9, 0.3 * debris(0.5, 14, bubble))), 2200), 0.9, 0.3, 1500)


@sound("steel-seria", SEA, SHOT)
def rivet_gun():
    shots = scatter(every(0.1, 6), lambda: mix(thump(0.08, 700, 220), 0.7 * clank(0.14, 880), 0.4 * bubble()))
    return reverb(lowpass(shots, 3200), 0.6, 0.3, 2000)


@sound("strzal nurek", SEA, SHOT)
def harpoon():
    twang = buzz(0.35, glide(0.35, 260, 170) * (1 + 0.05 * sine(0.35, 28)), top=2500) * decay(0.35)
    flight = mix(0.45 * whoosh(0.4, 700, 2200, q=4), at(0.1, 0.3 * debris(0.35, 9, bubble)))
    return reverb(mix(0.7 * crack(0.04, 1500, 2), twang, flight), 0.6, 0.3, 1800)


# A boss lands ten of these a second, so they are over quickly.


@sound("4_TRAFIENIE_GRACZA_1", MISSIONS, SHOT, trim=-3)
def hit_on_the_vest():
    return mix(0.3 * whoosh(0.05, 3500, 1500), at(0.03, mix(0.6 * thump(0.12, 420, 90), crack(0.12, 700, 1.5))))


@sound("3_TRAFIENIE_GRACZA_2", MISSIONS, SHOT, trim=-3)
def hit_on_the_helmet():
    return mix(0.5 * thump(0.11, 330, 90), 0.8 * clank(0.2, 640), at(0.02, 0.25 * debris(0.1, 4, gravel)))
