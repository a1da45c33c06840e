"""Dunes before a frontier wall, with an oasis and a caravan."""

from functools import partial

import numpy as np

from .. import brushes, buildings, nature
from ..canvas import smoothstep
from ..stage import Stage
from .common import MIDDLE_DISTANCE, banners, outposts, skyline


def build():
    stage = Stage(5, shade="#bf9fae")
    canvas = stage.canvas
    brushes.washes(canvas, "#ecc27c", [("#f3d190", 10, 0.2, 0.6), ("#e2b06c", 8, 0.6, 0.5)])
    # Low drifts: a long windward slope, then a short shaded fall.
    drift = ((canvas.x + canvas.z * 0.55) / 13 + canvas.noise(15, 2) * 0.26) % 1
    standing = smoothstep(-1.1, 0.3, canvas.noise(11, 1))
    canvas.tint("#dcb4a6", smoothstep(0, 0.3, drift) * smoothstep(0.31, 0.3, drift) * standing * 0.85)
    canvas.paint("#fde6ae", smoothstep(0.3, 0.31, drift) * smoothstep(0.65, 0.3, drift) * standing * 0.6)
    clay = brushes.patch(canvas, canvas.noise(9, 4) - 1.25, "#dcb98c", "#e0b273", 0.12)
    ripples = np.sin((canvas.x + canvas.z * 0.45) * 8 + canvas.noise(2.6, 2) * 2.2)
    canvas.brighten(
        ripples
        * 0.034
        * (1 - clay)
        * smoothstep(-1.2, 0.5, canvas.noise(6))
        * smoothstep(55, 35, canvas.x)
        * smoothstep(34, 24, np.abs(canvas.z))
    )
    brushes.cracks(canvas, 1.1, "#a67c55", clay * 0.85, 0.04)
    for start, end in (((-58, -5), (44, 3)), ((-58, -3.6), (44, 4.6))):
        brushes.footprints(canvas, start, end, "#c2935a", 0.6)
    shore = 5 - canvas.distance(34, 23, 1.7) + canvas.noise(3) * 0.35
    canvas.paint("#9db556", smoothstep(-3, -1.4, shore + canvas.noise(1) * 0.3) * 0.9)
    dry = 1 - brushes.water(canvas, shore, "#7fdcd2", "#2fa9c4", "#d9c88a")
    brushes.pebbles(canvas, canvas.scatter(5000, dry * (0.06 + smoothstep(0.9, 1.6, canvas.noise(4)))), "#c99c70", 0.17)
    brushes.tufts(canvas, canvas.scatter(2000, dry * smoothstep(0.6, 1.5, canvas.noise(5))), "#a08a48", "#dcc878", 0.62)

    clay_wall = partial(buildings.wall, stone="#d9a566", walk="#edc88c")
    stage.put(buildings.gatehouse("#d9a566", "#2d8f96"), 50, 0, scale=0.85, room=7)
    for side in (-1, 1):
        stage.put(clay_wall(10, 3.6), 50, side * 10.5, room=4)
        stage.put(buildings.beacon_tower(), 50, side * 17.5, room=4)
        stage.fire(50, 6.8, side * 17.5)
    stage.put(buildings.beacon_tower(), 2, 18, 20, 0.8, room=3.4)
    for x, z, length in ((-22, 15.5, 7), (-14, -16, 6), (-48, -13.6, 5), (9, 18, 6)):
        stage.put(clay_wall(length, 3.4).scale(0.55, 0.6, 1), x, z, 86, room=3.4)
    for step in range(4):
        stage.put(buildings.camel(), 13.5 + step * 3.2, 14.8 + step * 1.4 * (step - 1) * 0.5, 75, 0.85, room=1.6)
    outposts(stage)
    banners(stage, (-34, 32, 42))
    poplar = partial(nature.tree, low="#cf8a22", high="#ffe066")
    stage.scatter(
        partial(nature.tree, low="#4c8a44", high="#b5d458"),
        70,
        (20, 48, 15, 33),
        room=1.8,
        mask=smoothstep(-3.5, -2.5, shore) * dry,
    )
    stage.flanks(poplar, 14, 14, 21, room=2.4, mask=dry)
    stage.flanks(partial(nature.dead_tree, colour="#9a7650"), 9, 13, 18, mask=dry)
    stage.flanks(partial(nature.outcrop, colour="#cf9a68"), 32, 10.4, 18, scale=(0.5, 1.4), room=1.3, mask=dry)
    stage.flanks(partial(nature.grass, low="#98843f", high="#e8d584"), 50, 9.8, 16, room=0.5, mask=dry)
    stage.emboss(partial(nature.outcrop, colour="#cf9a68"), 36, (0.45, 1), 1.3)
    stage.emboss(partial(nature.bush, low="#7d8a4c", high="#c9cc7c"), 22, (0.45, 0.75))
    stage.emboss(buildings.lost_arms, 7)
    stage.emboss(buildings.cartwheel, 5)
    stage.emboss(partial(nature.grass, low="#b8a050", high="#f5e49a"), 44, room=0.4)
    stage.reserve(34, 23, 9)
    stage.scatter(nature.dune, 30, (-62, 70, -40, -22), (7, 11), room=0.6)
    stage.scatter(nature.dune, 90, (-50, 100, 24, 70), (8, 15), room=0.55)
    stage.scatter(nature.dune, 30, (64, 100, -40, 30), (9, 15), room=0.55)
    for area in MIDDLE_DISTANCE:
        stage.scatter(
            partial(nature.mesa, strata=["#cf9460", "#e3b078", "#c48455"], top="#f0cc8c"), 7, area, (4, 7), room=1
        )
    skyline(stage, nature.dune, (18, 28), (70, 110))
    return stage
