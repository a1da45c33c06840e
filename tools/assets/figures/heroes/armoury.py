"""The generals' weapons, held as in weapons.py."""

import numpy as np
from meshkit import cone, extrude, lathe, loft, merge, polygon

from ..body import ball, limb, oval, sheet, shell, symmetric
from .costume import around, boss
from ..palette import by_side
from ..weapons import blade, bow, shaft, spearhead


def _tassel(y, z=0.0, size=1.0):
    return (
        limb([(0, 0, 0), (0, -0.12, -0.05), (0, -0.34, -0.08)], [0.02, 0.075, 0], 5, "side").scale(size).move(0, y, z)
    )


def glaive():
    steel = blade(
        [(0.86, -0.05, 0.09), (1.1, -0.07, 0.22), (1.42, -0.1, 0.26), (1.68, -0.17, 0.12), (1.9, -0.3, -0.3)], 0.04
    )
    socket = shell(
        [(0.04, 0.68), (0.11, 0.78), (0.07, 0.85), (0.13, 0.96), (0, 0.92)], 6, ["trim", "armour", "trim", "trim"]
    )
    barb = sheet([(-0.06, 1.14), (-0.26, 1.36), (-0.08, 1.32)], "trim")
    butt = lathe([(0, -0.7), (0.07, -0.56), (0, -0.5)], 4, "trim").smooth()
    return shaft(-0.55, 0.75, 0.04, "armour_dark", 5) + steel + socket + barb + butt + _tassel(0.76, -0.1, 1.2)


def swallow_bow():
    feather = sheet([(0, 0), (0.1, 0.1), (0.12, 0.36), (-0.02, 0.14)], "white")
    wing = merge(
        feather.scale(size).rotate(x=tilt).move(0, y, 0.06)
        for y, tilt, size in ((0.1, 32, 0.8), (0.2, 12, 1.0), (0.32, -10, 1.15))
    )
    return bow(0.68, ("armour", "ink"), 5, 0.045) + wing + wing.scale(1, -1, 1)


def moon_bow():
    horn = sheet([(0.04, 0.08), (0.2, 0.22), (0.24, 0.46), (0.13, 0.7), (0.14, 0.42), (0.06, 0.3)], "edge")
    return (
        bow(0.92, ("armour", "trim"), 5, 0.055) + horn + horn.scale(1, -1, 1) + ball(0.075, "glow", 4, 2).move(z=0.15)
    )


def axe():
    inner = [
        (0.02, 0.5),
        (0.16, 0.46),
        (0.26, 0.3),
        (0.34, 0.58),
        (0.28, 0.88),
        (0.16, 0.72),
        (0.02, 0.68),
        (-0.18, 0.59),
    ]
    edge = [(0.26, 0.3), (0.29, 0.2), (0.42, 0.38), (0.46, 0.59), (0.43, 0.8), (0.31, 0.98), (0.28, 0.88), (0.34, 0.58)]
    head = extrude(inner, 0.07, "steel").rotate(y=-90) + sheet(edge, "edge")
    return shaft(-0.2, 0.76, 0.045, "leather", 5) + head + cone(0.06, 0.14, 4, "trim").move(y=0.76)


def gourd_staff():
    stick = limb(
        [(0, -0.62, 0), (0.02, 0.3, 0), (-0.02, 0.9, 0), (0.06, 1.2, 0), (0.26, 1.26, 0), (0.38, 1.12, 0)],
        [0.03, 0.035, 0.04, 0.05, 0.04, 0.02],
        4,
        "wood",
    )
    profile = [(0, 0), (0.14, 0.04), (0.18, 0.16), (0.08, 0.29), (0.08, 0.32), (0.115, 0.39), (0.04, 0.49), (0, 0.58)]
    gourd = shell(profile, 8, ["brass", "brass", "brass", "side", "brass", "brass", "leaf"]).move(0.36, 0.58)
    leaf = polygon([(0, 0), (0.09, 0.1), (0.02, 0.28), (-0.07, 0.12)], "leaf").two_faced()
    return stick + gourd + merge(leaf.rotate(z=lean).move(0.05, 1.2) for lean in (-15, 50))


def feather_fan():
    feather = polygon([(0, 0.1), (0.085, 0.5), (0, 0.5)], "white") + polygon(
        [(0, 0.1), (0, 0.5), (-0.085, 0.5)], "grey"
    )
    feather += polygon([(0.085, 0.5), (0.06, 0.64), (0, 0.74), (-0.06, 0.64), (-0.085, 0.5)], "accent")
    fan = merge(
        feather.two_faced().scale(1.1 - abs(lean) / 170).rotate(z=lean).move(0, 0.05, 0.03 - abs(lean) / 900)
        for lean in np.linspace(-42, 42, 7)
    )
    return shaft(-0.14, 0.2, 0.035, "ink") + fan + ball(0.085, "trim", 6, 3).move(y=0.2)


def beast_shield():
    outline = np.array(symmetric([(0, 0.62), (0.26, 0.56), (0.46, 0.64), (0.4, 0.1), (0.44, -0.3), (0, -0.56)]))
    plate = (
        extrude(outline, 0.08, "armour", "trim")
        + polygon(outline * 0.84, "side").move(z=0.05)
        + polygon(outline * 0.84, "side").flip().move(z=-0.05)
    )
    features = [
        ([(0.02, 0.24), (0.3, 0.34), (0.34, 0.5), (0.2, 0.42), (0.02, 0.35)], "trim"),
        ([(0.06, 0.18), (0.14, 0.09), (0.26, 0.13), (0.3, 0.28)], "white"),
        ([(0, -0.08), (0.3, -0.03), (0.24, -0.26), (0, -0.34)], "ink"),
    ]
    details = [
        (oval(0.04, 0.05, 6, (0.17, 0.17)), "ink"),
        ([(0.14, -0.06), (0.26, -0.04), (0.18, -0.25)], "white"),
        ([(0.02, -0.33), (0.12, -0.3), (0.07, -0.17)], "white"),
    ]
    half = merge(polygon(*feature).move(z=0.06) for feature in features) + merge(
        polygon(*detail).move(z=0.07) for detail in details
    )
    return (plate + half.both_sides() + boss(0.1, "trim", sides=5).move(0, 0.03, 0.06)).move(z=0.17)


def mace():
    head = lathe(
        [(0.05, 0.34), (0.15, 0.42), (0.18, 0.84), (0, 0.98)], 6, ["trim", "armour_dark", "trim"], (False, False)
    )
    spike = cone(0.06, 0.14, 3, "edge", base=False).smooth().rotate(90).move(z=0.13)
    return shaft(-0.18, 0.4, 0.05, "leather", 5) + head + merge(around(6, spike).move(y=y) for y in (0.53, 0.75))


def cog_shield():
    face = shell(
        [(0.42, 0), (0.35, 0.05), (0.2, 0.1), (0.12, 0.11), (0, 0.2)], 10, ["armour_dark", "side", "cloth", "trim"]
    )
    tooth = polygon([(-0.085, 0.38), (0.085, 0.38), (0.055, 0.51), (-0.055, 0.51)], "trim").two_faced().rotate(90)
    return (
        (face + cone(0.42, 0.02, 10, "side_dark", base=False).smooth().flip() + around(10, tooth))
        .rotate(90)
        .move(z=0.13)
    )


def tally():
    outline = np.array(symmetric([(0.08, 0.12), (0.15, 0.66), (0.2, 0.72), (0, 0.94)]))
    script = merge(
        polygon([(-width, y), (width, y + 0.015), (width, y + 0.05), (-width, y + 0.035)], "lip")
        for y, width in ((0.62, 0.08), (0.52, 0.05), (0.42, 0.07), (0.32, 0.04))
    )
    face = (polygon((outline - (0, 0.55)) * 0.76 + (0, 0.55), "cloth") + script.move(z=0.008)).move(z=0.035)
    return (
        extrude(outline, 0.05, "trim")
        + face
        + face.rotate(y=180)
        + shaft(-0.14, 0.14, 0.04, "ink")
        + _tassel(-0.12, size=0.7)
    )


def melon_hammer():
    melon = ball(0.25, "accent", 10, 5)
    ribs = np.floor(np.arctan2(melon.centres[:, 0], melon.centres[:, 2]) / (2 * np.pi) * 10 + 0.5) % 2 == 0
    melon = melon.paint("rib", ribs).scale(1, 0.9, 1).move(y=0.62)
    return shaft(-0.18, 0.45, 0.045, "armour_dark", 5) + melon + cone(0.07, 0.16, 4, "steel", base=False).move(y=0.82)


def war_banner():
    """A spear whose flag flies towards -z: tapering for the player, forked for the enemy."""
    along = np.linspace(0, 1, 5)

    def flag(edges, ends):
        rows = [
            np.column_stack([0.07 * np.sin(along * 6.5), np.interp(along, (0, 1), heights), -along * end])
            for heights, end in zip(edges, ends)
        ]
        return loft(rows, ["trim", "side", "side", "trim"], closed=False).smooth().two_faced()

    heights = (0, 0.08, 0.42, 0.76, 0.84)
    cloth = by_side(
        flag([(y, 0.2 + y * 0.6) for y in heights], (0.95, 1, 1.2, 1, 0.95)),
        flag([(y, y) for y in heights], (1.2, 1.15, 0.82, 1.15, 1.2)),
    )
    device = by_side(
        polygon(oval(0.18, 0.18), "white") + polygon(oval(0.085, 0.085), "side_dark").move(z=0.01),
        polygon(oval(0.19, 0.22, 4), "ink") + polygon(oval(0.09, 0.1, 4), "brass").move(z=0.01),
    )
    device = device.move(z=0.08).rotate(y=90).move(0, 0.43, -0.44).both_sides()
    return (
        shaft(-0.7, 1.75, 0.04, "leather", 5)
        + (cloth + device).rotate(y=-70).move(y=0.78)
        + spearhead(1.72, 0.5, 0.12)
        + _tassel(1.76, size=0.7)
    )
