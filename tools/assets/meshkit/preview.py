"""A small software renderer, for looking at models without starting the game."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

from .mesh import rgba, rotation, unit

SUN = unit((-0.40, 0.76, -0.51))
_NEAR = 0.05


@dataclass
class Camera:
    """Looks at `target` from `distance` away. At yaw 0 it looks along +z (at a figure's back); pitch looks down."""

    target: tuple = (0, 1, 0)
    distance: float = 6.0
    yaw: float = 150.0
    pitch: float = 20.0
    fov: float = 30.0  # vertical, in degrees

    @property
    def axes(self):
        return rotation(self.pitch, self.yaw)

    def project(self, points, size):
        """Pixel x, pixel y and depth."""
        view = (np.asarray(points) - self.target) @ self.axes + (0, 0, self.distance)
        zoom = size[1] / 2 / np.tan(np.radians(self.fov / 2)) / np.maximum(view[..., 2], _NEAR)
        return np.stack([size[0] / 2 + view[..., 0] * zoom, size[1] / 2 - view[..., 1] * zoom, view[..., 2]], axis=-1)


@dataclass
class Raster:
    """What each pixel sees: a triangle (-1 for none), the weights of its corners, and the depth."""

    triangle: np.ndarray
    weights: np.ndarray
    depth: np.ndarray

    def blend(self, corner_values):
        return np.einsum("hwc,hwck->hwk", self.weights, corner_values[self.triangle])


def rasterise(mesh, camera, size):
    """Back faces are culled, as in the game; so are triangles that reach behind the camera."""
    width, height = size
    raster = Raster(np.full((height, width), -1), np.zeros((height, width, 3)), np.full((height, width), np.inf))
    screen = camera.project(mesh.points, size)
    u, v = screen[:, 1] - screen[:, 0], screen[:, 2] - screen[:, 0]
    areas = u[:, 0] * v[:, 1] - u[:, 1] * v[:, 0]
    lows = np.clip(np.floor(screen[..., :2].min(axis=1)), 0, size).astype(int)
    highs = np.clip(np.ceil(screen[..., :2].max(axis=1)), 0, size).astype(int)
    for index in np.flatnonzero((areas > 1e-9) & (screen[..., 2].min(axis=1) > _NEAR) & (highs > lows).all(axis=1)):
        (left, top), (right, bottom) = lows[index], highs[index]
        x = np.arange(left, right)[None, :] + 0.5 - screen[index, 0, 0]
        y = np.arange(top, bottom)[:, None] + 0.5 - screen[index, 0, 1]
        second = (x * v[index, 1] - y * v[index, 0]) / areas[index]
        third = (y * u[index, 0] - x * u[index, 1]) / areas[index]
        weights = np.stack([1 - second - third, second, third], axis=-1) / screen[index, :, 2]
        depth = 1 / np.maximum(weights.sum(axis=-1), 1e-12)
        window = np.s_[top:bottom, left:right]
        hit = (weights.min(axis=-1) >= -1e-9) & (depth < raster.depth[window])
        raster.triangle[window][hit] = index
        raster.weights[window][hit] = weights[hit] * depth[hit, None]
        raster.depth[window][hit] = depth[hit]
    return raster


def render(mesh, camera=None, size=(256, 256), background="#9DB77C", unlit=False, texture=None, sun=SUN, samples=2):
    """A picture of the mesh's colours under a warm sun and a cool sky."""
    raster = rasterise(mesh, camera or Camera(), (size[0] * samples, size[1] * samples))
    colour = raster.blend(mesh.colours)[..., :3]
    if texture:
        texels = (raster.blend(mesh.uvs) % 1 * texture.size).astype(int) % texture.size
        colour *= np.asarray(texture.convert("RGB"))[texels[..., 1], texels[..., 0]] / 255
    if not unlit:
        normals = unit(raster.blend(mesh.normals))
        sunlight = np.clip(normals @ sun, 0, 1)[..., None]
        colour *= np.array([0.58, 0.60, 0.68]) + 0.1 * normals[..., 1:2] + sunlight * (0.50, 0.44, 0.32)
    colour[raster.triangle < 0] = rgba(background)[:3]
    return Image.fromarray(np.uint8(np.clip(colour, 0, 1) * 255)).reduce(samples)


def contact_sheet(pictures, columns, captions=()):
    """Lays equally large pictures out in rows."""
    width, height = pictures[0].size
    sheet = Image.new("RGB", (width * columns, height * -(-len(pictures) // columns)), "#2B2118")
    places = [(index % columns * width, index // columns * height) for index in range(len(pictures))]
    for picture, place in zip(pictures, places):
        sheet.paste(picture, place)
    for caption, (x, y) in zip(captions, places):
        ImageDraw.Draw(sheet).text((x + 4, y + 2), caption, fill="#2B2118")
    return sheet
