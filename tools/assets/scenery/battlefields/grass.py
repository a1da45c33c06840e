"""A flowering meadow with a cart road to the enemy's stockade."""

from functools import partial

import numpy as np

from .. import brushes, buildings, nature
from ..canvas import smoothstep
from ..stage import Stage
from .common import BEHIND, DEEP_FLANK, banners, camp, outposts, skyline, verge


def build():
    stage = Stage(1)
    canvas = stage.canvas
    brushes.washes(canvas, "#86b950", [("#9bc759", 9, 0.2, 0.75), ("#6ea94c", 7, 0.6, 0.65), ("#b5d268", 5, 1.1, 0.6)])
    canvas.paint("#5a9c4a", verge(canvas) * 0.4)
    offset = canvas.z - brushes.road_line(canvas.x)
    trodden = np.maximum(2.0 - np.abs(offset), 10 - canvas.distance(55, 0, 0.9)) + canvas.noise(1.6) * 0.24
    road = brushes.patch(canvas, trodden, "#dcc287", "#b4be66", 0.6)
    canvas.paint("#cdae74", road * smoothstep(0.3, 0.7, canvas.noise(1.6, stretch=2.5)) * 0.6)
    brushes.ruts(canvas, offset, "#b9975f", road)
    brook = (
        1.7
        - np.abs(canvas.z - 25 - 3.5 * np.sin(canvas.x * 0.11) - smoothstep(30, 70, canvas.x) * 9)
        + canvas.noise(3) * 0.2
    )
    turf = 1 - np.maximum(road, brushes.water(canvas, brook, "#8fd6d8", "#4aa6cf", "#d9cc92"))
    dry = smoothstep(-1.2, -2, brook)
    brushes.dabs(canvas, canvas.scatter(42000, turf), 0.55, 0.11)
    brushes.pebbles(canvas, canvas.scatter(5000, road * 0.8 + 0.03), "#cfc6ae", 0.14)
    brushes.tufts(
        canvas,
        canvas.scatter(6000, turf * (0.12 + 0.6 * smoothstep(0.3, 1.2, canvas.noise(4)))),
        "#58993f",
        "#b3da68",
        0.6,
    )
    # Some flowers are sure to grow just below the board, wherever it stands.
    beds = sum(
        smoothstep(2.8, 0.8, canvas.distance(x + shift, z)) for x, z in ((-1.5, -4.8), (-2.5, 5)) for shift in (0, -30)
    )
    brushes.flowers(
        canvas,
        canvas.scatter(26000, turf * smoothstep(0.9, 1.7, canvas.noise(3.4) + beds * 1.9)),
        ["#fffaf0", "#ffe066", "#ffc2d8", "#fffaf0"],
        0.085,
    )
    stage.cloud_shadows(0.3)

    camp(stage)
    outposts(stage)
    banners(stage)
    stage.put(buildings.pagoda(), 62, 42, 20, room=6)
    stage.put(buildings.pavilion(), 10, 17.5, 15, room=3.2)
    for x, z in ((-46, -10.6), (-24, 10.8), (-9, -10.8), (3, 11), (16, -11.6), (20, 12.2)):
        stage.put(buildings.fence(5.2), x, z, x % 7 - 3, room=1.2)
    blossom = partial(nature.tree, low="#e0709a", high="#ffdbe6")
    stage.flanks(blossom, 22, 13, 18, room=1.9, mask=dry)
    stage.flanks(nature.tree, 70, 13, 20, room=1.7, mask=dry)
    stage.flanks(nature.tree, 30, 20, 28, room=2.2, mask=dry)
    stage.flanks(partial(nature.bush, blooms="#fff3f6"), 46, 10.5, 15, scale=(0.6, 1.1), room=1)
    stage.flanks(partial(nature.outcrop, colour="#b5b3a6"), 22, 10.4, 15, scale=(0.5, 1.1), room=1.2)
    stage.flanks(nature.grass, 50, 9.8, 14, room=0.4)
    stage.emboss(partial(nature.bush, blooms="#fff3f6"), 34, mask=turf)
    stage.emboss(partial(nature.bush, blooms="#ffa8c8"), 18, mask=turf)
    stage.emboss(partial(nature.outcrop, colour="#b5b3a6"), 30, (0.45, 0.85), 1.3)
    stage.emboss(nature.stump, 6)
    stage.emboss(nature.grass, 110, room=0.35, mask=turf)
    stage.scatter(partial(nature.hill, low="#78b04e", high="#b0d465"), 14, (0, 100, 44, 80), (9, 15), room=0.7)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(blossom, 12, area, room=2.2, mask=dry)
        stage.scatter(nature.distant_tree, 70, area, (0.7, 1.2), 2, dry * smoothstep(-0.5, 0.5, canvas.noise(12)))
    skyline(stage, nature.karst_peak)
    return stage
