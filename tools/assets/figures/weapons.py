"""The soldiers' arms. A weapon points along +y from its grip, edge forwards; a shield or bow faces +z."""

import numpy as np
from meshkit import cone, fine, lathe, loft, merge, near_or_far, polygon

from .body import ball, limb, pennant, sheet, symmetric
from .rig import STRING_REST


def shaft(low, high, radius=0.04, paint="wood", sides=4):
    return limb([(0, low, 0), (0, high, 0)], radius, sides, paint)


def blade(stations, thickness=0.035, paints=("steel", "edge")):
    """A single-edged blade through (y, back z, edge z) stations, with a bright bevel."""
    rings = []
    for y, back, edge in stations:
        ridge, half = back + (edge - back) * 0.58, thickness * (edge != back)
        rings.append([(0, y, edge), (half, y, ridge), (0, y, back), (-half, y, ridge)])
    rings = np.array(rings)
    faces = [((0, 1), paints[1]), ((1, 2), paints[0]), ((2, 3), paints[0]), ((3, 0), paints[1])]
    return merge(loft(rings[:, pair], paint, closed=False).smooth() for pair, paint in faces)


def spearhead(y, length=0.4, width=0.11):
    return lathe([(0, y), (width, y + length * 0.3), (0, y + length)], 4, ["steel", "edge"]).smooth()


def sabre():
    guard = cone(0.13, 0.07, 4, "trim").smooth().move(y=0.08)
    return guard + blade([(0.1, -0.05, 0.06), (0.62, -0.09, 0.13), (0.84, -0.14, -0.14)])


def great_sword():
    guard = lathe([(0, 0.06), (0.2, 0.14), (0, 0.22)], 4, "trim").rotate(y=45).scale(0.6, 1, 1.2).smooth()
    ribbon = sheet([(0, -0.3), (-0.16, -0.58), (0.04, -0.62)], "side_light")
    steel = blade([(0.16, -0.08, 0.1), (1.05, -0.13, 0.25), (1.42, -0.2, -0.2)], 0.05)
    return shaft(-0.33, 0.1, 0.05, "leather") + guard + ribbon + steel


def tower_shield():
    outline = np.array(symmetric([(0, 0.72), (0.4, 0.5), (0.31, 0.04), (0.4, -0.5), (0, -0.56)]))

    def ring(scale, z):
        return np.column_stack([outline * scale, z - 0.3 * np.abs(outline[:, 0] * scale)])[::-1]

    def face(points, paint):
        return polygon(points[3:], paint) + polygon(points[[7, 0, 1, 2, 3]], paint)

    rim, field = ring(1, 0.17), ring(0.8, 0.22)
    boss = cone(0.19, 0.12, 4, "trim", base=False).rotate(y=45).rotate(90).scale(1, 1.4, 1).move(0, 0.05, 0.18)
    near = loft([rim, field], "trim", (False, False)).smooth().two_faced() + face(field, "side").two_faced()
    # Far off the bevelled rim is a flat one behind the field; from behind the field's back is in front of it.
    far = face(rim, "trim").two_faced() + face(field, "side") + face(field, "side").flip().move(z=-0.1)
    return near_or_far(near, far) + boss


def bow(reach=0.72, paints=("wood", "trim"), sides=3, thickness=0.06):
    """A recurve bow with its string and a nocked arrow."""
    path = [(0, 0, 0.02), (0, reach * 0.45, 0.06), (0, reach * 0.85, -0.19), (0, reach * 1.12, -0.08)]
    upper = limb(
        path, [thickness * 0.8, thickness * 1.15, thickness * 0.75, 0], sides, [paints[0], paints[0], paints[1]]
    )
    # The string is far thinner than a pixel on a distant archer.
    string = fine(limb([STRING_REST, (0, reach * 0.85, -0.2)], [0.018, 0], 3, "white")).bind(
        "string", lambda points: points[:, 1] < 0.1
    )
    arrow = limb([(0, 0, 0), (0, 0, 0.72)], [0, 0.035], 3, "cloth") + limb(
        [(0, 0, 0.7), (0, 0, 0.92)], [0.08, 0], 3, "edge"
    )
    half = upper + string
    return half + half.scale(1, -1, 1) + arrow.move(*STRING_REST).bind("arrow")


def quiver(paint="leather", feathers="white", sides=4):
    case = limb([(0, -0.3, 0), (0, 0.24, 0)], [0.1, 0.15], sides, paint, (False, True))
    feather = polygon([(0, 0.18), (0.07, 0.44), (0, 0.62), (-0.07, 0.44)], feathers).two_faced()
    # Far off the fan of three is one broad feather.
    fan = near_or_far(merge(feather.rotate(z=lean, y=lean * 2) for lean in (-15, 0, 15)), feather.scale(1.8, 1, 1))
    return (case + fan).rotate(x=-14, z=-42).move(0.1, 0.72, -0.36).bind("chest")


def orb_staff():
    crescent = polygon(symmetric([(0, 0.84), (0.25, 0.98), (0.27, 1.32), (0.17, 1.06), (0, 0.98)]), "trim").two_faced()
    orb = ball(0.17, "glow", 6, 3).paint("flame", lambda mesh: mesh.centres[:, 1] < -0.08)
    return shaft(-0.6, 0.9) + crescent + orb.move(y=1.19)


def lance():
    tassel = cone(0.12, 0.2, 4, "white", base=False).smooth().move(y=1.14)
    return (
        shaft(-0.6, 1.3, 0.045, sides=3)
        + tassel
        + spearhead(1.26, 0.5, 0.13)
        + pennant(0.55, 0.34).rotate(y=-55).move(y=0.8)
    )
