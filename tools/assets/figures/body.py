"""Bodies and clothes. Head gear is modelled about the middle of a head of radius 0.36, weapons about their grip."""

import numpy as np
from meshkit import detail, extrude, lathe, loft, merge, near_or_far, polygon, prism, sphere, tube

from .palette import by_side
from .rig import ARM_BONE, HEAD_CENTRE, NECK, SIGNS, WAIST

TORSO_DEPTH = 0.82


def oval(width, height, corners=8, at=(0, 0)):
    corners = detail.sides(corners)
    angles = np.arange(corners) * 2 * np.pi / corners
    return np.column_stack([np.sin(angles) * width, np.cos(angles) * height]) + at


def symmetric(right_half):
    """A whole outline from its right half."""
    return [*right_half, *((-x, y) for x, y in reversed(right_half) if x)]


def sheet(outline, paint):
    """A flat thing seen from both sides, standing in the plane x = 0 with the outline's x along +z."""
    return polygon(outline, paint).two_faced().rotate(y=-90)


def shell(profile, sides, paint, arc=None):
    """A smooth lathe without lids."""
    return lathe(profile, sides, paint, (False, False), arc).smooth(75)


def limb(path, radii, sides, paint, caps=(False, False), across=(1, 0, 0)):
    return tube(path, radii, sides, paint, caps, across).smooth(125 if any(caps) else 180)


def ball(radius, paint, sides=6, bands=4):
    return sphere(radius, sides, bands, paint).smooth()


def on_head(build, gear, plume=None):
    """Puts head gear in place; `plume` is the part of it that nods."""
    worn = gear.bind("head") + plume.bind("plume") if plume else gear.bind("head")
    return worn.move(*HEAD_CENTRE - NECK).scale(build.head).move(*NECK)


def in_hand(build, hand, thing):
    return thing.bind(f"hand_{hand}", lambda _: thing.joints.ravel() == "").move(*build.wrist(hand))


def on_torso(build, mesh):
    """Fits something round to the body: what is above the waist follows the chest, the rest the hips."""
    fitted = mesh.scale(build.width, 1, TORSO_DEPTH * build.width)
    return fitted.bind("hips").bind("chest", lambda points: points[:, 1] > WAIST[1] + 0.1)


def torso(build, profile, paints):
    return on_torso(build, shell(profile, build.sides, paints))


def legs(build, trousers, boots="boot", cuff=None):
    parts = []
    for side in SIGNS:
        if build.elbows:
            leg = limb(
                [(0, 0.08, 0), (0, 0.19, 0), (0, 0.23, 0), (0, 0.48, 0)],
                [0.09, 0.115, 0.105, 0.13],
                6,
                [boots, cuff or boots, trousers],
            )
            leg += limb(
                [(0, 0.06, -0.11), (0, 0.065, 0.12), (0, 0.14, 0.25)],
                [(0.1, 0.07), (0.11, 0.075), 0],
                6,
                boots,
                (True, False),
            )
        else:
            leg = limb([(0, 0.1, 0), (0, 0.45, 0)], [0.1, 0.14], 4, trousers)
            boot = prism((0.19, 0.3), (0.15, 0.15), 0.15, boots, lean=(0, -0.05), caps=(True, False))
            # Far off the boot is only the foot of the leg, and the leg one tube from the ground.
            far = limb([(0, 0, 0.04), (0, 0.15, 0), (0, 0.45, 0)], [(0.1, 0.14), 0.09, 0.14], 4, [boots, trousers])
            leg = near_or_far(leg + boot.move(z=0.05).smooth(), far)
        leg = leg.scale(build.width**0.6, 1, 1).move(*build.foot(side))
        parts.append(leg.bind(f"foot_{side}").bind("hips", lambda points: points[:, 1] > 0.35))
    return merge(parts)


def arms(build, sleeve, cuff=None, flare=1.0, girth=1.0):
    """`flare` widens the cuff into a scholar's sleeve."""
    parts = []
    for side in SIGNS:
        if build.elbows:
            heights = [0.07, 0, -ARM_BONE, -0.25, 0.06 - 2 * ARM_BONE]
            radii = np.array([0, 0.115, 0.095 * flare**0.5, 0.105 * flare**0.8, 0.085 * flare])
            arm = limb(
                [(0, y, 0) for y in heights],
                radii * girth,
                6,
                [sleeve, sleeve, sleeve, cuff or sleeve],
                (False, flare > 1),
            )
            fist = ball(0.098, "skin")
        else:
            hand = 0.04 - 2 * ARM_BONE
            arm = limb([(0, 0.05, 0), (0, hand, 0)], [0.12, 0.1 * flare], 4, sleeve)
            fist = ball(0.125, "skin", 4, 2)
            # Far off the fist is the arm's end come to a point.
            far = limb([(0, 0.05, 0), (0, hand, 0), (0, hand - 0.16, 0)], [0.12, 0.12 * flare, 0], 4, [sleeve, "skin"])
            arm, fist = near_or_far((arm, fist), (far, fist.keep(slice(0, 0))))
        arm = (arm + fist.scale(girth).move(y=-2 * ARM_BONE)).bind(f"arm_{side}")
        parts.append(arm.bind(f"wrist_{side}", lambda points: points[:, 1] < -0.22).move(*build.shoulder(side)))
    return merge(parts)


def on_shoulders(build, guard):
    """A shoulder guard, modelled about the right shoulder joint, on both sides."""
    return guard.rotate(z=-28).move(*build.shoulder("r") + (0.02, 0.01, 0)).both_sides().bind("chest")


def cape(build, length=0.6, spread=0.42, hem=None, folds=2):
    """In the side's colour; the player's ends in a point and the enemy's in a swallowtail."""
    across = np.linspace(-1, 1, 2 * folds + 1)
    pleats = 0.035 * np.cos(across * np.pi * folds)

    def row(half_width, y, z, ripple=1.0):
        return np.column_stack(
            [
                -across * half_width * build.width,
                y + 0 * across,
                (z + 0.13 * across**2) * build.width - pleats * ripple,
            ]
        )

    def cloth(rows, paints):
        outside = loft(rows, paints, closed=False).smooth()
        return outside + outside.flip().paint("side_dark")

    top, middle = row(0.22, 0.95, -0.235, 0), row(spread * 0.8, 0.76, -0.37, 0.3)
    low = 0.94 - length
    if hem:
        edge = row(spread, low + 0.1, -0.44)
        tails = [
            cloth([row(spread * 1.04, low + drop, -0.46), edge], hem)
            for drop in (0.03 * across**2, 0.06 - 0.2 * (np.arange(len(across)) % 2 == 0))
        ]
        mesh = cloth([edge, middle, top], "side") + by_side(*tails)
    else:
        mesh = by_side(
            *(
                cloth([row(spread, low + 0.16 * drop, -0.48), top], "side")
                for drop in (np.abs(across), 1 - np.abs(across))
            )
        )
    return mesh.bind("cape").bind("chest", lambda points: points[:, 1] > 0.9)


def crest(y, z=0.0, size=1.0):
    """The player's soldiers wear one sweeping plume, the enemy's a pair of horns."""
    plume = limb(
        [(0, -0.04, 0.04), (0, 0.2, -0.04), (0, 0.2, -0.42)], [0.03, (0.1, 0.13), 0], 4, ["side_light", "side"]
    )
    horn = limb(
        [(0.02, -0.05, 0), (0.19, 0.08, 0), (0.23, 0.36, 0)],
        [0.05, 0.085, 0],
        3,
        ["side_dark", "side_light"],
        across=(0, 0, 1),
    )
    return by_side(plume, horn.both_sides()).scale(size).move(0, y, z)


def pennant(length, height, border=None):
    """Flies towards -z from the y axis: a long triangle for the player, a swallowtail for the enemy."""
    flags = []
    for outline in ([(0, 0), (-1, 0.4), (0, 1)], [(0, 0), (-1, 0), (-0.62, 0.5), (-1, 1), (0, 1)]):
        outline = np.array(outline) * (length, height)
        if border:
            inner = (outline - (-0.12 * length, height / 2)) * 0.76 + (-0.1 * length, height / 2)
            flags.append(
                sheet(outline, border)
                + extrude(inner, 0.02, "side").rotate(y=-90).keep(lambda m: abs(m.face_normals[:, 0]) > 0.9)
            )
        else:
            flags.append(sheet(outline, "side"))
    return by_side(*flags)
