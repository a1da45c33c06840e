"""A rutted track through a marsh of reeds, willows and stilt huts."""

from functools import partial

import numpy as np

from .. import brushes, buildings, nature
from ..canvas import smoothstep
from ..stage import Stage
from .common import BEHIND, DEEP_FLANK, banners, skyline, verge


def build():
    stage = Stage(3, shade="#8fa3b8")
    canvas = stage.canvas
    brushes.washes(canvas, "#9f8158", [("#b09264", 6, 0.3, 0.7), ("#8c704c", 5, 0.5, 0.7)])
    churn = canvas.noise(0.9, 2, stretch=1.8)
    canvas.brighten(np.clip(canvas.slope(churn, (-0.6, -0.8)), -3, 3) * 0.016)
    offset = canvas.z - brushes.road_line(canvas.x)
    sedge = brushes.patch(
        canvas,
        canvas.noise(6, 4) + verge(canvas) * 1.3 - 0.55 - smoothstep(3.5, 1, np.abs(offset)) * 2,
        "#7c9a4a",
        "#77763f",
        0.2,
    )
    canvas.paint("#97ad55", sedge * smoothstep(0.2, 0.6, canvas.noise(3)) * 0.7)
    brushes.ruts(canvas, offset, "#57432f", 1.3)
    brushes.ruts(canvas, canvas.z - brushes.road_line(canvas.x + 22, 3), "#5f4a34", 1 - sedge)
    for start, end in (((-56, 4), (10, -6)), ((-30, -7), (44, 5))):
        brushes.footprints(canvas, start, end, "#57432f")
    depth = (
        canvas.noise(5.2, 3, stretch=1.15)
        - 0.95
        + smoothstep(13, 26, np.abs(canvas.z)) * 1.5
        + smoothstep(50, 62, canvas.x) * 1.2
    ) * 1.5
    # In the lane the pools are mere puddles, or the armies would seem to walk on water.
    depth = np.maximum(
        depth - smoothstep(11, 5, np.abs(canvas.z)) * 1.3, (canvas.noise(3.6, 2, stretch=0.8) - 1.6) * 1.3
    )
    canvas.tint("#b8aca4", smoothstep(-1.0, -0.2, depth) * 0.6)
    pools = brushes.water(canvas, depth, "#8fada4", "#62999c", "#66513a")
    land = 1 - pools
    brushes.dabs(canvas, canvas.scatter(26000, sedge * land), 0.55, 0.13)
    brushes.lily_pads(
        canvas, canvas.scatter(5200, smoothstep(0.5, 0.9, depth) * smoothstep(-0.4, 0.6, canvas.noise(4)))
    )
    brushes.tufts(
        canvas,
        canvas.scatter(7000, land * (sedge * 0.3 + smoothstep(-0.7, -0.2, depth) * 0.5)),
        "#55783a",
        "#b6c667",
        0.8,
    )
    brushes.pebbles(canvas, canvas.scatter(1300, land), "#9a917c", 0.16)
    stage.cloud_shadows(0.3)

    for x, z, yaw in (
        (48, 7, 10),
        (50, -8, -15),
        (56, 17, 25),
        (58, -1, 0),
        (30, 18.5, -60),
        (-8, 18, -70),
        (-40, 15.5, -60),
        (14, -18.5, 60),
    ):
        stage.put(buildings.stilt_hut(), x, z, yaw, room=3.6)
    stage.put(buildings.watchtower(), 46, 15, room=2.2)
    for x, z, yaw in ((42, 24, 30), (14, 25, 100), (63, 28, -20)):
        stage.put(buildings.sampan(), x, z, yaw, room=2.5)
    for z in (-2.6, 2.6):
        stage.put(buildings.lantern_post(), 45, z, room=1)
    banners(stage, (-34, 22, 42))
    stage.flanks(nature.willow, 40, 14, 22, room=2.3)
    stage.flanks(nature.dead_tree, 9, 14, 20)
    stage.flanks(nature.reeds, 190, 11.2, 19, room=0.45, mask=smoothstep(-0.6, 0.3, canvas.noise(4)))
    stage.flanks(
        partial(nature.grass, low="#6f9a48", high="#d0d873", height=1.0), 110, 9.8, 13, scale=(0.7, 1), room=0.4
    )
    stage.flanks(nature.log, 7, 10.8, 14)
    stage.emboss(nature.log, 7, room=1.3)
    stage.emboss(buildings.cartwheel, 6)
    stage.emboss(partial(nature.outcrop, colour="#9a9a8c", cap="#8aa850"), 16, (0.45, 0.8), 1.3)
    stage.emboss(nature.reeds, 210, (0.55, 0.8), 0.5, sedge)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(nature.willow, 40, area, room=2.6, mask=land)
        stage.scatter(
            partial(nature.grass, low="#6f9a48", high="#d0d873", height=1.6),
            260,
            area,
            (1.2, 1.8),
            0.4,
            smoothstep(0.8, 0.2, np.abs(depth)),
        )
    skyline(stage, partial(nature.karst_peak, mist="#8ab8a8", green="#3f7f74"))
    return stage
