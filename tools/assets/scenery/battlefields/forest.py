"""A temple path through firs and bamboo, in dappled light."""

from functools import partial

import numpy as np

from .. import brushes, buildings, nature
from ..canvas import smoothstep
from ..stage import Stage
from .common import BEHIND, DEEP_FLANK, MIDDLE_DISTANCE, banners, skyline, verge


def build():
    stage = Stage(4, shade="#7f9cb4")
    canvas = stage.canvas
    brushes.washes(canvas, "#659f50", [("#7db255", 6, 0.3, 0.6), ("#508e50", 6, 0.5, 0.6), ("#9a9250", 5, 1.0, 0.6)])
    offset = canvas.z - brushes.road_line(canvas.x + 30, 2.6) * smoothstep(50, 30, canvas.x)
    trail = brushes.patch(canvas, 1.6 - np.abs(offset) + canvas.noise(1.4) * 0.28, "#a8895a", "#7f8f4a", 0.5)
    border, tone = canvas.cells(1.25, wobble=0.03)
    slabs = smoothstep(0.09, 0.14, np.minimum(border, 1.15 - np.abs(offset) + canvas.noise(1) * 0.12)) * (tone > 0.22)
    canvas.tint("#9a948c", np.roll(slabs, (2, -2), axis=(0, 1)))
    canvas.paint("#b3b5a0", slabs)
    canvas.brighten(slabs * (tone - 0.6) * 0.2)
    moss = 1 - trail
    brushes.dabs(canvas, canvas.scatter(36000, moss), 0.5, 0.13)
    brushes.litter(
        canvas,
        canvas.scatter(20000, 0.05 + smoothstep(0.6, 1.5, canvas.noise(4))),
        ["#e5a83c", "#d9742e", "#c9b84a", "#a8672f"],
    )
    brushes.ferns(canvas, canvas.scatter(2400, moss * (0.1 + 0.7 * verge(canvas))), "#2f7444", "#6fba58", 0.8)
    brushes.tufts(canvas, canvas.scatter(1700, moss), "#3a7c42", "#94cc60", 0.6)
    brushes.flowers(
        canvas, canvas.scatter(12000, moss * smoothstep(1.3, 1.9, canvas.noise(3))), ["#f4f6ff", "#c9b6ff"], 0.075
    )
    # Sunlight falls through an unseen canopy.
    canopy = canvas.noise(7, 2) * 0.8 + canvas.noise(1.1, 2) * 0.55 + verge(canvas) * 0.6
    canvas.tint(stage.shade, smoothstep(0.15, 0.6, canopy) * 0.55)
    canvas.paint("#e6ee8c", smoothstep(-0.3, -1.3, canopy) * 0.22)

    stage.put(buildings.archway("#3e7f6a"), 46, 0, room=5)
    stage.put(buildings.hall(5, 10, 2.8, "#3e7f6a", buildings.GOLD), 58, 0, room=7.5)
    stage.put(buildings.pagoda(4, "#c9902e"), 55, 22, 15, room=6)
    for x, z in [(x, side * 13.9) for x in (-20, -2, 16, 34) for side in (-1, 1)] + [
        (-38, 11.6),
        (-38, -11.6),
        (44.5, 7.5),
        (44.5, -7.5),
    ]:
        stage.put(buildings.stone_lantern(), x, z, room=1)
    banners(stage, (-34, 26, 42))
    maple = partial(nature.tree, low="#c2502c", high="#f7b545")
    stage.flanks(nature.bamboo, 60, 12, 17, room=1.1, mask=smoothstep(-0.6, 0, canvas.noise(10)))
    stage.flanks(maple, 9, 15, 21, room=2)
    stage.flanks(nature.mountain_pine, 14, 14, 20, room=1.8)
    stage.flanks(nature.fir, 90, 12.5, 18, scale=(0.6, 1.2), room=1.1)
    stage.flanks(nature.fir, 90, 18, 28, scale=(1, 1.5), room=1.3)
    stage.flanks(partial(nature.bush, low="#2b6a40", high="#6fb552"), 44, 10.5, 15, scale=(0.6, 1.1), room=0.9)
    stage.flanks(partial(nature.outcrop, colour="#939c96", cap="#78ad4c"), 22, 10.4, 15, scale=(0.6, 1.1), room=1)
    stage.flanks(nature.log, 9, 10.8, 14, room=1.2)
    stage.emboss(nature.log, 11, room=1.3)
    stage.emboss(nature.stump, 14)
    stage.emboss(partial(nature.outcrop, colour="#a3aca6", cap="#86ba54"), 22, (0.5, 0.9), 1.3)
    stage.emboss(partial(nature.bush, low="#2f7444", high="#8cca5c"), 60, (0.7, 1.2), 0.9)
    stage.emboss(nature.toadstools, 30, (0.8, 1.2), 0.5)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(maple, 10, area, (1.1, 1.5), 2)
        stage.scatter(nature.fir, 230, area, (1.1, 1.8), 1.45)
    for area in MIDDLE_DISTANCE:
        stage.scatter(partial(nature.distant_tree, low="#1f6a4c", high="#6cb464"), 36, area, (1.8, 2.6), 1.8)
    skyline(stage, partial(nature.karst_peak, mist="#8cc49c", green="#24745f"))
    return stage
