"""A battlefield under construction: its ground picture and its props, and the baking that turns them
into one unlit model.

The scenery is moved 30 along x on two-wave levels while the armies are not, so in the scenery's own
coordinates the armies may stand anywhere in LANE. Landmarks stand beyond its far end.
"""

from dataclasses import replace
from itertools import product

import numpy as np
from meshkit import Camera, Mesh, Part, merge, unit, write_static
from PIL import Image, ImageDraw

from .canvas import HEIGHT, WIDTH, X_KNOTS, Z_KNOTS, Canvas, rgb, smoothstep, to_pixels

TO_SUN = unit((-0.40, 0.76, -0.51))

LANE = (-52, 43)
LANE_HALF_WIDTH = 13.0
# The board is narrower than the enemy's grid; between the two lies a verge for props too low to hide anyone.
BOARD_HALF_WIDTH = 9.6
VERGE_HEIGHT = 1.1

# Faces painted with this cell name give light and take no shade.
GLOW = "glow"

# Where the board and the armies stand, props are pressed into a relief this thin, leaning away from the camera so
# that they still look upright. The whole model is sunk by as much, and so nothing pokes through a cell or a shadow.
_RELIEF_DEPTH = 0.08
_RELIEF_LEAN = (1.0, 0.15)

_CHUNK_LENGTH = 22
_SHADOW_MAP_SCALE = 5
_JPEG_QUALITY = 82


def _viewpoints():
    """A spread of the cameras that the game can reach, on the tallest screen and with a margin."""
    for shift in (0, -30):
        for distance, pitch in ((25, 42), (35, 45), (45, 48)):
            yield Camera((shift - 2, 0, 0), distance, 90, pitch, 80)
    for x, z, distance in product(range(-50, 66, 10), (-10, 0, 10), (22, 34, 50)):
        yield Camera((x, 0, z), distance, 65, 35, 78)
    # Half way through the swing from the board to the fight.
    for x in range(-30, 21, 10):
        yield Camera((x, 0, 0), 40, 78, 39, 78)


def _ever_seen(mesh):
    """Which triangles face some camera that has them in view."""
    seen, normals, centres = np.full(len(mesh), False), mesh.face_normals, mesh.centres
    for camera in _viewpoints():
        eye = camera.target - camera.axes[:, 2] * camera.distance
        screen = camera.project(mesh.points, (1, 2))
        in_view = (screen[..., :2].max(axis=1) > 0).all(axis=1) & (screen[..., :2].min(axis=1) < (1, 2)).all(axis=1)
        seen |= in_view & (screen[..., 2].max(axis=1) > 0) & (((eye - centres) * normals).sum(axis=1) > 0)
    return seen & (mesh.points[..., 1].max(axis=1) > 0)


def _along_sunlight(points):
    """Where the shadow of each point falls on the ground, as (x, z)."""
    return (points - TO_SUN * np.maximum(points[..., 1:2], 0) / TO_SUN[1])[..., ::2]


def _in_sunlight(mesh):
    """Which corners no other prop shades."""
    spots = (_along_sunlight(mesh.points) + (140, 170)) * _SHADOW_MAP_SCALE
    heights = mesh.points[..., 1]
    size = 480 * _SHADOW_MAP_SCALE
    image = Image.new("F", (size, size))
    draw = ImageDraw.Draw(image)
    for index in np.argsort(heights.min(axis=1), kind="stable"):
        draw.polygon(spots[index].ravel().tolist(), fill=heights[index].min())
    probes = np.clip(spots, 0, size - 1).astype(int)
    above = np.asarray(image)[probes[..., 1], probes[..., 0]]
    return above < heights + 0.6


def _pressed(mesh):
    thinning = _RELIEF_DEPTH * 0.8 / mesh.points[..., 1].max()
    return mesh.transform([[1, _RELIEF_LEAN[0], 0], [0, thinning, 0], [0, _RELIEF_LEAN[1], 1]])


def _ground_mesh():
    xs, zs = X_KNOTS[:, 0], Z_KNOTS[:, 0]
    triangles = []
    for (x0, x1), (z0, z1) in product(zip(xs, xs[1:]), zip(zs, zs[1:])):
        triangles += [((x0, 0, z0), (x0, 0, z1), (x1, 0, z1)), ((x0, 0, z0), (x1, 0, z1), (x1, 0, z0))]
    return Mesh.of(triangles).map_uv(lambda p: np.column_stack(to_pixels(p[:, 0], p[:, 2])) / (WIDTH, HEIGHT))


class Stage:
    def __init__(self, seed, shade="#8f9dc4", sunlight="#fff6e0"):
        self.rng = np.random.default_rng(seed)
        self.canvas = Canvas(np.random.default_rng(seed + 100))
        self.shade, self.sunlight = rgb(shade), rgb(sunlight)
        self.fires = []
        self._props = []
        self._reliefs = []
        self._claims = np.zeros((0, 3))

    def put(self, mesh, x, z, yaw=0.0, scale=1.0, room=0.0):
        """Stands a prop on the ground and keeps scattered props `room` away from it."""
        placed = mesh.scale(scale).rotate(y=yaw).move(x, 0, z)
        if self._obstructs(placed):
            raise ValueError(f"the prop at ({x}, {z}) would hide the armies")
        self._props.append(placed)
        self.reserve(x, z, room)

    def scatter(self, make, tries, area, scale=(0.8, 1.25), room=1.5, mask=None):
        """Strews make(rng) over (x from, x to, z from, z to), wherever there is room and nothing gets hidden."""
        for placed, claim in self._candidates(make, tries, area, scale, room, mask):
            if not self._obstructs(placed):
                self._props.append(placed)
                self.reserve(*claim)

    def emboss(self, make, tries, scale=(0.7, 1.1), room=1.0, mask=1.0):
        """Strews knee-high props, in relief, along the inner edges of the lane."""
        chance = smoothstep(4.4, 6.2, np.abs(self.canvas.z)) * mask
        for placed, claim in self._candidates(
            make, tries, (-50, 22, -BOARD_HALF_WIDTH, BOARD_HALF_WIDTH), scale, room, chance
        ):
            self._reliefs.append(placed)
            self.reserve(*claim)

    def flanks(self, make, tries, near, far, xs=(-62, 62), **options):
        """Scatters along both sides of the lane, between two distances from its middle."""
        self.scatter(make, tries, (*xs, near, far), **options)
        self.scatter(make, tries, (*xs, -far, -near), **options)

    def reserve(self, x, z, room):
        self._claims = np.vstack([self._claims, (x, z, room)])

    def fire(self, x, y, z, prefab="Fire"):
        """Notes a flame for the battlefield's prefab, and warms the ground under it."""
        self.fires.append((prefab, [x, y, z]))
        self.canvas.paint("#ffb95e", smoothstep(4.5, 0, self.canvas.distance(x, z)) * 0.4)

    def cloud_shadows(self, strength):
        self.canvas.tint(self.shade, smoothstep(0.3, 1.2, self.canvas.noise(20, 2)) * strength)

    def write(self, path):
        """Bakes the light and writes the model. Returns the number of triangles."""
        props, reliefs = merge(self._props), merge(self._reliefs)
        self._shade_ground(props + reliefs)
        props = (self._lit(props) + _pressed(self._lit(reliefs))).keep(_ever_seen).move(y=-_RELIEF_DEPTH)
        # Near chunks come first and the ground last, so that hidden pixels fail the depth test.
        chunk = np.floor(np.minimum(props.centres[:, 0], 100) / _CHUNK_LENGTH) * 3 + np.digitize(
            props.centres[:, 2], (0, 30)
        )
        parts = [
            Part(props.keep(chunk == key), f"props{index}", unlit=True) for index, key in enumerate(np.unique(chunk))
        ]
        write_static(
            path,
            parts
            + [Part(_ground_mesh().move(y=-_RELIEF_DEPTH), "ground", self.canvas.image(), _JPEG_QUALITY, unlit=True)],
        )
        return len(props)

    def _candidates(self, make, tries, area, scale, room, mask):
        """Props of varied size, turn and tone on unclaimed ground, each with the claim it would make."""
        for x, z in self.canvas.scatter(tries, mask, area):
            size = self.rng.uniform(*scale)
            if (np.hypot(*(self._claims[:, :2] - (x, z)).T) >= self._claims[:, 2] + room * size).all():
                placed = make(self.rng).scale(size).rotate(y=self.rng.uniform(0, 360)).move(x, 0, z)
                tone = np.append(self.rng.uniform(0.93, 1.06) * self.rng.uniform(0.98, 1.02, 3), 1)
                yield replace(placed, colours=placed.colours * tone), (x, z, room * size)

    @staticmethod
    def _obstructs(mesh):
        x, y, z = mesh.points.reshape(-1, 3).T
        beside = (x > LANE[0]) & (x < LANE[1]) & (y > 0)
        # Behind the player's rows only the board needs room.
        clearance = np.abs(z) - np.where(x < -28, BOARD_HALF_WIDTH + 1, LANE_HALF_WIDTH)
        # In a fight the camera looks in from the -z side, so props there must stay under its line of sight.
        allowed = np.where(clearance < 0, VERGE_HEIGHT, np.where(z < 0, 3 + 2.6 * clearance, np.inf))
        return (beside & ((y > allowed) | ((np.abs(z) < BOARD_HALF_WIDTH) & (x < 11)))).any()

    def _shade_ground(self, props):
        canvas = self.canvas
        feet = props.points[props.points[..., 1].min(axis=1) < 0.8][..., ::2]
        canvas.tint(self.shade * 0.9, canvas.silhouette(feet, 7) * 0.45)
        canvas.tint(self.shade, canvas.silhouette(_along_sunlight(props.points), 2.2) * 0.85)

    def _lit(self, props):
        facing = smoothstep(-0.3, 0.85, props.normals @ TO_SUN)
        sun = (facing * (0.4 + 0.6 * _in_sunlight(props)))[..., None]
        ambient = self.shade * (0.98 + 0.1 * props.normals[..., 1:2])
        light = ambient + (self.sunlight * 1.1 - ambient) * sun
        light *= 0.84 + 0.16 * smoothstep(0, 1.2, props.points[..., 1:2])
        light[props.cells == GLOW] = 1
        return replace(props, colours=np.dstack([props.colours[..., :3] * light, props.colours[..., 3:]]))
