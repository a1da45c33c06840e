"""A stream bed between towers of red rock, closed by a fortified pass."""

from functools import partial

import numpy as np

from .. import brushes, buildings, nature
from ..canvas import smoothstep
from ..stage import Stage
from .common import banners, brazier, skyline, verge


def build():
    stage = Stage(2, shade="#a08fb8")
    canvas = stage.canvas
    brushes.washes(canvas, "#c4a07c", [("#d2b48c", 8, 0.2, 0.7), ("#b08c6e", 6, 0.6, 0.6)])
    # Shelves of bedrock step up towards the walls.
    rise = np.abs(canvas.z - brushes.road_line(canvas.x, 1.6)) + canvas.noise(4, 3, stretch=1.3) * 1.15
    for level, colour in ((5.2, "#c49c76"), (8.0, "#bd8e6c"), (10.8, "#b67e5e")):
        canvas.tint(
            "#b99aa4", smoothstep(level - 0.5, level - 0.05, rise) * smoothstep(level + 0.05, level, rise) * 0.8
        )
        canvas.paint(colour, smoothstep(level - 0.03, level + 0.05, rise) * 0.8)
        canvas.paint("#efc796", smoothstep(0.14, 0.04, np.abs(rise - level - 0.12)) * 0.6)
    brushes.cracks(canvas, 2.6, "#8f5a44", 0.15 + smoothstep(4.5, 6, rise) * 0.45)
    offset = canvas.z - brushes.road_line(canvas.x + 14, 2.6) - smoothstep(22, 52, canvas.x) * 17
    bed = brushes.patch(canvas, 2.3 - np.abs(offset) + canvas.noise(2) * 0.35, "#cdbb9f", "#e2c698", 0.6)
    brushes.pebbles(canvas, canvas.scatter(42000, bed * 0.7), "#c4b7a6", 0.17)
    stream = brushes.water(
        canvas,
        0.62 - np.abs(offset + np.sin(canvas.x * 0.45) * 0.6) + canvas.noise(2) * 0.16,
        "#8cc4bc",
        "#5aa8ac",
        "#a89f8a",
    )
    brushes.pebbles(canvas, canvas.scatter(7000, (0.12 + 0.6 * verge(canvas)) * (1 - stream)), "#c99672", 0.22)
    brushes.tufts(
        canvas, canvas.scatter(5000, smoothstep(0.7, 1.5, canvas.noise(4)) * (1 - stream)), "#7f8a42", "#c4c46c", 0.6
    )

    cliff = partial(nature.mesa, strata=["#a85a40", "#c9744a", "#e9b784", "#bd6644", "#d98c58"], top="#b9b060")
    stage.put(buildings.gatehouse("#c2a184", "#5d5a66"), 49, 0, scale=0.85, room=7)
    for side in (-1, 1):
        stage.put(buildings.wall(12, 4.2, "#c2a184"), 49, side * 11.5, room=3)
        brazier(stage, 44.4, side * 4)
    banners(stage, (-34, 22, 42))
    # Buttresses stand apart, with ravines between them for the rocks to roll out of.
    for x in range(-58, 60, 11):
        for z, height in ((17.6, 1.0), (-18.6, 0.8)):
            size = stage.rng.uniform(2.7, 3.3)
            tower = cliff(stage.rng).scale(1, height * stage.rng.uniform(0.9, 1.4), 1)
            crest = tower.points[..., 1].max()
            if stage.rng.random() < 0.6:
                tower += nature.mountain_pine(stage.rng).scale(0.2).move(y=crest)
            stage.put(
                tower,
                x + stage.rng.uniform(-2, 2),
                z - (x < -34) * np.sign(z) * 2,
                stage.rng.uniform(0, 360),
                size,
                size * 1.1,
            )
    stage.scatter(cliff, 30, (-62, 70, -36, -25), (4.5, 6.5), room=0.8)
    stage.scatter(cliff, 70, (-50, 90, 25, 52), (4, 7.5), room=0.85)
    stage.scatter(cliff, 30, (60, 90, -30, 30), (4, 7.5), room=0.85)
    stage.flanks(nature.mountain_pine, 24, 14, 22, scale=(0.7, 1), room=1.6)
    stage.flanks(partial(nature.outcrop, colour="#c4825c"), 80, 10.3, 19, scale=(0.5, 1.5), room=1)
    scrub = partial(nature.bush, low="#667a3a", high="#b9bd5e")
    stage.flanks(scrub, 34, 10.5, 16, scale=(0.5, 0.9), room=1)
    stage.emboss(partial(nature.outcrop, colour="#c4825c"), 70, (0.45, 1.05), 1.2)
    stage.emboss(scrub, 36, (0.5, 0.9))
    stage.emboss(buildings.cartwheel, 5)
    skyline(stage, cliff, (9, 14), (24, 32))
    return stage
