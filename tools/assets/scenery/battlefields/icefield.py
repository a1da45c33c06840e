"""A frozen river among snowy firs."""

from functools import partial

import numpy as np

from .. import brushes, buildings, nature
from ..canvas import smoothstep
from ..stage import Stage
from .common import BEHIND, DEEP_FLANK, banners, camp, outposts, skyline


def build():
    stage = Stage(6, shade="#9db6e2", sunlight="#f4f2ee")
    canvas = stage.canvas
    brushes.washes(canvas, "#e9f2fa", [("#f8fbfe", 7, 0.2, 0.8), ("#d5e4f5", 6, 0.7, 0.6)])
    canvas.tint("#b4c8ee", np.clip(-canvas.slope(canvas.noise(5, 2), (-0.6, -0.8)) * 0.4, 0, 0.6))
    snow = canvas.pixels.copy()
    lake = (
        np.minimum(7.6 - np.abs(canvas.z - brushes.road_line(canvas.x, 1.5)), 42 - canvas.x) + canvas.noise(6, 3) * 1.7
    )
    lake = np.maximum(lake, 7 - canvas.distance(30, 33, 2.2) + canvas.noise(5) * 1.2)
    ice = brushes.patch(canvas, lake, "#cfeaf2", "#ffffff", 0.3)
    canvas.paint("#9dcfe2", smoothstep(0.4, 5, lake + canvas.noise(4) * 0.9) * 0.9 * ice)
    brushes.cracks(canvas, 1.7, "#74afd0", ice * smoothstep(-0.3, 1, canvas.noise(6)) * 0.45, 0.04, 0.03)
    brushes.cracks(canvas, 4.6, "#f2fcff", ice * 0.85, 0.05, 0.045)
    sheen = np.sin((canvas.x + canvas.z * 1.2) * 0.8) + np.sin((canvas.x + canvas.z * 1.2) * 2.1) * 0.6
    canvas.paint("#e6f9ff", smoothstep(0.9, 1.1, sheen) * ice * 0.2)
    canvas.tint("#9fbfe4", ice * smoothstep(0.5, 0.05, lake) * 0.6)
    blown = smoothstep(0.6, 2.2, canvas.noise(3.5, 4, stretch=0.4))[..., None] * 0.55
    canvas.pixels += (snow - canvas.pixels) * blown
    with canvas.pen() as pen:
        for x, z in canvas.scatter(4500, ice * smoothstep(0.7, 1.4, canvas.noise(2.5))):
            size = canvas.rng.uniform(0.04, 0.13)
            pen.oval(x, z, size, size, "#f2fcff", 0.6)
    for start, end in (((-58, 9.5), (44, 8.5)), ((-30, -11), (44, -8))):
        brushes.footprints(canvas, start, end, "#a6bee2")
    brushes.pebbles(canvas, canvas.scatter(900, 1 - ice), "#8d9cb4", 0.17)
    brushes.tufts(
        canvas, canvas.scatter(2400, (1 - ice) * smoothstep(0.6, 1.4, canvas.noise(4))), "#9c8f78", "#cdbf9c", 0.55
    )

    camp(stage, "#d9cdb8", nature.SNOW)
    outposts(stage, "#d9cdb8")
    banners(stage)
    stage.put(buildings.pagoda(4, nature.SNOW), 60, 40, 20, room=6)
    stage.put(buildings.pavilion(nature.SNOW), 8, 17.5, 15, room=3.2)
    fir = partial(nature.fir, low="#24584f", high="#3f8468", snowy=True)
    stage.flanks(nature.ice_shards, 26, 12, 18, scale=(0.9, 1.9), room=0.9)
    stage.flanks(partial(nature.tree, low="#d9506e", high="#ffeef2"), 5, 15, 19, room=2.2)
    stage.flanks(fir, 70, 13, 27, scale=(0.8, 1.35), room=1.5, mask=1 - ice)
    stage.flanks(nature.ice_shards, 30, 10.2, 13, scale=(0.3, 0.46), room=1.6)
    stage.flanks(partial(nature.outcrop, colour="#8494ae", cap=nature.SNOW), 34, 10.4, 17, scale=(0.5, 1.3), room=1.2)
    stage.emboss(nature.ice_shards, 36, (0.35, 0.62), 1.6)
    stage.emboss(partial(nature.outcrop, colour="#8494ae", cap=nature.SNOW), 32, (0.45, 0.9), 1.3, 1 - ice)
    stage.emboss(fir, 34, (0.24, 0.32), 2.2, 1 - ice)
    stage.scatter(partial(nature.hill, low="#dde9f7", high=nature.SNOW), 14, (0, 100, 48, 80), (9, 15), room=0.7)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(nature.ice_shards, 9, area, (2, 3.6), 0.9)
        stage.scatter(fir, 110, area, (1, 1.6), 1.5, (1 - ice) * smoothstep(-0.5, 0.4, canvas.noise(12)))
    skyline(stage, nature.mountain, (10, 16), (28, 42))
    return stage
