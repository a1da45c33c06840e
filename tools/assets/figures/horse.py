"""A stocky toy pony, plain for troopers and finer for a general."""

from meshkit import merge, near_or_far, polygon

from .body import limb, oval, sheet
from .rig import HORSE_JOINTS, SADDLE


def _leg(name, fine):
    x, y, z = HORSE_JOINTS[name]
    if fine:
        path = [(x, 0, z + 0.02), (x, 0.09, z), (x, 0.28, z - 0.02), (x, y + 0.1, z)]
        return limb(path, [0.115, 0.09, 0.075, 0.15], 6, ["brass", "horse", "horse"], (True, False)).bind(name)
    return limb([(x, 0, z), (x, 0.12, z), (x, y + 0.08, z)], [0.13, 0.09, 0.15], 4, ["mane", "horse"]).bind(name)


def _head(sides, fine):
    neck = limb([(0, 0.7, 0.26), (0, 1.22, 0.54)], [(0.22, 0.26), (0.15, 0.17)], sides, "horse")
    path = [(0, 1.3, 0.4), (0, 1.24, 0.58), (0, 1.09, 0.82), (0, 1.02, 0.95)]
    radii, paints = [0, 0.215, 0.15, 0.13], ["horse", "horse", "muzzle"]
    # Far off the head tapers straight to the muzzle.
    path, radii, paints = near_or_far((path, radii, paints), (path[:2] + path[3:], radii[:2] + radii[3:], paints[1:]))
    skull = limb(path, radii, sides, paints, (False, True))
    skull = skull.paint("helm", lambda mesh: (mesh.face_normals[:, 1] > 0.7) & (mesh.cells == "horse"))
    ear = limb([(0.11, 1.33, 0.5), (0.15, 1.58, 0.47)], [0.08, 0], 3, "horse")
    eye = polygon(oval(0.04, 0.05, 8 if fine else 4), "ink").rotate(-14, 74).move(0.203, 1.25, 0.66)
    mane = sheet([(0.56, 1.4), (0.36, 1.46), (0.2, 1.05), (0.4, 1.05)], "mane")
    if fine:
        mane = merge(
            limb([(0, y, z), (0, y + 0.06, z - 0.12), (0, y - 0.04, z - 0.26)], [0.05, 0.085, 0], 4, "mane")
            for y, z in ((1.38, 0.56), (1.2, 0.42))
        )
        mane += limb([(0, 1.38, 0.6), (0, 1.58, 0.62), (0, 1.76, 0.52)], [0.02, 0.08, 0], 5, "side")
        mane += limb([(0, 1.115, 0.78), (0, 1.09, 0.83)], [0.175, 0.165], sides, "side")
        mane += limb([(0, 0.8, 0.54), (0, 0.62, 0.6), (0, 0.46, 0.6)], [0.02, 0.09, 0], 5, "side")
    return (neck + skull + (ear + eye).both_sides() + mane).bind("neck")


def mounted(rider, fine=False):
    """The rider in the saddle of a horse that wears the side's colour."""
    sides = 8 if fine else 6
    path = [(0, 0.72, -0.68), (0, 0.69, -0.5), (0, 0.68, -0.4), (0, 0.68, 0.2), (0, 0.68, 0.34), (0, 0.72, 0.54)]
    barrel = limb(path, [0, 0.28, 0.33, 0.33, 0.28, 0], sides, ["horse", "trim", "side", "trim", "horse"])
    barrel = barrel.paint("horse", lambda mesh: mesh.face_normals[:, 1] < -0.7)
    tail = limb([(0, 0.84, -0.55), (0, 0.82, -0.78), (0, 0.34, -0.84)], [0.04, 0.12, 0], 6 if fine else 3, "mane")
    legs = merge(_leg(name, fine) for name in HORSE_JOINTS if "leg" in name)
    return barrel.bind("horse") + tail.bind("tail") + legs + _head(sides, fine) + rider.move(*SADDLE)
