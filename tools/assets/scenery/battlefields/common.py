"""What the battlefields share: the lie of the land, and the armies' camps."""

import numpy as np

from .. import buildings
from ..buildings import AZURE, VERMILION
from ..canvas import smoothstep

# Areas as (x from, x to, z from, z to). A fight is seen from the -z side, so +z gets the deep scenery.
BEHIND = (46, 84, -34, 40)
DEEP_FLANK = (-30, 84, 24, 62)
MIDDLE_DISTANCE = [(84, 125, -50, 110), (-10, 90, 62, 105)]
HORIZON = [(135, 200, -90, 200), (10, 150, 120, 190)]


def verge(canvas):
    """Rises from 0 in the lane to 1 at its sides."""
    return smoothstep(5, 14, np.abs(canvas.z))


def skyline(stage, peak, middle=(5, 9), far=(16, 25)):
    """Two ranges that close the view in every direction the camera can face."""
    for area in MIDDLE_DISTANCE:
        stage.scatter(peak, 30, area, middle, room=0.8)
    for area in HORIZON:
        stage.scatter(peak, 60, area, far, room=0.45)


def brazier(stage, x, z, flame="Fire"):
    stage.put(buildings.brazier(), x, z, room=1.2)
    stage.fire(x, buildings.BRAZIER_HEIGHT, z, flame)


def banners(stage, xs=(-44, -34, 22, 32, 42)):
    for x in xs:
        colour, out = (VERMILION, 14.4) if x > 0 else (AZURE, 12.0)
        for side, yaw in ((1, 180), (-1, 0)):
            stage.put(buildings.banner(colour, 5.0), x, side * out, yaw, room=1.0)


def camp(stage, cloth=buildings.CLOTH, tiles=buildings.THATCH):
    """The enemy's stockade at the far end."""
    for side in (-1, 1):
        stage.put(buildings.palisade(11), 46, side * 11.5)
        stage.put(buildings.watchtower(tiles), 46.5, side * 5, scale=0.85, room=2)
        stage.put(buildings.barricade(), 44.3, side * 10, side * 8)
        stage.put(buildings.war_drum(), 53, side * 4.2)
        brazier(stage, 44.2, side * 2.9)
    stage.put(buildings.tent(VERMILION, cloth), 58, 0, scale=1.8, room=9)
    for x, z in ((51, 10), (52, -10), (51, 15.5), (57, 12), (58, -12), (52, -16), (57, 18), (63, 9)):
        stage.put(buildings.tent(VERMILION, cloth), x, z, z * -1.5, room=3.6)
    for z in (-7, 7):
        stage.put(buildings.banner(VERMILION, 8), 56, z)


def outposts(stage, cloth=buildings.CLOTH):
    """Tents of both sides along the lane."""
    for x, z, colour in (
        (-39, 13.6, AZURE),
        (-29, -16, AZURE),
        (-14, 15.8, AZURE),
        (27, 16.4, VERMILION),
        (37, -16.4, VERMILION),
    ):
        stage.put(buildings.tent(colour, cloth), x, z, -50 * np.sign(z), room=2.6)
        stage.put(buildings.supplies(), x - 3.2, np.sign(z) * (abs(z) - 2), x * 40, room=1.2)
