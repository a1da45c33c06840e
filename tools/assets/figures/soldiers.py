"""The five kinds of soldier. Hundreds are on screen at once, so every triangle has to show from above."""

import numpy as np
from meshkit import cone, fine, loft, merge, near_or_far, polygon

from . import moves, weapons
from .body import arms, ball, cape, crest, in_hand, legs, limb, on_head, on_shoulders, oval, shell, symmetric, torso
from .horse import mounted
from .rig import Build, Figure

FACE_Z = 0.315
BACK = (70, 290)


def _head(brow_slant=0.035, brows="hair"):
    """Flat in front, so that the features can be plain polygons."""
    # Far off the features are left out, and with them the flat face that holds them.
    outline = near_or_far([(0.22, 0.31), (0.36, 0.04), (0.21, -0.29)], [(0, 0.31), (0.36, 0.04), (0, -0.29)])
    ring = np.array([(x, 0, z) for x, z in symmetric(outline)])
    skull = loft(
        [ring * 0.6 + (0, -0.31, 0.03), ring + (0, -0.19, 0), ring * (0.84, 1, 0.9) + (0, 0.2, 0.03)],
        "skin",
        (False, False),
    ).smooth()
    skull = skull.paint(brows if brows == "hair" else "grey", lambda mesh: mesh.centres[:, 2] < 0)
    eye = polygon(oval(0.043, 0.06, 6, (0.12, -0.03)), "ink")
    brow = polygon([(0.045, 0.075 - brow_slant), (0.2, 0.06 + brow_slant), (0.19, 0.105 + brow_slant)], brows)
    return skull + fine((eye + brow).both_sides().move(z=FACE_Z))


def _face_hair(outline, paint="hair"):
    return fine(polygon(outline, paint).both_sides().move(z=FACE_Z))


def _mouth():
    return fine(polygon([(-0.05, -0.13), (0.05, -0.13), (0, -0.175)], "lip").move(z=FACE_Z))


def _helmet(profile, paints, flap="side"):
    neck_guard = shell([(0.47, -0.2), (0.38, 0.13)], 4, flap, BACK)
    # The guard's inside shows only between head and shoulders, which is too narrow to see far off.
    return shell(profile, 8, paints).rotate(x=-9) + neck_guard + fine(neck_guard.flip().paint("side_dark"))


def _armoured(build):
    trunk = torso(
        build,
        [(0.39, 0.27), (0.28, 0.5), (0.3, 0.58), (0.34, 0.82), (0.14, 0.96)],
        ["side_dark", "trim", "armour", "side"],
    )
    return trunk + legs(build, "armour_dark") + arms(build, "side")


def _pauldrons(build):
    return on_shoulders(build, cone(0.21, 0.15, 5, "armour", base=False).smooth())


def _soldier(name, build, mesh, stance, attacks, running=None):
    travel = moves.gallop if build.mounted else moves.run
    motions = {"idle": moves.idle(stance), "run": travel(stance | (running or {}))}
    motions |= {f"attack{number:02}": attack for number, attack in enumerate(attacks, 1)}
    motions |= {
        "suffer": moves.suffer(stance),
        "die": (moves.die_mounted if build.mounted else moves.die)(stance),
        "win": moves.cheer(stance, build.mounted),
    }
    return Figure(name, build, mesh, motions)


def shield():
    build = Build(width=1.08)
    crown = near_or_far([(0.29, 0.36), (0.16, 0.46)], [(0.2, 0.44)])
    bands = near_or_far(["side", "iron", "iron", "side"], ["side", "iron", "side"])
    hat = shell([(0.49, 0.13), (0.35, 0.22), *crown, (0, 0.53)], 8, bands)
    hat = (hat + cone(0.49, 0.1, 8, "side_dark", base=False).flip().smooth().move(y=0.13)).rotate(x=-13)
    moustache = _face_hair([(0, -0.1), (0.11, -0.115), (0.17, -0.19), (0, -0.145)])
    mesh = merge(
        [
            _armoured(build),
            on_head(build, _head() + moustache + hat, crest(0.48, -0.1, 0.85)),
            in_hand(build, "r", weapons.sabre()),
            in_hand(build, "l", weapons.tower_shield()),
        ]
    )
    stance = {"left": (-0.48, 0.68, 0.24), "left_aim": (3, -24, 0), "right_aim": (34, 70, 0), "torso": (2, 10, 0)}
    attacks = [move(stance) for move in (moves.shield_blow, moves.bash, moves.thrust, moves.uppercut, moves.leap_chop)]
    return _soldier("Shield", build, mesh, stance, attacks)


def archer():
    build = Build(width=0.92)
    scarf = shell([(0.385, 0.1), (0.39, 0.19), (0.27, 0.35), (0, 0.4)], 8, ["white", "side", "helm"]).rotate(x=-12)
    knot = ball(0.15, "hair", 5, 3).move(0, 0.44, -0.08)
    tails = polygon([(0, 0.08, -0.39), (0.26, -0.2, -0.5), (0.1, -0.26, -0.5)], "white").two_faced().both_sides()
    mesh = merge(
        [
            _armoured(build),
            on_head(build, _head(0.02) + _mouth() + scarf + knot + tails, crest(0.52, -0.1, 0.6)),
            weapons.quiver(),
            in_hand(build, "l", weapons.bow(0.76, ("brass", "white"), thickness=0.07)),
        ]
    )
    stance = {"left": (-0.54, 0.8, 0.22), "left_aim": (8, -62, 0), "right": (0.4, 0.54, 0.08), "arrow": 0}
    kneel = {"hips": (0, -0.17, -0.04)}
    attacks = [moves.shoot(stance, *shot) for shot in ((16, 38), (0, 12), (40, 12), (4, 75), (10, 40, kneel))]
    return _soldier("Archer", build, mesh, stance, attacks)


def staff():
    build = Build(width=0.95)
    robe = torso(
        build,
        [(0, 0.1), (0.47, 0.04), (0.43, 0.14), (0.28, 0.52), (0.29, 0.6), (0.32, 0.82), (0.14, 0.96)],
        ["side_dark", "white", "side", "trim", "side", "white"],
    )
    hat = shell([(0.39, 0.12), (0.36, 0.23), (0.22, 0.33)], 8, ["trim", "side"])
    hat += limb(
        [(0, 0.28, 0), (0, 0.66, -0.02), (0, 0.82, -0.2)],
        [(0.27, 0.25), (0.3, 0.22), (0.22, 0.03)],
        4,
        ["helm", "side_dark"],
        (False, True),
    ).flat()
    hat += polygon(oval(0.09, 0.12, 4, (0, 0.48)), "white").move(z=0.185)
    beard = limb(
        [(0, -0.13, 0.28), (0, -0.3, 0.33), (0, -0.62, 0.36)], [(0.12, 0.07), (0.2, 0.1), 0], 4, "white", (True, False)
    )
    hat += (
        polygon([(0.1, 0.3, -0.3), (0.62, 0.3, -0.2), (0.64, 0.44, -0.1), (0.1, 0.38, -0.18)], "side_dark")
        .two_faced()
        .both_sides()
    )
    head = _head(-0.02, "brow_grey")
    mesh = merge(
        [
            robe,
            arms(build, "white", flare=2.0),
            on_head(build, head + beard + hat.rotate(x=-8), crest(0.74, -0.16, 0.55)),
            in_hand(build, "r", weapons.orb_staff()),
        ]
    )
    stance = {"right": (0.52, 0.66, 0.24), "right_aim": (6, 0, -10), "left": (-0.32, 0.62, 0.26)}
    attacks = [moves.cast(stance, *style) for style in ((0, 0), (0.3, 0), (0, 40), (0.2, 40))] + [moves.thrust(stance)]
    return _soldier("Staff", build, mesh, stance, attacks, {"right_aim": (20, 0, -8)})


def sword():
    build = Build()
    helmet = _helmet([(0.405, 0.12), (0.395, 0.2), (0.27, 0.39), (0, 0.5)], ["side", "steel", "steel"])
    shout = fine(polygon([(-0.07, -0.125), (0.07, -0.125), (0.05, -0.18), (-0.05, -0.18)], "lip").move(z=FACE_Z))
    mesh = merge(
        [
            _armoured(build),
            _pauldrons(build),
            cape(build, folds=1),
            in_hand(build, "r", weapons.great_sword()),
            on_head(build, _head(0.045) + shout + helmet, crest(0.47, -0.07, 1.15)),
        ]
    )
    stance = {"right": (0.34, 0.7, 0.3), "right_aim": (26, 84, 0), "grip": (1, -0.19), "torso": (2, 22, 0)}
    attacks = [move(stance) for move in (moves.chop, moves.sweep, moves.thrust, moves.uppercut, moves.leap_chop)]
    return _soldier("Sword", build, mesh, stance, attacks)


def cavalry():
    build = Build(width=0.92, head=0.92, mounted=True)
    helmet = _helmet([(0.405, 0.12), (0.395, 0.2), (0.22, 0.38), (0, 0.6)], ["trim", "helm", "white"])
    rider = merge(
        [
            _armoured(build),
            in_hand(build, "r", weapons.lance()),
            on_head(build, _head() + _mouth() + helmet, crest(0.53, -0.08, 0.85)),
        ]
    )
    stance = moves.ASTRIDE | {"right": (0.5, 0.66, 0.14), "right_aim": (16, 0, -6), "left": (-0.22, 0.6, 0.34)}
    attacks = [moves.lance(stance, *style) for style in ((14, 0, 0), (4, 0, 0), (32, 8, 0), (8, 0, 70), (10, 20, 0))]
    return _soldier("Cavalry", build, mounted(rider), stance, attacks, {"right_aim": (72, -3, 0)})


def all_soldiers():
    return [shield(), archer(), staff(), sword(), cavalry()]
