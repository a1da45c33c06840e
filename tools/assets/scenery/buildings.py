"""Things built by people. Each stands on the origin with its front towards -x, where the camera is."""

import numpy as np
from meshkit import box, cone, cylinder, lathe, loft, merge, polygon, prism, rgba, sphere, tube

from .stage import GLOW

AZURE, VERMILION, GOLD = "#2f7fd1", "#d2402e", "#f2c14e"
LACQUER, CLOTH, INK = "#b23527", "#f3e6c8", "#2b2118"
WOOD, DARK_WOOD, STONE, SLATE, THATCH = "#a9763f", "#6d472b", "#b4b0a6", "#4f6f80", "#c9a558"
OPEN = (False, False)


def block(depth, height, width, paint, x=0.0, y=0.0, z=0.0):
    """A box standing on (x, y, z), `depth` along x and `width` along z."""
    return prism((depth, width), (depth, width), height, paint, caps=(False, True)).move(x, y, z)


def post(radius, height, paint, x=0.0, y=0.0, z=0.0):
    return cylinder(radius, height, 4, paint, caps=OPEN).move(x, y, z)


def corners(depth, width):
    return [(x * depth / 2, z * width / 2) for x in (-1, 1) for z in (-1, 1)]


def roof(depth, width, height, tiles=SLATE, trim=GOLD):
    """A hipped roof that sags in the middle and turns up at the corners."""
    outline = np.array(
        [
            (1, 1),
            (1, 0.6),
            (1, -0.6),
            (1, -1),
            (0.6, -1),
            (-0.6, -1),
            (-1, -1),
            (-1, -0.6),
            (-1, 0.6),
            (-1, 1),
            (-0.6, 1),
            (0.6, 1),
        ]
    )
    tip = np.abs(outline).min(axis=1) == 1

    def ring(inset, y, lift):
        reach = np.array([depth, width]) / 2 - inset * min(depth, width) / 2
        return np.column_stack([outline[:, 0] * reach[0], y + tip * lift, outline[:, 1] * reach[1]])

    lift = height * 0.3
    rings = [ring(0, -0.14, lift), ring(0, 0, lift), ring(0.5, height * 0.36, lift * 0.2), ring(0.97, height, 0)]
    ridge = max(width - depth, 0) + 0.3
    horns = [cone(0.2, 0.7, 4, trim, False).move(0, height, z * ridge / 2) for z in (-1, 1)]
    return merge([loft(rings, [trim, tiles, tiles], OPEN), block(0.26, 0.28, ridge, trim, y=height - 0.08), *horns])


def hall(depth=4.0, width=6.0, height=2.4, tiles=SLATE, trim=CLOTH):
    """A plastered house with red pillars and lit windows."""
    parts = [block(depth + 0.7, 0.3, width + 0.7, STONE), block(depth, height, width, CLOTH, y=0.3)]
    bays = np.linspace(-width / 2, width / 2, int(width / 2) + 1)
    parts += [post(0.22, height, LACQUER, x * depth / 2, 0.3, z) for z in bays for x in (-1, 1)]
    parts += [
        block(depth + 0.08, height * 0.42, 0.9, "#ffcf70", y=height * 0.35, z=z).paint(GLOW)
        for z in (bays[1:] + bays[:-1]) / 2
    ]
    return merge(parts + [roof(depth + 1.9, width + 1.9, depth * 0.46, tiles, trim).move(y=height + 0.2)])


def pagoda(storeys=4, tiles=SLATE):
    parts, y = [block(5.2, 0.6, 5.2, STONE)], 0.6
    for size in np.linspace(3.6, 2.0, storeys):
        parts += [block(size, 2.0, size, LACQUER, y=y), roof(size + 2.2, size + 2.2, 1.4, tiles).move(y=y + 1.7)]
        parts += [block(*shape, INK, y=y + 0.4) for shape in ((size + 0.06, 0.9, 0.8), (0.8, 0.9, size + 0.06))]
        y += 2.2
    return merge(parts + [cone(0.25, 2.2, 4, GOLD, False).move(y=y + 0.6)])


def pavilion(tiles="#3e9b74"):
    pillars = [post(0.2, 2.4, LACQUER, x, 0.4, z) for x, z in corners(2.8, 2.8)]
    return merge([block(4, 0.4, 4, STONE), *pillars, roof(5, 5, 1.9, tiles).move(y=2.7)])


def archway(tiles=SLATE):
    """A ceremonial gate of three bays."""
    parts = [
        post(0.36, height, LACQUER, z=z) + block(1.1, 0.8, 1.1, STONE, z=z)
        for z, height in ((-5.2, 3.6), (-2.4, 5.2), (2.4, 5.2), (5.2, 3.6))
    ]
    parts += [
        block(0.4, 0.5, 11, "#2d7f86", y=3.0),
        block(0.4, 0.9, 5.4, LACQUER, y=4.1),
        block(0.5, 0.6, 1.8, GOLD, y=4.25),
    ]
    parts += [roof(1.9, 3.8, 0.8, tiles).move(0, 3.6, z) for z in (-4.2, 4.2)]
    return merge(parts + [roof(2.4, 7, 1.1, tiles).move(y=5.1)])


def wall(length, height=5.0, stone="#b9b2a4", walk="#cfc8b8"):
    """A battlemented wall along z."""
    footing = rgba(stone) * (0.78, 0.76, 0.76, 1)
    body = loft(
        [
            [(x * reach, y, z * length / 2) for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1))]
            for reach, y in ((2.1, 0), (2.0, 0.9), (1.65, height - 0.5), (1.8, height - 0.4), (1.8, height))
        ],
        [footing, stone, footing, stone],
        (False, True),
    )
    merlons = [block(0.5, 0.7, 0.95, stone, -1.55, height, z) for z in np.arange(-length / 2 + 0.8, length / 2, 1.6)]
    # A few stones picked out in another shade suggest the whole bond.
    stones = []
    for index, z in enumerate(np.arange(-length / 2 + 0.8, length / 2 - 0.7, 0.55)):
        y = 1.05 + index * 0.618 % 1 * (height - 2.1) // 0.5 * 0.5
        face = [
            (0.35 * (y + up - 0.9) / (height - 1.4) - 2.04, y + up, z + along)
            for up, along in ((0, -0.5), (0, 0.5), (0.42, 0.5), (0.42, -0.5))
        ]
        stones.append(polygon(face, rgba(stone) * ([(0.86, 1.1, 0.92)[index % 3]] * 3 + [1])))
    return merge([body.paint(walk, lambda m: m.face_normals[:, 1] > 0.95), *merlons, *stones])


def gatehouse(stone="#b9b2a4", tiles=SLATE):
    """A wall's gate, 14 wide, under a tower of two roofs."""
    turn = np.linspace(0, np.pi, 8)

    def arch(radius, x, paint):
        outline = [(radius, 0), *zip(np.cos(turn) * radius, 2.4 + np.sin(turn) * radius), (-radius, 0)]
        return polygon(outline, paint).rotate(y=-90).move(x=x)

    parts = [
        wall(14, 6.0, stone).scale(1.7, 1, 1),
        arch(2.6, -3.62, "#ddd6c4"),
        arch(2.1, -3.66, LACQUER),
        block(0.1, 4.4, 0.1, INK, -3.68),
    ]
    parts += [block(0.1, 0.18, 0.18, GOLD, -3.7, y, z) for y in (0.9, 1.8, 2.7) for z in (-1.5, -0.7, 0.7, 1.5)]
    parts += [hall(3.6, 10, 2.2, tiles, GOLD).move(0.4, 6, 0), hall(2.6, 6, 1.5, tiles, GOLD).move(0.4, 9.2, 0)]
    return merge(parts + [lantern().move(-2.2, 7.6, z) for z in (-5.4, -2, 2, 5.4)])


def banner(colour, height=5.5):
    """A swallow-edged war flag that streams towards -z."""
    reach = np.linspace(0, 1, 5)
    rows = [
        np.column_stack(
            [0.28 * np.sin(reach * 6) * reach, height - 0.3 - drop * (1 - 0.55 * reach) - 0.5 * reach, -reach * 2.4]
        )
        for drop in (2.1, 1.8, 0.3, 0)
    ]
    cloth = loft(rows, [GOLD, colour, colour], closed=False).two_faced()
    return merge([post(0.09, height, DARK_WOOD), cone(0.17, 0.6, 4, GOLD, False).move(y=height), cloth])


def tent(colour, cloth=CLOTH):
    body = lathe(
        [(2.1, 0), (2.0, 1.3), (2.3, 1.2), (2.2, 1.55), (0.9, 2.35), (0, 3.3)],
        8,
        [cloth, colour, colour, cloth, colour],
        OPEN,
    )
    door = polygon([(-0.6, 0), (0.6, 0), (0, 1.3)], INK).rotate(y=-90).move(x=-1.96)
    return merge([body, door, cone(0.14, 0.8, 4, GOLD, False).move(y=3.1)])


def palisade(length):
    """Sharpened logs along z."""
    logs = [
        lathe(
            [(0.3, 0), (0.3, 1.7 + 0.25 * np.sin(z * 9)), (0, 2.3 + 0.25 * np.sin(z * 9))], 4, [WOOD, "#e2c08a"], OPEN
        ).move(z=z)
        for z in np.arange(-length / 2, length / 2 + 0.1, 0.52)
    ]
    return merge([*logs, block(0.14, 0.2, length, DARK_WOOD, -0.28, 1.0)])


def barricade():
    """Crossed stakes on a beam along z."""
    stake = lathe([(0.11, -1), (0.11, 0.7), (0, 1.1)], 4, [WOOD, "#e2c08a"], OPEN)
    return merge(
        [box(0.24, 0.24, 3.2, DARK_WOOD)]
        + [stake.rotate(z=lean).move(z=z) for z in (-1.1, 0, 1.1) for lean in (-48, 48)]
    ).move(y=0.62)


def fence(length):
    """A knee-high rail along x."""
    posts = [block(0.22, 0.95, 0.22, DARK_WOOD, x) for x in np.linspace(-length / 2, length / 2, int(length / 1.7) + 1)]
    return merge(posts + [block(length + 0.4, 0.14, 0.12, WOOD, y=y) for y in (0.3, 0.66)])


def balustrade(length, stone="#e6e0d0"):
    """A low marble rail along x."""
    posts = [
        lathe([(0.24, 0), (0.24, 0.8), (0, 1.05)], 4, stone, OPEN).move(x)
        for x in np.linspace(-length / 2, length / 2, int(length / 2) + 1)
    ]
    return merge([*posts, block(length, 0.55, 0.16, stone)])


def watchtower(tiles=THATCH):
    legs = [tube([(x, 0, z), (x * 0.75, 6.2, z * 0.75)], 0.17, 4, DARK_WOOD, OPEN) for x, z in corners(2.6, 2.6)]
    braces = [
        tube([(-1.28, 0.5, side), (-1.08, 3.9, -side * 0.85)], 0.1, 3, WOOD, OPEN).rotate(y=yaw)
        for side in (-1.25, 1.25)
        for yaw in (0, -90)
    ]
    return merge([*legs, *braces, block(2.8, 0.9, 2.8, WOOD, y=4), roof(3.8, 3.8, 1.4, tiles, DARK_WOOD).move(y=6.1)])


def beacon_tower(clay="#d9a566"):
    body = prism((5.4, 5.4), (3.8, 3.8), 6.2, clay, caps=OPEN) + block(4.4, 0.5, 4.4, "#c48a50", y=6.1)
    teeth = [block(0.9, 0.7, 0.9, clay, x, 6.6, z) for x in (-1.75, 0, 1.75) for z in (-1.75, 0, 1.75) if x or z]
    return merge([body, *teeth, block(0.8, 1.9, 1.2, "#5a3a24", -2.35), block(4.3, 0.8, 0.5, "#5a3a24", y=4.4)])


def stilt_hut():
    legs = [post(0.16, 1.3, DARK_WOOD, x, 0, z) for x, z in corners(3.8, 4.4)]
    house = [block(4.4, 0.2, 5, WOOD, y=1.2), block(3, 1.7, 3.8, "#d8bd85", y=1.4), block(3.06, 1.3, 0.9, INK, y=1.4)]
    return merge([*legs, *house, roof(4.6, 5.6, 1.9, THATCH, "#8f6f38").move(y=3.0)])


def sampan():
    hull = tube(
        [(0, 0.6, -2.4), (0, 0.15, -1.3), (0, 0.15, 1.3), (0, 0.6, 2.4)],
        [(0.3, 0.08), (0.95, 0.4), (0.95, 0.4), (0.3, 0.08)],
        4,
        DARK_WOOD,
    )
    return hull.paint(WOOD, lambda m: m.face_normals[:, 1] > 0.7) + cylinder(0.7, 1.6, 8, THATCH).move(y=-0.8).rotate(
        x=90
    ).move(y=0.5)


def lantern():
    """A paper lantern hanging below the origin."""
    return lathe([(0.14, -0.85), (0.42, -0.62), (0.42, -0.25), (0.14, 0)], 6, ["#e8452c", "#ff7a3c", "#f05430"]).paint(
        GLOW
    )


def lantern_post():
    return merge(
        [
            post(0.12, 3.6, DARK_WOOD),
            block(0.12, 0.12, 1.7, DARK_WOOD, y=3.3),
            *(lantern().move(0, 3.25, z) for z in (-0.7, 0.7)),
        ]
    )


def stone_lantern():
    light = block(0.5, 0.42, 0.5, "#ffd98a", y=1.1).paint(GLOW)
    return merge(
        [
            lathe([(0.55, 0), (0.24, 0.3), (0.24, 0.9), (0.55, 1.1)], 4, STONE),
            light,
            lathe([(0.85, 1.5), (0.25, 1.8), (0, 2.15)], 4, "#8e968f", OPEN),
        ]
    )


BRAZIER_HEIGHT = 1.7


def brazier():
    bowl = lathe(
        [(0.6, 0), (0.22, 0.35), (0.22, 0.9), (0.8, 1.35), (0.9, BRAZIER_HEIGHT), (0.7, BRAZIER_HEIGHT)],
        6,
        ["#6b5a3a"] * 3 + ["#96783c", GOLD],
        OPEN,
    )
    return bowl + cone(0.72, 0.3, 6, "#ff8a2a", False).paint(GLOW).move(y=BRAZIER_HEIGHT - 0.1)


def war_drum():
    drum = lathe([(0.85, -0.55), (1.05, -0.2), (1.05, 0.2), (0.85, 0.55)], 10, LACQUER).paint(
        CLOTH, lambda m: np.abs(m.face_normals[:, 1]) > 0.95
    )
    return merge([drum.rotate(z=90).move(y=1.7), *(block(0.9, 1.3, 0.2, DARK_WOOD, z=z) for z in (-0.8, 0.8))])


def supplies():
    jar = lathe([(0.25, 0), (0.45, 0.45), (0.2, 0.85), (0.28, 0.95)], 6, ["#7d4a34", "#9a5c3c", LACQUER])
    return merge(
        [
            block(0.95, 0.9, 0.95, WOOD),
            block(1.0, 0.16, 1.0, DARK_WOOD, y=0.38),
            jar.move(-0.3, 0, 1.05),
            sphere(0.5, 6, 4, "#e0cc9c").scale(1.2, 0.7, 0.9).move(-0.95, 0.3, -0.2),
        ]
    )


def lost_arms(rng):
    """A dropped shield among spent arrows."""
    shield = (
        lathe([(0.62, 0), (0.52, 0.1), (0.2, 0.18), (0, 0.3)], 9, ["#c9a04a", "#8a5a3a", "#c9a04a"], OPEN)
        .rotate(x=14)
        .move(y=0.12)
    )
    arrow = post(0.04, 0.9, DARK_WOOD) + cylinder(0.13, 0.3, 3, CLOTH, top=0.1).move(y=0.7)
    return merge(
        [shield]
        + [
            arrow.rotate(x=rng.uniform(10, 28), y=rng.uniform(0, 360)).move(x, 0, z)
            for x, z in ((0.9, 0.3), (-0.3, 1.0), (0.4, -1.0))
        ]
    )


def cartwheel(rng):
    rim = lathe([(0.85, 0), (0.85, 0.16), (0.68, 0.16), (0.68, 0)], 10, [DARK_WOOD, WOOD, DARK_WOOD], OPEN)
    spokes = [block(1.4, 0.1, 0.1, WOOD).rotate(y=yaw) for yaw in (0, 60, 120)]
    return merge([rim, *spokes, cylinder(0.18, 0.3, 6, DARK_WOOD)]).rotate(x=rng.uniform(8, 18)).move(y=0.1)


def camel():
    hide = "#c48d4e"
    legs = [post(0.13, 1.3, "#a97540", x, 0, z) for x, z in corners(0.55, 1.5)]
    neck = tube([(0, 1.6, 0.8), (0, 1.5, 1.5), (0, 2.4, 1.8), (0, 2.35, 2.4)], [0.36, 0.24, 0.24, 0.16], 5, hide)
    humps = [lathe([(0.42, 0), (0.25, 0.5), (0, 0.62)], 5, "#96632f", OPEN).move(0, 1.95, z) for z in (-0.55, 0.45)]
    return merge(
        [
            *legs,
            neck,
            *humps,
            sphere(0.6, 6, 4, hide).scale(1, 0.9, 2).move(y=1.6),
            block(1.4, 0.75, 0.6, "#2d8f96", y=1.42),
        ]
    )
