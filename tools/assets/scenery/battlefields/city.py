"""The paved avenue that leads to a walled gate."""

from functools import partial

import numpy as np

from .. import brushes, buildings, nature
from ..buildings import VERMILION
from ..canvas import smoothstep
from ..stage import Stage
from .common import BEHIND, DEEP_FLANK, brazier, skyline, verge


def build():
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
    canvas.paint(
        "#d8d0bc", smoothstep(10.1, 10.2, side) * smoothstep(14.5, 14.4, side) * smoothstep(42.5, 42.4, canvas.x)
    )
    canvas.paint("#78a84e", lawn)
    brushes.dabs(canvas, canvas.scatter(42000, lawn), 0.45, 0.14)
    brushes.tufts(canvas, canvas.scatter(16000, joints * verge(canvas)), "#5f8a44", "#9cc060", 0.4)
    brushes.litter(
        canvas,
        canvas.scatter(14000, smoothstep(0.5, 1.7, canvas.noise(4) + verge(canvas) * 0.6)),
        ["#f2c14e", "#f7d873", "#e59a36"],
        0.28,
        0.7,
    )
    stage.cloud_shadows(0.25)

    stage.put(buildings.gatehouse(tiles="#d9a23a"), 48, 0, room=7)
    for z in (-43, -19, 19, 43, 67):
        stage.put(buildings.wall(24), 48, z)
        for along in (-8, 0, 8):
            stage.reserve(48, z + along, 4.5)
            stage.put(buildings.banner(VERMILION, 4).move(y=5), 48, z + along)
    for z in (-26, 26, 55):
        stage.put(
            buildings.wall(7, 6).scale(1.8, 1, 1) + buildings.hall(3.4, 4, 2, "#d9a23a", buildings.GOLD).move(y=6),
            48,
            z,
        )
    stage.put(buildings.pagoda(4), 66, 26, room=5, scale=1.2)
    stage.put(buildings.hall(7, 16, 4, "#d9a23a", buildings.GOLD), 72, 0, scale=1.3, room=12)
    for sign in (-1, 1):
        brazier(stage, 44, sign * 4.4, "GateFire")
        stage.put(buildings.war_drum(), 44.4, sign * 9)
        for x in (-40, -10, 12, 32):
            brazier(stage, x, sign * (14.2 if x > -28 else 11.8))
        for x in (-47, -33, -19, -2, 22, 38):
            stage.put(buildings.balustrade(6), x, sign * 10.3)
            stage.put(buildings.lantern_post(), x + 2, sign * (14.4 if x > -28 else 12), room=0.8)
        for index, x in enumerate(range(-54, 42, 11)):
            tiles = ("#4f6f80", "#3e7f74", "#5a6078")[index % 3]
            stage.put(buildings.hall(4, 6, 2.3, tiles), x, sign * 19, -90 * sign, room=3.6)
    for x, z in np.concatenate(
        [np.mgrid[-30:42:12, 29:62:11].reshape(2, -1).T, np.mgrid[60:96:13, -32:76:15].reshape(2, -1).T]
    ):
        if x < 48 or abs(z - 8) > 22:
            house = buildings.hall(
                4.4, 6, stage.rng.uniform(2.3, 3.8), stage.rng.choice(["#4f6f80", "#3e7f74", "#5a6078"])
            )
            stage.put(house, x + stage.rng.uniform(-1, 1), z, stage.rng.choice([0, -90]), room=4)
    stage.emboss(buildings.lost_arms, 14, room=2.5)
    stage.emboss(lambda rng: buildings.supplies(), 10, (0.7, 0.85), 2.5, smoothstep(6.5, 7.5, side))
    ginkgo = partial(nature.tree, low="#d49a26", high="#ffe272")
    stage.flanks(ginkgo, 60, 15.5, 25, xs=(-60, 42), scale=(0.75, 1.05), room=1.6)
    stage.flanks(partial(nature.bush, blooms="#ff9db8"), 50, 11.3, 13.2, xs=(-56, 41), scale=(0.6, 0.9), room=1.3)
    for area in (BEHIND, DEEP_FLANK):
        stage.scatter(partial(nature.distant_tree, low="#c98a2a", high="#ffdc6a"), 45, area, (0.7, 1), 1.8)
    skyline(stage, nature.karst_peak)
    return stage
