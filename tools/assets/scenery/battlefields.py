"""The seven battlefields: each paints its ground, places its landmarks, then scatters its growth."""

from functools import partial

import numpy as np

from . import brushes, buildings, nature
from .buildings import AZURE, VERMILION
from .canvas import smoothstep
from .stage import Stage

# Areas as (x from, x to, z from, z to). A fight is seen from the -z side, so +z gets the deep scenery.
FAR_FIELD = (12, 43, -10, 10)
BEHIND = (46, 84, -34, 40)
DEEP_FLANK = (-30, 84, 24, 62)
MIDDLE_DISTANCE = [(84, 125, -50, 110), (-10, 90, 62, 105)]
HORIZON = [(135, 200, -90, 200), (10, 150, 120, 190)]

blossom = partial(nature.tree, low="#e0709a", high="#ffdbe6")


def _verge(canvas):
    """Rises from 0 in the lane to 1 at its sides."""
    return smoothstep(5, 14, np.abs(canvas.z))


def _skyline(stage, peak, middle=(5, 9), far=(16, 25)):
    """Two ranges that close the view in every direction the camera can face."""
    for area in MIDDLE_DISTANCE:
        stage.scatter(peak, 30, area, middle, room=0.8)
    for area in HORIZON:
        stage.scatter(peak, 60, area, far, room=0.45)


def _brazier(stage, x, z, flame="Fire"):
    stage.put(buildings.brazier(), x, z, room=1.2)
    stage.fire(x, buildings.BRAZIER_HEIGHT, z, flame)


def _banners(stage, xs=(-44, -34, 22, 32, 42)):
    for x in xs:
        for z in (15.6, -14.4) if x > 0 else (13.2, -12.0):
            stage.put(buildings.banner(VERMILION if x > 0 else AZURE, 5.0), x, z, room=1.0)


def _camp(stage, cloth=buildings.CLOTH, tiles=buildings.THATCH):
    """The enemy's stockade at the far end."""
    for side in (-1, 1):
        stage.put(buildings.palisade(11), 46, side * 11.5)
        stage.put(buildings.watchtower(tiles), 46.5, side * 5, scale=0.85, room=2)
        stage.put(buildings.barricade(), 44.3, side * 10, side * 8)
        stage.put(buildings.war_drum(), 53, side * 4.2)
        _brazier(stage, 44.2, side * 2.9)
    stage.put(buildings.tent(VERMILION, cloth), 58, 0, scale=1.8, room=9)
    for x, z in ((51, 10), (52, -10), (51, 15.5), (57, 12), (58, -12), (52, -16), (57, 18), (63, 9)):
        stage.put(buildings.tent(VERMILION, cloth), x, z, z * -1.5, room=3.6)
    for z in (-7, 7):
        stage.put(buildings.banner(VERMILION, 8), 56, z)


def _outposts(stage, cloth=buildings.CLOTH):
    """Tents of both sides along the lane."""
    for x, z, colour in ((-39, 13.6, AZURE), (-29, -16, AZURE), (-14, 15.8, AZURE), (-4, -16, AZURE), (27, 16.4, VERMILION), (37, -16.4, VERMILION)):
        stage.put(buildings.tent(colour, cloth), x, z, -50 * np.sign(z), room=2.6)
        stage.put(buildings.supplies(), x - 3.2, np.sign(z) * (abs(z) - 2), x * 40, room=1.2)


def grass():
    stage = Stage(1)
    canvas = stage.canvas
    brushes.washes(canvas, "#86b950", [("#9bc759", 9, 0.2, 0.75), ("#6ea94c", 7, 0.6, 0.65), ("#b5d268", 5, 1.1, 0.6)])
    canvas.paint("#5a9c4a", _verge(canvas) * 0.4)
    offset = canvas.z - brushes.road_line(canvas.x)
    trodden = np.maximum(2.0 - np.abs(offset), 10 - canvas.distance(55, 0, 0.9)) + canvas.noise(1.6) * 0.24
    road = brushes.patch(canvas, trodden, "#dcc287", "#b4be66", 0.6)
    canvas.paint("#cdae74", road * smoothstep(0.3, 0.7, canvas.noise(1.6, stretch=2.5)) * 0.6)
    brushes.ruts(canvas, offset, "#b9975f", road)
    brook = 1.7 - np.abs(canvas.z - 25 - 3.5 * np.sin(canvas.x * 0.11) - smoothstep(30, 70, canvas.x) * 9) + canvas.noise(3) * 0.2
    turf = 1 - np.maximum(road, brushes.water(canvas, brook, "#8fd6d8", "#4aa6cf", "#d9cc92"))
    dry = smoothstep(-1.2, -2, brook)
    brushes.dabs(canvas, canvas.scatter(42000, turf), 0.55, 0.11)
    brushes.pebbles(canvas, canvas.scatter(5000, road * 0.8 + 0.03), "#cfc6ae", 0.14)
    brushes.tufts(canvas, canvas.scatter(6000, turf * (0.12 + 0.6 * smoothstep(0.3, 1.2, canvas.noise(4)))), "#58993f", "#b3da68", 0.6)
    brushes.flowers(canvas, canvas.scatter(26000, turf * smoothstep(0.9, 1.7, canvas.noise(3.4))), ["#fffaf0", "#ffe066", "#ffc2d8", "#fffaf0"], 0.085)
    stage.cloud_shadows(0.3)

    _camp(stage)
    _outposts(stage)
    _banners(stage)
    stage.put(buildings.pagoda(), 62, 42, 20, room=6)
    stage.put(buildings.pavilion(), 10, 17.5, 15, room=3.2)
    for x, z in ((-46, -10.6), (-24, 10.8), (-9, -10.8), (3, 11), (16, -11.6), (20, 12.2)):
        stage.put(buildings.fence(5.2), x, z, x % 7 - 3, room=1.2)
    stage.flanks(blossom, 22, 13, 18, room=1.9, mask=dry)
    stage.flanks(nature.tree, 70, 13, 20, room=1.7, mask=dry)
    stage.flanks(nature.tree, 30, 20, 28, room=2.2, mask=dry)
    stage.flanks(partial(nature.bush, blooms="#fff3f6"), 46, 10.5, 15, scale=(0.6, 1.1), room=1)
    stage.flanks(partial(nature.outcrop, colour="#b5b3a6"), 22, 10.4, 15, scale=(0.5, 1.1), room=1.2)
    stage.flanks(nature.grass, 90, 9.8, 14, room=0.4)
    stage.scatter(nature.grass, 30, FAR_FIELD, (0.6, 0.9), 0.4, turf)
    stage.scatter(partial(nature.hill, low="#78b04e", high="#b0d465"), 14, (0, 100, 44, 80), (9, 15), room=0.7)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(blossom, 12, area, room=2.2, mask=dry)
        stage.scatter(nature.distant_tree, 70, area, (0.7, 1.2), 2, dry * smoothstep(-0.5, 0.5, canvas.noise(12)))
    _skyline(stage, nature.karst_peak)
    return stage


def gorge():
    stage = Stage(2, shade="#a08fb8")
    canvas = stage.canvas
    brushes.washes(canvas, "#cf9c6c", [("#dcb07c", 8, 0.2, 0.7), ("#bd8660", 6, 0.6, 0.6)])
    # Shelves of bedrock step up towards the walls.
    rise = np.abs(canvas.z - brushes.road_line(canvas.x, 1.6)) + canvas.noise(4, 3, stretch=1.3) * 1.15
    for level, colour in ((5.2, "#cc9a6c"), (8.0, "#c48c64"), (10.8, "#ba7c5a")):
        canvas.tint("#b99aa4", smoothstep(level - 0.5, level - 0.05, rise) * smoothstep(level + 0.05, level, rise) * 0.8)
        canvas.paint(colour, smoothstep(level - 0.03, level + 0.05, rise) * 0.8)
        canvas.paint("#efc796", smoothstep(0.14, 0.04, np.abs(rise - level - 0.12)) * 0.6)
    brushes.cracks(canvas, 2.6, "#8f5a44", 0.15 + smoothstep(4.5, 6, rise) * 0.45)
    offset = canvas.z - brushes.road_line(canvas.x + 14, 2.6) - smoothstep(22, 52, canvas.x) * 17
    bed = brushes.patch(canvas, 2.3 - np.abs(offset) + canvas.noise(2) * 0.35, "#cdbb9f", "#e2c698", 0.6)
    brushes.pebbles(canvas, canvas.scatter(42000, bed * 0.7), "#c4b7a6", 0.17)
    stream = brushes.water(canvas, 0.62 - np.abs(offset + np.sin(canvas.x * 0.45) * 0.6) + canvas.noise(2) * 0.16, "#8cc4bc", "#5aa8ac", "#a89f8a")
    brushes.pebbles(canvas, canvas.scatter(7000, (0.12 + 0.6 * _verge(canvas)) * (1 - stream)), "#c99672", 0.22)
    brushes.tufts(canvas, canvas.scatter(5000, smoothstep(0.7, 1.5, canvas.noise(4)) * (1 - stream)), "#7f8a42", "#c4c46c", 0.6)

    cliff = partial(nature.mesa, strata=["#a85a40", "#c9744a", "#e9b784", "#bd6644", "#d98c58"], top="#b9b060")
    stage.put(buildings.gatehouse("#c2a184", "#5d5a66"), 49, 0, scale=0.85, room=7)
    for side in (-1, 1):
        stage.put(buildings.wall(12, 4.2, "#c2a184"), 49, side * 11.5, room=3)
        _brazier(stage, 44.4, side * 4)
    _banners(stage, (-34, 22, 42))
    # Buttresses stand apart, with ravines between them for the rocks to roll out of.
    for x in range(-58, 60, 11):
        for z, height in ((17.6, 1.0), (-18.6, 0.8)):
            size = stage.rng.uniform(2.7, 3.3)
            tower = cliff(stage.rng).scale(1, height * stage.rng.uniform(0.9, 1.4), 1)
            crest = tower.points[..., 1].max()
            if stage.rng.random() < 0.6:
                tower += nature.mountain_pine(stage.rng).scale(0.2).move(y=crest)
            stage.put(tower, x + stage.rng.uniform(-2, 2), z - (x < -34) * np.sign(z) * 2, stage.rng.uniform(0, 360), size, size * 1.1)
    stage.scatter(cliff, 30, (-62, 70, -36, -25), (4.5, 6.5), room=0.8)
    stage.scatter(cliff, 70, (-50, 90, 25, 52), (4, 7.5), room=0.85)
    stage.scatter(cliff, 30, (60, 90, -30, 30), (4, 7.5), room=0.85)
    stage.flanks(nature.mountain_pine, 24, 14, 22, scale=(0.7, 1), room=1.6)
    stage.flanks(partial(nature.outcrop, colour="#c4825c"), 80, 10.3, 19, scale=(0.5, 1.5), room=1)
    stage.flanks(partial(nature.bush, low="#667a3a", high="#b9bd5e"), 34, 10.5, 16, scale=(0.5, 0.9), room=1)
    stage.scatter(partial(nature.boulder, colour="#cf9870"), 14, FAR_FIELD, (0.25, 0.45), 1)
    _skyline(stage, cliff, (9, 14), (24, 32))
    return stage


def muddy():
    stage = Stage(3, shade="#8fa3b8")
    canvas = stage.canvas
    brushes.washes(canvas, "#9f8158", [("#b09264", 6, 0.3, 0.7), ("#8c704c", 5, 0.5, 0.7)])
    churn = canvas.noise(0.9, 2, stretch=1.8)
    canvas.brighten(np.clip(canvas.slope(churn, (-0.6, -0.8)), -3, 3) * 0.016)
    offset = canvas.z - brushes.road_line(canvas.x)
    sedge = brushes.patch(canvas, canvas.noise(6, 4) + _verge(canvas) * 1.3 - 0.55 - smoothstep(3.5, 1, np.abs(offset)) * 2, "#7c9a4a", "#77763f", 0.2)
    canvas.paint("#97ad55", sedge * smoothstep(0.2, 0.6, canvas.noise(3)) * 0.7)
    brushes.ruts(canvas, offset, "#57432f", 1.3)
    brushes.ruts(canvas, canvas.z - brushes.road_line(canvas.x + 22, 3), "#5f4a34", 1 - sedge)
    for start, end in (((-56, 4), (10, -6)), ((-30, -7), (44, 5))):
        brushes.footprints(canvas, start, end, "#57432f")
    depth = (canvas.noise(5.2, 3, stretch=1.15) - 0.95 + smoothstep(13, 26, np.abs(canvas.z)) * 1.5 + smoothstep(50, 62, canvas.x) * 1.2) * 1.5
    # In the lane the pools are mere puddles, or the armies would seem to walk on water.
    depth = np.maximum(depth - smoothstep(11, 5, np.abs(canvas.z)) * 1.3, (canvas.noise(3.6, 2, stretch=0.8) - 1.6) * 1.3)
    canvas.tint("#b8aca4", smoothstep(-1.0, -0.2, depth) * 0.6)
    pools = brushes.water(canvas, depth, "#8fada4", "#62999c", "#66513a")
    land = 1 - pools
    brushes.dabs(canvas, canvas.scatter(26000, sedge * land), 0.55, 0.13)
    brushes.lily_pads(canvas, canvas.scatter(5200, smoothstep(0.5, 0.9, depth) * smoothstep(-0.4, 0.6, canvas.noise(4))))
    brushes.tufts(canvas, canvas.scatter(7000, land * (sedge * 0.3 + smoothstep(-0.7, -0.2, depth) * 0.5)), "#55783a", "#b6c667", 0.8)
    brushes.pebbles(canvas, canvas.scatter(1300, land), "#9a917c", 0.16)
    stage.cloud_shadows(0.3)

    for x, z, yaw in ((48, 7, 10), (50, -8, -15), (56, 17, 25), (58, -1, 0), (30, 18.5, -60), (-8, 18, -70), (-40, 15.5, -60), (14, -18.5, 60)):
        stage.put(buildings.stilt_hut(), x, z, yaw, room=3.6)
    stage.put(buildings.watchtower(), 46, 15, room=2.2)
    for x, z, yaw in ((42, 24, 30), (14, 25, 100), (63, 28, -20)):
        stage.put(buildings.sampan(), x, z, yaw, room=2.5)
    for z in (-2.6, 2.6):
        stage.put(buildings.lantern_post(), 45, z, room=1)
    _banners(stage, (-34, 22, 42))
    stage.flanks(nature.willow, 40, 14, 22, room=2.3)
    stage.flanks(nature.dead_tree, 9, 14, 20)
    stage.flanks(nature.reeds, 190, 11.2, 19, room=0.45, mask=smoothstep(-0.6, 0.3, canvas.noise(4)))
    stage.flanks(partial(nature.grass, low="#6f9a48", high="#d0d873", height=1.0), 110, 9.8, 13, scale=(0.7, 1), room=0.4)
    stage.flanks(nature.log, 7, 10.8, 14)
    stage.scatter(partial(nature.grass, high="#d0d873"), 50, FAR_FIELD, (0.6, 0.9), 0.4, sedge)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(nature.willow, 40, area, room=2.6, mask=land)
        stage.scatter(partial(nature.grass, low="#6f9a48", high="#d0d873", height=1.6), 260, area, (1.2, 1.8), 0.4, smoothstep(0.8, 0.2, np.abs(depth)))
    _skyline(stage, partial(nature.karst_peak, mist="#8ab8a8", green="#3f7f74"))
    return stage


def forest():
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
    brushes.litter(canvas, canvas.scatter(20000, 0.05 + smoothstep(0.6, 1.5, canvas.noise(4))), ["#e5a83c", "#d9742e", "#c9b84a", "#a8672f"])
    brushes.ferns(canvas, canvas.scatter(2400, moss * (0.1 + 0.7 * _verge(canvas))), "#2f7444", "#6fba58", 0.8)
    brushes.tufts(canvas, canvas.scatter(1700, moss), "#3a7c42", "#94cc60", 0.6)
    brushes.flowers(canvas, canvas.scatter(12000, moss * smoothstep(1.3, 1.9, canvas.noise(3))), ["#f4f6ff", "#c9b6ff"], 0.075)
    # Sunlight falls through an unseen canopy.
    canopy = canvas.noise(7, 2) * 0.8 + canvas.noise(1.1, 2) * 0.55 + _verge(canvas) * 0.6
    canvas.tint(stage.shade, smoothstep(0.15, 0.6, canopy) * 0.55)
    canvas.paint("#e6ee8c", smoothstep(-0.3, -1.3, canopy) * 0.22)

    stage.put(buildings.archway("#3e7f6a"), 46, 0, room=5)
    stage.put(buildings.hall(5, 10, 2.8, "#3e7f6a", buildings.GOLD), 58, 0, room=7.5)
    stage.put(buildings.pagoda(4, "#c9902e"), 55, 22, 15, room=6)
    for x, z in [(x, side * 13.9) for x in (-20, -2, 16, 34) for side in (-1, 1)] + [(-38, 11.6), (-38, -11.6), (44.5, 7.5), (44.5, -7.5)]:
        stage.put(buildings.stone_lantern(), x, z, room=1)
    _banners(stage, (-34, 26, 42))
    maple = partial(nature.tree, low="#c2502c", high="#f7b545")
    stage.flanks(nature.bamboo, 60, 12, 17, room=1.1, mask=smoothstep(-0.6, 0, canvas.noise(10)))
    stage.flanks(maple, 9, 15, 21, room=2)
    stage.flanks(nature.mountain_pine, 14, 14, 20, room=1.8)
    stage.flanks(nature.fir, 90, 12.5, 18, scale=(0.6, 1.2), room=1.1)
    stage.flanks(nature.fir, 90, 18, 28, scale=(1, 1.5), room=1.3)
    stage.flanks(partial(nature.bush, low="#2b6a40", high="#6fb552"), 44, 10.5, 15, scale=(0.6, 1.1), room=0.9)
    stage.flanks(partial(nature.outcrop, colour="#939c96", cap="#78ad4c"), 22, 10.4, 15, scale=(0.6, 1.1), room=1)
    stage.flanks(nature.log, 9, 10.8, 14, room=1.2)
    stage.flanks(nature.toadstools, 22, 9.9, 13, room=0.5)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(maple, 10, area, (1.1, 1.5), 2)
        stage.scatter(nature.fir, 230, area, (1.1, 1.8), 1.45)
    for area in MIDDLE_DISTANCE:
        stage.scatter(partial(nature.distant_tree, low="#1f6a4c", high="#6cb464"), 36, area, (1.8, 2.6), 1.8)
    _skyline(stage, partial(nature.karst_peak, mist="#8cc49c", green="#24745f"))
    return stage


def desert():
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
    canvas.brighten(ripples * 0.034 * (1 - clay) * smoothstep(-1.2, 0.5, canvas.noise(6)) * smoothstep(55, 35, canvas.x) * smoothstep(34, 24, np.abs(canvas.z)))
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
    for x, z, length in ((-22, 15.5, 7), (8, -16, 8), (-46, -13.6, 5), (9, 18, 6)):
        stage.put(clay_wall(length, 3.4).scale(0.55, 0.6, 1), x, z, 86, room=3.4)
    for step in range(4):
        stage.put(buildings.camel(), 13.5 + step * 3.2, 14.8 + step * 1.4 * (step - 1) * 0.5, 75, 0.85, room=1.6)
    _outposts(stage)
    _banners(stage, (-34, 32, 42))
    poplar = partial(nature.tree, low="#cf8a22", high="#ffe066")
    stage.scatter(partial(nature.tree, low="#4c8a44", high="#b5d458"), 70, (20, 48, 15, 33), room=1.8, mask=smoothstep(-3.5, -2.5, shore) * dry)
    stage.flanks(poplar, 14, 14, 21, room=2.4, mask=dry)
    stage.flanks(partial(nature.dead_tree, colour="#9a7650"), 9, 13, 18, mask=dry)
    stage.flanks(partial(nature.outcrop, colour="#cf9a68"), 32, 10.4, 18, scale=(0.5, 1.4), room=1.3, mask=dry)
    stage.flanks(partial(nature.grass, low="#98843f", high="#e8d584"), 50, 9.8, 16, room=0.5, mask=dry)
    stage.reserve(34, 23, 9)
    stage.scatter(nature.dune, 30, (-62, 70, -40, -22), (7, 11), room=0.6)
    stage.scatter(nature.dune, 90, (-50, 100, 24, 70), (8, 15), room=0.55)
    stage.scatter(nature.dune, 30, (64, 100, -40, 30), (9, 15), room=0.55)
    for area in MIDDLE_DISTANCE:
        stage.scatter(partial(nature.mesa, strata=["#cf9460", "#e3b078", "#c48455"], top="#f0cc8c"), 7, area, (4, 7), room=1)
    _skyline(stage, nature.dune, (18, 28), (70, 110))
    return stage


def icefield():
    stage = Stage(6, shade="#9db6e2", sunlight="#f4f2ee")
    canvas = stage.canvas
    brushes.washes(canvas, "#e9f2fa", [("#f8fbfe", 7, 0.2, 0.8), ("#d5e4f5", 6, 0.7, 0.6)])
    canvas.tint("#b4c8ee", np.clip(-canvas.slope(canvas.noise(5, 2), (-0.6, -0.8)) * 0.4, 0, 0.6))
    snow = canvas.pixels.copy()
    lake = np.minimum(7.6 - np.abs(canvas.z - brushes.road_line(canvas.x, 1.5)), 42 - canvas.x) + canvas.noise(6, 3) * 1.7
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
    brushes.tufts(canvas, canvas.scatter(2400, (1 - ice) * smoothstep(0.6, 1.4, canvas.noise(4))), "#9c8f78", "#cdbf9c", 0.55)

    _camp(stage, "#d9cdb8", nature.SNOW)
    _outposts(stage, "#d9cdb8")
    _banners(stage)
    stage.put(buildings.pagoda(4, nature.SNOW), 60, 40, 20, room=6)
    stage.put(buildings.pavilion(nature.SNOW), 8, 17.5, 15, room=3.2)
    fir = partial(nature.fir, low="#24584f", high="#3f8468", snowy=True)
    stage.flanks(nature.ice_shards, 26, 12, 18, scale=(0.9, 1.9), room=0.9)
    stage.flanks(partial(nature.tree, low="#d9506e", high="#ffeef2"), 5, 15, 19, room=2.2)
    stage.flanks(fir, 70, 13, 27, scale=(0.8, 1.35), room=1.5, mask=1 - ice)
    stage.flanks(nature.ice_shards, 30, 10.2, 13, scale=(0.3, 0.46), room=1.6)
    stage.flanks(partial(nature.outcrop, colour="#8494ae", cap=nature.SNOW), 34, 10.4, 17, scale=(0.5, 1.3), room=1.2)
    stage.scatter(partial(nature.hill, low="#dde9f7", high=nature.SNOW), 14, (0, 100, 48, 80), (9, 15), room=0.7)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(nature.ice_shards, 9, area, (2, 3.6), 0.9)
        stage.scatter(fir, 110, area, (1, 1.6), 1.5, (1 - ice) * smoothstep(-0.5, 0.4, canvas.noise(12)))
    _skyline(stage, nature.mountain, (10, 16), (28, 42))
    return stage


def city():
    stage = Stage(7, shade="#9a94bf", sunlight="#ffefd4")
    canvas = stage.canvas
    side = np.abs(canvas.z)
    brushes.washes(canvas, "#b5ada0", [("#c4b8a4", 7, 0.3, 0.5), ("#a5a49e", 6, 0.6, 0.5)])
    # A pale processional way runs to the gate, through a medallion under each place where an army forms up.
    radius = np.min([canvas.distance(x, 0) for x in (-26, 4, 34)], axis=0)
    way = np.maximum(3.0 - side, 5.6 - radius)
    pale = smoothstep(-0.03, 0.03, way)
    joints = brushes.paving(canvas, 1.25, 1.9, "#7f786e", 1 - pale)
    canvas.paint("#6f8f4c", joints * smoothstep(0.3, 1.2, canvas.noise(4)))
    canvas.paint("#dacdb0", pale)
    medallion = smoothstep(5.05, 5, radius)
    brushes.paving(canvas, 2.5, 2.5, "#9a8e78", pale * (1 - medallion), 0.035)
    canvas.paint("#a5594a", smoothstep(0.28, 0.23, np.abs(way - 0.27)))
    canvas.paint("#d9b45c", smoothstep(0.07, 0.03, np.abs(way - 0.62)))
    turn = np.arctan2(canvas.z, (canvas.x + 11) % 30 - 15)
    for reach, phase in ((4.3, 0), (3.2, 0.5), (2.0, 0)):
        petals = reach * (1 - 0.24 * (np.abs((turn * 12 / (2 * np.pi) + phase) % 1 - 0.5) * 2) ** 2) - radius
        brushes.patch(canvas, petals, "#dccfb2" if phase else "#c8b898", "#94846a", 0.12)
    brushes.patch(canvas, 0.8 - radius, "#d9b45c", "#94846a", 0.12)
    canvas.brighten(canvas.noise(1.2, 3) * 0.014)
    brushes.cracks(canvas, 3.3, "#77726a", smoothstep(0.8, 1.4, canvas.noise(5)) * 0.6, 0.03, 0)
    lawn = smoothstep(10.5, 10.6, side) * smoothstep(14.1, 14, side) * smoothstep(42.1, 42, canvas.x)
    canvas.paint("#d8d0bc", smoothstep(10.1, 10.2, side) * smoothstep(14.5, 14.4, side) * smoothstep(42.5, 42.4, canvas.x))
    canvas.paint("#78a84e", lawn)
    brushes.dabs(canvas, canvas.scatter(42000, lawn), 0.45, 0.14)
    brushes.tufts(canvas, canvas.scatter(16000, joints * _verge(canvas)), "#5f8a44", "#9cc060", 0.4)
    brushes.litter(canvas, canvas.scatter(14000, smoothstep(0.5, 1.7, canvas.noise(4) + _verge(canvas) * 0.6)), ["#f2c14e", "#f7d873", "#e59a36"], 0.28, 0.7)
    stage.cloud_shadows(0.25)

    stage.put(buildings.gatehouse(tiles="#d9a23a"), 48, 0, room=7)
    for z in (-43, -19, 19, 43, 67):
        stage.put(buildings.wall(24), 48, z)
        for along in (-8, 0, 8):
            stage.reserve(48, z + along, 4.5)
            stage.put(buildings.banner(VERMILION, 4).move(y=5), 48, z + along)
    for z in (-26, 26, 55):
        stage.put(buildings.wall(7, 6).scale(1.8, 1, 1) + buildings.hall(3.4, 4, 2, "#d9a23a", buildings.GOLD).move(y=6), 48, z)
    stage.put(buildings.pagoda(4), 66, 26, room=5, scale=1.2)
    stage.put(buildings.hall(7, 16, 4, "#d9a23a", buildings.GOLD), 72, 0, scale=1.3, room=12)
    for sign in (-1, 1):
        _brazier(stage, 44, sign * 4.4, "GateFire")
        stage.put(buildings.war_drum(), 44.4, sign * 9)
        for x in (-40, -10, 12, 32):
            _brazier(stage, x, sign * (14.2 if x > -28 else 11.8))
        for x in (-47, -33, -19, -2, 22, 38):
            stage.put(buildings.balustrade(6), x, sign * 10.3)
            stage.put(buildings.lantern_post(), x + 2, sign * (14.4 if x > -28 else 12), room=0.8)
        for index, x in enumerate(range(-54, 42, 11)):
            tiles = ("#4f6f80", "#3e7f74", "#5a6078")[index % 3]
            stage.put(buildings.hall(4, 6, 2.3, tiles), x, sign * 19, -90 * sign, room=3.6)
    for x, z in np.concatenate([np.mgrid[-30:42:12, 29:62:11].reshape(2, -1).T, np.mgrid[60:96:13, -32:76:15].reshape(2, -1).T]):
        if x < 48 or abs(z - 8) > 22:
            house = buildings.hall(4.4, 6, stage.rng.uniform(2.3, 3.8), stage.rng.choice(["#4f6f80", "#3e7f74", "#5a6078"]))
            stage.put(house, x + stage.rng.uniform(-1, 1), z, stage.rng.choice([0, -90]), room=4)
    ginkgo = partial(nature.tree, low="#d49a26", high="#ffe272")
    stage.flanks(ginkgo, 60, 15.5, 25, xs=(-60, 42), scale=(0.75, 1.05), room=1.6)
    stage.flanks(partial(nature.bush, blooms="#ff9db8"), 50, 11.3, 13.2, xs=(-56, 41), scale=(0.6, 0.9), room=1.3)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(partial(nature.distant_tree, low="#c98a2a", high="#ffdc6a"), 45, area, (0.7, 1), 1.8)
    _skyline(stage, nature.karst_peak)
    return stage


BATTLEFIELDS = {"Grass": grass, "Gorge": gorge, "Muddy": muddy, "Forest": forest, "Desert": desert, "Icefield": icefield, "City": city}
