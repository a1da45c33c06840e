"""What the generals wear."""

import numpy as np
from meshkit import cone, extrude, lathe, merge, polygon

from ..body import arms, cape, legs, limb, on_shoulders, on_torso, oval, shell, symmetric, torso
from ..palette import by_side


def boss(radius, face, rim="trim", sides=8):
    """A domed disc that faces +z."""
    return shell([(radius, 0), (radius * 0.74, radius * 0.26), (0, radius * 0.42)], sides, [rim, face]).rotate(90)


def around(count, piece, start=0.0):
    return merge(piece.rotate(y=start + 360 * index / count) for index in range(count))


def alternate(mesh, cell, other, columns):
    """Repaints every second column of a lathe's `cell` triangles, staggered row by row like lamellae."""
    column = np.floor(np.arctan2(mesh.centres[:, 0], mesh.centres[:, 2]) / (2 * np.pi) * columns + 0.5)
    _, row = np.unique(np.round(mesh.points[..., 1].min(axis=1), 3), return_inverse=True)
    return mesh.paint(other, (mesh.cells == cell) & ((column + row) % 2 == 0))


def on_chest(build, thing, y, z=0.335):
    return thing.move(0, y, z * 0.82 * build.width).bind("chest" if y > 0.6 else "hips")


def scarf(build, paint="side"):
    knot = polygon([(0, 0), (0.06, -0.17), (0.15, -0.11)], paint).both_sides().rotate(x=-20)
    return torso(build, [(0.25, 0.85), (0.3, 0.9), (0.2, 0.98)], paint) + on_chest(build, knot.scale(0.75), 0.9, 0.37)


def apron(build, paint="side", border="trim"):
    outline = np.array(symmetric([(0.11, 0), (0.14, -0.28), (0, -0.37)]))
    cloth = polygon(outline, border) + polygon(outline * (0.72, 0.88), paint).move(z=0.008)
    return on_chest(build, cloth.rotate(x=-20), 0.52, 0.33)


def pauldrons(build, size=1.0, spike=False):
    guard = shell([(0.22, -0.07), (0.205, -0.02), (0.15, 0.09), (0, 0.14)], 8, ["trim", "side", "armour"])
    if spike:
        guard += cone(0.06, 0.2, 4, "trim", base=False).smooth().move(y=0.11)
    return on_shoulders(build, guard.scale(size))


def cuirass(build, sleeves="accent", trousers="accent", girth=1.0):
    """Lamellar coat with a heart mirror, a buckled belt, scarf and apron."""
    profile = [(0.43, 0.24), (0.41, 0.29), (0.37, 0.39), (0.3, 0.5), (0.315, 0.59), (0.35, 0.76), (0.27, 0.9)]
    coat = torso(build, profile, ["trim", "armour", "armour", "leather", "armour_dark", "armour"])
    skirt = coat.centres[:, 1] < 0.5
    coat = coat.keep(~skirt) + alternate(coat.keep(skirt), "armour", "armour_dark", build.sides)
    return merge(
        [
            coat,
            scarf(build),
            apron(build),
            on_chest(build, boss(0.1, "edge"), 0.7),
            on_chest(build, boss(0.075, "trim", sides=5), 0.54, 0.33),
            arms(build, sleeves, "trim", girth=girth),
            legs(build, trousers, cuff="trim"),
        ]
    )


def robe(build, cloth, hem, collar, flare=1.9, sash="side"):
    """Floor-length, with a collar that crosses to the wearer's right."""
    profile = [(0, 0.1), (0.47, 0.04), (0.44, 0.13), (0.28, 0.5), (0.29, 0.62), (0.32, 0.8), (0.16, 0.96)]
    gown = torso(build, profile, [hem, hem, cloth, sash, cloth, cloth])
    lapels = limb([(-0.19, 0.92, 0.18), (-0.04, 0.8, 0.335), (0.13, 0.62, 0.29)], (0.06, 0.035), 4, collar)
    lapels += limb([(0.19, 0.92, 0.18), (0.01, 0.78, 0.33)], (0.06, 0.035), 4, collar)
    return gown + on_torso(build, lapels) + arms(build, cloth, hem, flare)


def tongues(build, count, low, high, paint, start=0.0):
    """Pointed panels laid on a robe's skirt: flames if they rise, petals if they hang."""
    at = lambda x, y: (x, y, np.interp(y, (0.04, 0.5), (0.475, 0.3)))
    middle = low + (high - low) * 0.4
    panel = polygon(
        [at(0.05, low), at(0.12, middle), at(0, high), at(-0.12, middle), at(-0.05, low)][:: 1 if high > low else -1],
        paint,
    )
    return on_torso(build, around(count, panel, start))


def mantle(build, length=0.74, spread=0.48, hem="trim"):
    """A general's cape, with his side's device: a ring for the player, a lozenge for the enemy."""
    ring = polygon(oval(0.115, 0.115), "white") + polygon(oval(0.055, 0.055), "side_dark").move(z=0.008)
    lozenge = polygon(oval(0.13, 0.15, 4), "ink") + polygon(oval(0.06, 0.07, 4), "brass").move(z=0.008)
    device = by_side(ring, lozenge).rotate(-17, 180).move(0, 0.58, -0.4 * build.width - 0.04).bind("cape")
    return cape(build, length, spread, hem) + device


def helmet(dome=((0.3, 0.36), (0.12, 0.46), (0, 0.48)), flap="side"):
    """A riveted bowl with a flaring neck guard."""
    bowl = shell([(0.405, 0.125), (0.4, 0.2), *dome], 12, ["trim"] + ["armour"] * len(dome)).rotate(x=-10)
    guard = shell([(0.51, -0.25), (0.49, -0.19), (0.39, 0.11)], 6, ["trim", flap], (72, 288))
    return bowl + guard + shell([(0.49, -0.25), (0.385, 0.11)], 6, "side_dark", (72, 288)).flip()


def brow_plate(right_half, jewel="side", paint="trim"):
    plate = extrude(symmetric(right_half), 0.03, paint) + lathe(
        [(0.05, 0), (0, 0.05)], 6, jewel, (False, False)
    ).smooth().rotate(90).move(0, 0.07, 0.015)
    return (
        plate.warp(lambda points: points - np.outer(np.abs(points[:, 0]), (0, 0, 0.3)))
        .rotate(x=-12)
        .move(0, 0.19, 0.39)
    )


def wings(outline, paint="trim"):
    """Ornaments at the temples, swept back."""
    return polygon(outline, paint).two_faced().rotate(y=32).move(0.37, 0.12, 0.12).both_sides()
