"""Battle noises, interface stings and the generals' signatures. A beat is half a second here."""

from .score import Player
from .signals import bell, clang, crackle, curve, decay, glide, gong, mix, noise, reverb, thud, twang, voice, whoosh

D, F = 62, 65


def _tune(instrument, key, tune, force=104):
    return Player(instrument, key).tune(0, tune, force).perform()


def _run(instrument, beats, first, last, key=D):
    return Player(instrument, key).glissando(0, beats, first, last, 104).perform()


def _drums(pattern, note=52):
    return Player("war_drum").beat(0, pattern, note, 124).perform()


def _rumble(seconds):
    return noise(seconds, 45, 420) * decay(seconds, seconds / 3.5, 0.02)


def _scene(*layers):
    return reverb(mix(*layers), 1.2, 0.25)


def battle_noises():
    """Short and dry, because dozens of them overlap."""
    return {
        "sword": mix(
            (0, 0.4, whoosh(0.09, 900, 2600, peak=0.7)), (0.05, 0.6, clang(0.34, 1320)), (0.05, 0.5, thud(0.12, 170))
        ),
        "arrow1": mix((0, 0.8, twang(0.2, 175)), (0.01, 0.55, whoosh(0.26, 3800, 1500, peak=0.2))),
        "arrow2": mix((0, 0.8, twang(0.17, 233)), (0.01, 0.5, whoosh(0.32, 2400, 4200, 2000, width=0.3, peak=0.25))),
        "fireball": mix(
            (0, 1, whoosh(0.55, 260, 900, 330, width=0.9, peak=0.22)), (0.04, 0.3, crackle(0.45, 70) * decay(0.45, 0.2))
        ),
        "die": mix(
            (0, 0.7, voice(0.2, (215, 190, 125), (600, 1000, 2400))),
            (0.13, 0.8, thud(0.22, 95)),
            (0.15, 0.14, clang(0.12, 1900)),
            (0.22, 0.09, clang(0.12, 2350)),
        ),
    }


def skill_trigger():
    """Fills the slow motion before a skill."""
    return {
        "skilltrigger": _scene(
            (0, 0.6, whoosh(0.22, 500, 5000, peak=0.85)),
            (0.18, 0.8, thud(0.6, 62)),
            (0.18, 0.7, gong(1.7, 220, 0.12)),
            (0.2, 0.35, _run("chimes", 0.8, 12, 31)),
        )
    }


def stings():
    fanfare = "5,:.33 1:.33 2:.34 3:.66 5:.34 6:.5 5:.5 1':2.2"
    lament = "3:.75 2:.25 1:.75 6,:.25 5,:.75 ^6,:2.2"
    return {
        "start": _scene(
            (0, 0.9, _drums("X.xx X... X")),
            (0.25, 0.6, _tune("horn", F, "6,:.5 3:.25 3:.25 6:1.6", 118)),
            (1, 0.45, gong(2, 110)),
        ),
        "win": _scene(
            (0, 0.6, _tune("horn", D, fanfare, 116)),
            (0, 0.4, _tune("flute", D + 12, fanfare)),
            (0, 0.6, _drums("X... X... x.xx X")),
            (1.1, 0.5, _run("zither", 0.8, 0, 24)),
            (1.5, 0.3, gong(2, 147)),
            *((1.5, 0.2, _tune("strings", D, f"{degree}:2.2")) for degree in ("1,", "5,", "3")),
        ),
        "fail": _scene(
            (0, 0.7, _tune("bamboo", F, lament, 90)),
            (0, 0.4, _tune("zither", F - 12, "6,:1 3,:1.75 6,,:2")),
            (1.38, 0.4, gong(2.2, 73.4, -0.08)),
            (1.38, 0.4, _drums("x", 46)),
        ),
        "unlock": _scene(
            (0, 0.7, _run("zither", 0.7, 0, 21)),
            (0.36, 0.6, _tune("chimes", D + 12, "5:.25 1':.25 3':1.5")),
            (0.6, 0.25, bell(1.3, 1175)),
        ),
    }


def generals():
    swings = [(0.24 * turn, 0.6 + 0.08 * turn, whoosh(0.32, 350, 1300 + 250 * turn, 500)) for turn in range(5)]
    chirps = [(0.11 * n, 0.22, glide(curve(0.08, 2900, 4300 + 200 * n, 3300)) * curve(0.08, 0, 1, 0)) for n in range(3)]
    volley = [
        (0.35 + 0.13 * n, 0.6, mix((0, 1, twang(0.2, 196 + 24 * n)), (0, 0.6, whoosh(0.22, 4200, 1800, peak=0.2))))
        for n in range(5)
    ]
    falling = glide(curve(0.9, 2600, 2100, 1500, 700)) * curve(0.9, 0, 0.5, 0.8, 1, 0.2)
    drops = [
        (0.5 + 0.17 * n, 0.16, glide(curve(0.07, pitch, pitch * 1.9)) * decay(0.07, 0.016))
        for n, pitch in enumerate((900, 1250, 760, 1100, 1400, 980))
    ]
    thunder = (
        noise(1.8, 120, 5000) * decay(1.8, 0.14) + crackle(1.8, 260, 300, 3500) * decay(1.8, 0.4) + 1.4 * _rumble(1.8)
    )
    return {
        "Hero1": _scene((0, 0.4, clang(0.8, 880)), *swings),
        "Hero2": _scene(*chirps, *volley, (0, 0.3, _tune("flute", D + 12, "5:.2 6:.2 1':.2 2':.7"))),
        "Hero3": _scene(
            (0, 0.6, _drums("X.X")),
            (0.3, 1, voice(1.3, (70, 125, 115, 90, 55), (480, 850, 1900), 0.9, 3)),
            (0.3, 0.4, _rumble(1.3)),
        ),
        "Hero4": _scene(
            (0, 0.7, twang(0.5, 110)),
            (0.05, 0.4, _run("chimes", 1.6, 36, 12)),
            (0.3, 0.14, falling),
            (1.2, 0.9, thud(0.8, 58)),
            (1.2, 0.8, _rumble(1.1)),
        ),
        "Hero5": _scene(
            (0, 0.7, _run("harp", 1.2, 0, 26)),
            (0.55, 0.4, _tune("flute", D + 12, "3:.5 5:.5 ^6:.5 1':1.4", 84)),
            *drops,
        ),
        "Hero6": _scene(
            (0, 0.5, _tune("zither", F - 12, "6,:.25 3:.25 6:1", 120)),
            (0.3, 1, whoosh(2.3, 150, 380, 1100, 600, 260, width=1, peak=0.52)),
            (1.2, 0.45, crackle(1.5, 80) * curve(1.5, 0.3, 1, 0.6, 0)),
        ),
        "Hero7": _scene(
            (0.42, 0.4, clang(0.4, 520)),
            (0.42, 0.5, thud(0.3, 90)),
            (0, 0.3, whoosh(0.45, 300, 900, peak=0.8)),
            (1.02, 0.4, clang(0.4, 580)),
            (1.02, 0.5, thud(0.3, 90)),
            (1.7, 1, bell(2.8, 196)),
        ),
        "Hero8": _scene(
            (0, 0.55, _tune("block", 66, "1:.17 5:.17 1:.17 5:.17 2:.17 6:.17")),
            (0.2, 0.7, noise(0.9, 110, 700) * curve(0.9, 0, 0.6, 1, 0.8, 0)),
            (0.3, 0.3, crackle(0.8, 90, 400, 2200)),
            (0.95, 0.8, thud(0.3, 105)),
            (1.12, 0.8, thud(0.35, 82)),
        ),
        "Hero9": _scene(
            (0, 0.6, _drums("X... x... x.x. xxXX", 60)),
            (1.2, 0.25, whoosh(0.8, 400, 4000, peak=0.95)),
            (2, 0.9, thunder),
            (2, 0.7, thud(0.7, 55)),
        ),
        "Hero10": _scene(
            (0, 0.6, _tune("trombone", F - 12, "6,:.6 3:.3 6:1.7", 122)),
            (0, 0.4, _tune("horn", F, "6,:.6 3:.3 6:1.7", 122)),
            (1.15, 0.7, voice(1.2, (150, 205, 210, 195, 150), rasp=0.35, throats=24)),
            (1.0, 0.6, _drums("x.x. X")),
        ),
    }
