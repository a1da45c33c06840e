"""Plants, stones and landforms. Each stands on the origin and takes a random generator first."""

import numpy as np
from meshkit import Mesh, cone, cylinder, lathe, merge, rgba, sphere, tube

from .canvas import smoothstep

BARK = "#7a5236"
SNOW = "#f6fbff"


def rough(rng, mesh, amount):
    """Pushes the corners about; corners that coincide stay together."""
    waves, phase = rng.uniform(-9, 9, (3, 3)), rng.uniform(0, 6, 3)
    return mesh.warp(lambda points: points + np.sin(points @ waves + phase) * amount)


def graded(mesh, low, high):
    """Shades from one colour at the foot to another at the top."""
    bottom, top = mesh.points[..., 1].min(), mesh.points[..., 1].max()
    return mesh.recolour(lambda p, n, c: rgba(low) + (rgba(high) - rgba(low)) * smoothstep(bottom, top, p[:, 1:2]))


def capped(mesh, colour, level=0.72):
    """Moss, grass or snow on whatever is level enough to hold it."""
    return mesh.paint(colour, lambda m: m.face_normals[:, 1] > level) if colour else mesh


def around(rng, count, radius):
    """(x, z, yaw) of places spread round a circle."""
    angles = (np.arange(count) + rng.uniform(-0.3, 0.3, count)) * 2 * np.pi / count
    return [(np.sin(angle) * radius, np.cos(angle) * radius, np.degrees(angle)) for angle in angles]


def blob(rng, radius, squash=0.8, sides=7, bands=4):
    return rough(rng, sphere(radius, sides, bands), radius * 0.1).scale(1, squash, 1).rotate(y=rng.uniform(0, 360))


def blade(length, width, lean, paint="#ffffff"):
    """A two-faced pointed leaf that leans towards +z."""
    return Mesh.of([((-width / 2, 0, 0), (width / 2, 0, 0), (0, length, 0))]).paint(paint).two_faced().rotate(x=lean)


def boulder(rng, colour="#a3a39a", cap=None):
    stone = rough(rng, lathe([(0.9, -0.2), (1, 0.35), (0.62, 0.85), (0, 1.0)], 6, colour, (False, False)), 0.15)
    # A pale crown and dark flanks keep its shape readable where the sun strikes every face.
    stone = stone.recolour(lambda p, n, c: c * np.column_stack([0.76 + 0.4 * n[:, 1] ** 2] * 3 + [np.ones(len(n))]))
    return capped(stone.scale(1, rng.uniform(0.7, 1.1), rng.uniform(0.7, 1)), cap, 0.85)


def outcrop(rng, colour="#a3a39a", cap=None):
    small = [boulder(rng, colour, cap).scale(rng.uniform(0.3, 0.55)).move(x, 0, z) for x, z, _ in around(rng, 2, 1.15)]
    return merge([boulder(rng, colour, cap), *small])


def bush(rng, low="#3c7d3a", high="#8cc84f", blooms=None):
    parts = [
        graded(blob(rng, size, sides=6, bands=3), low, high).move(x, size * 0.4, z)
        for size, (x, z, _) in zip((0.8, 0.6, 0.5), around(rng, 3, 0.5))
    ]
    if blooms:
        parts += [cone(0.14, 0.08, 5, blooms, False).move(x, 0.74, z) for x, z, _ in around(rng, 5, 0.6)]
    return merge(parts)


def grass(rng, low="#7cba4c", high="#e0f584", height=0.8):
    return merge(
        graded(blade(height * rng.uniform(0.7, 1.1), 0.24, rng.uniform(12, 34)), low, high).rotate(y=yaw).move(x, 0, z)
        for x, z, yaw in around(rng, 6, 0.12)
    )


def reeds(rng):
    heads = [
        tube(
            [(x, 0, z), (x * 2, 1.5, z * 2), (x * 2.1, 1.6, z * 2.1), (x * 2.5, 2.1, z * 2.5)],
            [0.03, 0.03, 0.11, 0.06],
            3,
            ["#8aa84a", "#7b4a2a", "#7b4a2a"],
            (False, False),
        )
        for x, z, _ in around(rng, 2, 0.2)
    ]
    return merge([grass(rng, "#4d7d3c", "#d0d873", 1.9), *heads])


def tree(rng, low="#35793c", high="#9bd254"):
    trunk = tube([(0, 0, 0), (0.15, 1.2, 0.05), (-0.05, 2.8, 0)], [0.42, 0.26, 0.2], 5, BARK, (False, False))
    crown = [blob(rng, 1.65).move(y=3.9)]
    crown += [
        blob(rng, rng.uniform(1.0, 1.3), sides=6).move(x, rng.uniform(2.6, 3.2), z) for x, z, _ in around(rng, 3, 1.3)
    ]
    return trunk + graded(merge(crown), low, high)


def distant_tree(rng, low="#35793c", high="#8cc656"):
    crown = [blob(rng, 1.7, 0.9, 6).move(y=2.5)] + [
        blob(rng, 1.35, 0.9, 6, 3).move(x, 1.2, z) for x, z, _ in around(rng, 3, 1.2)
    ]
    return graded(merge(crown).smooth(), low, high)


def willow(rng):
    trunk = tube([(0, 0, 0), (0.4, 1.6, 0), (0.1, 3.8, 0)], [0.5, 0.3, 0.22], 5, "#5e4a36", (False, False))
    fronds = [
        tube(
            [(x * 0.4, 4.7, z * 0.4), (x, 3.9, z), (x * 1.15, rng.uniform(0.8, 1.8), z * 1.15)],
            [0.4, 0.62, 0],
            4,
            caps=(False, False),
        )
        for x, z, _ in around(rng, 8, 1.8)
    ]
    return trunk + graded(merge([blob(rng, 1.5, 0.6, 6).move(y=4.6), *fronds]), "#4c8a48", "#bcd96a")


def fir(rng, low="#1f6a4c", high="#7cc468", snowy=False):
    parts = [cylinder(0.28, 1.2, 4, BARK, caps=(False, False))]
    for radius, y in ((1.9, 0.9), (1.5, 2.2), (1.05, 3.5)):
        tier = lathe(
            [(radius, 0), (radius * 0.74, 0.5), (0, 2.2)] if snowy else [(radius, 0), (0, 2.3)], 7, caps=(False, False)
        )
        tier = graded(tier, low, high)
        parts.append(
            (tier.paint(SNOW, lambda m: m.centres[:, 1] > 0.5) if snowy else tier)
            .smooth(60)
            .rotate(y=rng.uniform(0, 50))
            .move(y=y)
        )
    return merge(parts)


def mountain_pine(rng, low="#25644a", high="#6db35c"):
    """The crooked, flat-crowned pine of ink paintings."""
    trunk = tube(
        [(0, 0, 0), (0.6, 1.6, 0), (-0.3, 3.2, 0.2), (0.2, 4.8, 0)],
        [0.42, 0.3, 0.24, 0.14],
        5,
        "#7d4a34",
        (False, False),
    )
    pads = [(1.6, 2.5, 0.3, 1.35), (-1.3, 3.5, -0.4, 1.45), (0.7, 4.1, 1.0, 1.1), (0.1, 5.0, 0, 1.4)]
    return trunk + merge(graded(blob(rng, size, 0.36, 7, 3), low, high).move(x, y, z) for x, y, z, size in pads)


def bamboo(rng):
    parts = []
    for x, z, yaw in around(rng, 5, 0.65):
        height = rng.uniform(4.5, 6.5)
        stalk = [
            lathe(
                [(0.14, height * t) for t in (0, 0.36, 0.39, 1)], 3, ["#6fb344", "#e1eda0", "#96d056"], (False, False)
            )
        ]
        for step in range(9):
            leaf = Mesh.of(
                [
                    ((0, 0, 0), (-0.26, 0.22, 0.6), (0.26, 0.22, 0.6)),
                    ((-0.26, 0.22, 0.6), (0, 0.05, 1.6), (0.26, 0.22, 0.6)),
                ]
            )
            stalk.append(
                leaf.paint(("#5aa83f", "#8fd04f", "#b4e065")[step // 3])
                .rotate(y=step * 137)
                .move(y=height * (0.55 + step * 0.056))
            )
        parts.append(merge(stalk).rotate(x=rng.uniform(2, 9), y=yaw).move(x, 0, z))
    return merge(parts)


def dead_tree(rng, colour="#6b5644"):
    limbs = [
        tube([(0, y, 0), (x, y + 0.7, z), (x * 1.2, y + 1.8, z * 1.4)], [0.17, 0.11, 0], 3, colour, (False, False))
        for y, (x, z, _) in zip((1.0, 1.5, 2.0), around(rng, 3, 0.9))
    ]
    return merge(
        [tube([(0, 0, 0), (0.1, 1.8, 0), (-0.2, 3.6, 0.1)], [0.38, 0.2, 0], 5, colour, (False, False)), *limbs]
    )


def log(rng):
    trunk = cylinder(0.38, 2.6, 6, BARK)
    return capped(
        trunk.paint("#dcb77c", lambda m: np.abs(m.face_normals[:, 1]) > 0.9).move(y=-1.3).rotate(x=90), "#6fa845", 0.9
    ).move(y=0.3)


def stump(rng):
    wood = lathe(
        [(0.72, 0), (0.48, 0.25), (0.44, 0.7), (0.36, 0.7), (0, 0.7)],
        7,
        [BARK, BARK, "#b98a54", "#e6c48a"],
        (False, False),
    )
    return wood.scale(1, rng.uniform(0.8, 1.1), 1)


def toadstools(rng):
    one = lathe(
        [(0.1, 0), (0.08, 0.3), (0.34, 0.3), (0.22, 0.48), (0, 0.54)],
        6,
        ["#f3e6c8", "#f3e6c8", "#e8862e", "#f5b04a"],
        (False, False),
    )
    return merge(one.scale(size).move(x, 0, z) for size, (x, z, _) in zip((1.2, 0.8, 0.6), around(rng, 3, 0.35)))


def ice_shards(rng):
    shard = graded(lathe([(0.34, -0.2), (0.5, 1.5), (0, 2.3)], 5, caps=(False, False)), "#4fb4e8", "#e6fbff")
    return merge(
        [shard]
        + [
            shard.scale(rng.uniform(0.45, 0.75)).rotate(x=rng.uniform(18, 38), y=yaw).move(x, 0, z)
            for x, z, yaw in around(rng, 3, 0.45)
        ]
    )


def hill(rng, low, high):
    """A smooth mound of radius 1."""
    mound = lathe([(1, -0.02), (0.8, 0.12), (0.5, 0.27), (0.22, 0.34), (0, 0.35)], 10, caps=(False, False))
    return graded(rough(rng, mound, 0.02).scale(1, 1, rng.uniform(0.7, 1)).smooth(), low, high)


def dune(rng):
    """A crescent of sand with a sharp crest, 2 long."""
    t = np.linspace(-1, 1, 9)
    swell, bow = np.cos(t * np.pi / 2), 0.35 * t * t + 0.06 * np.sin(t * 5 + rng.uniform(0, 6))
    rows = [
        np.column_stack([t, swell**1.5 * height - 0.005, bow + swell * reach])
        for height, reach in ((0, -0.75), (0.16, -0.3), (0.3, 0), (0, 0.42))
    ]
    faces = [
        corners
        for a, b in zip(rows, rows[1:])
        for i in range(8)
        for corners in ((a[i], b[i], b[i + 1]), (a[i], b[i + 1], a[i + 1]))
    ]
    return graded(Mesh.of(faces).smooth(35), "#e2ae66", "#f2cc86")


def karst_peak(rng, mist="#9ccb94", green="#2a8478"):
    """A limestone tower of radius 1 that rises blue-green out of the mist, as painters show them."""
    profile = [(1.15, -0.1), (0.78, 0.35), (0.62, 0.95), (0.5, 1.4), (0.3, 1.72), (0, 1.85)]
    towers = [
        rough(rng, lathe(profile, 7, caps=(False, False)), 0.06)
        .scale(size, size * rng.uniform(0.85, 1.2), size)
        .move(x, 0, z)
        for size, (x, z, _) in zip((0.9, 0.6), around(rng, 2, 0.42))
    ]
    return merge(graded(tower.smooth(), mist, green) for tower in towers)


def mountain(rng, rock="#93aed6", cap=SNOW):
    """A pointed mountain of radius 1."""
    peak = rough(
        rng, lathe([(1.1, -0.1), (0.72, 0.35), (0.42, 0.8), (0.2, 1.05), (0, 1.4)], 7, rock, (False, False)), 0.075
    )
    return peak.paint(cap, peak.centres[:, 1] + rng.uniform(-0.25, 0.25, len(peak)) > 0.4)


def mesa(rng, strata, top):
    """A stepped tower of layered rock, radius 1 and height 2."""
    profile = [
        (1.15, -0.1),
        (0.95, 0.3),
        (0.93, 0.62),
        (0.9, 0.76),
        (0.92, 1.1),
        (0.76, 1.16),
        (0.74, 1.5),
        (0.76, 1.64),
        (0.7, 2.0),
    ]
    tower = lathe(profile, 7, [strata[band % len(strata)] for band in range(len(profile) - 1)], (False, True))
    phase = rng.uniform(0, 6, 2)

    def weathered(points):
        turn = np.arctan2(points[:, 0], points[:, 2])
        swell = 1 + 0.13 * np.sin(turn * 3 + phase[0]) + 0.07 * np.sin(turn * 5 + phase[1] + points[:, 1] * 2.5)
        return points * np.column_stack([swell, np.ones_like(swell), swell])

    return capped(tower.warp(weathered), top, 0.95).smooth(24)
