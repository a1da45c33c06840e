"""The picture that covers a battlefield's ground, painted in world units.

One picture covers the whole plain. Its pixels are spent where the camera looks: densely along the
lane the armies use and ever more thinly towards the horizon. The ground mesh has a vertex at every
knot below, so painters never see that warp.
"""

from contextlib import contextmanager

import numpy as np
from PIL import Image, ImageColor, ImageDraw
from scipy import ndimage, spatial

# (world coordinate, pixel) pairs.
X_KNOTS = np.array([(-130, 0), (-72, 40), (-56, 150), (14, 1800), (50, 2270), (84, 2470), (130, 2530), (330, 2560)])
Z_KNOTS = np.array(
    [(-160, 0), (-44, 24), (-26, 80), (-13, 270), (13, 900), (32, 1120), (64, 1220), (110, 1256), (300, 1280)]
)
WIDTH, HEIGHT = X_KNOTS[-1, 1], Z_KNOTS[-1, 1]

# (x from, x to, z from, z to) of the ground that is seen closely enough to deserve brushwork.
CLOSE = (-70, 80, -26, 46)

_SUPERSAMPLE = 2


def rgb(colour):
    """A colour as three floats from 0 to 1; takes "#rrggbb" or the floats themselves."""
    if isinstance(colour, str):
        return np.array(ImageColor.getrgb(colour), dtype=np.float32) / 255
    return np.asarray(colour, dtype=np.float32)


def smoothstep(low, high, value):
    """Rises smoothly from 0 at low to 1 at high; falls when high is the smaller."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def to_pixels(x, z):
    return np.interp(x, *X_KNOTS.T), np.interp(z, *Z_KNOTS.T)


class Pen:
    """Draws crisp shapes, given as (x, z) points, over the ground."""

    def __init__(self):
        self.image = Image.new("RGBa", (WIDTH * _SUPERSAMPLE, HEIGHT * _SUPERSAMPLE))
        self._draw = ImageDraw.Draw(self.image)

    def polygon(self, points, colour, opacity=1.0):
        column, row = to_pixels(*np.asarray(points).T)
        ink = np.clip([*rgb(colour), 1], 0, 1) * opacity * 255
        outline = np.column_stack([column, row]) * _SUPERSAMPLE
        self._draw.polygon(outline.ravel().tolist(), fill=tuple(ink.astype(int)))

    def oval(self, x, z, radius_x, radius_z, colour, opacity=1.0):
        turn = np.linspace(0, 2 * np.pi, 12, endpoint=False)
        self.polygon(np.column_stack([x + radius_x * np.cos(turn), z + radius_z * np.sin(turn)]), colour, opacity)

    def leaf(self, x, z, angle, length, width, colour, opacity=1.0):
        """A pointed stroke from (x, z); at angle 0 it points along +x, which is up the screen."""
        along = np.array([np.cos(angle), np.sin(angle)]) * length
        across = np.array([-np.sin(angle), np.cos(angle)]) * width / 2
        foot = np.array([x, z])
        self.polygon([foot, foot + along * 0.35 + across, foot + along, foot + along * 0.35 - across], colour, opacity)


class Canvas:
    """The ground picture. Masks and fields are arrays of its size; x and z give each pixel's place."""

    def __init__(self, rng):
        self.rng = rng
        columns = np.interp(np.arange(WIDTH) + 0.5, *X_KNOTS.T[::-1])
        rows = np.interp(np.arange(HEIGHT) + 0.5, *Z_KNOTS.T[::-1])
        self.x, self.z = np.meshgrid(columns.astype(np.float32), rows.astype(np.float32))
        self.pixels = np.zeros((HEIGHT, WIDTH, 3), dtype=np.float32)

    def noise(self, size, octaves=3, stretch=1.0):
        """A fresh random field of unit spread, with blobs `size` across and `stretch` times as long in x."""
        total = np.zeros_like(self.x)
        for octave in range(octaves):
            lattice = self.rng.standard_normal((128, 128)).astype(np.float32)
            fine = ndimage.zoom(lattice, 4, order=3, mode="grid-wrap", grid_mode=True)
            step = 4 * 2**octave / size
            u, v = self.x / stretch * step, self.z * step
            at = [0.8 * u + 0.6 * v, 0.8 * v - 0.6 * u]
            total += ndimage.map_coordinates(fine, at, order=1, mode="grid-wrap") * 0.5**octave
        return total / total.std()

    def cells(self, size, wobble=0.0):
        """Splits the ground into cells: each pixel's distance from a border, and a random 0..1 a cell."""
        xs, zs = np.meshgrid(np.arange(-130, 200, size), np.arange(-80, 150, size))
        seeds = np.column_stack([xs.ravel(), zs.ravel()]) + self.rng.uniform(-0.42, 0.42, (xs.size, 2)) * size
        places = np.dstack([self.x + self.noise(size / 2, 2) * wobble, self.z + self.noise(size / 2, 2) * wobble])
        distance, index = spatial.cKDTree(seeds).query(places, k=2)
        return (distance[..., 1] - distance[..., 0]) / 2, self.rng.random(len(seeds))[index[..., 0]]

    def distance(self, x, z, stretch=1.0):
        return np.hypot((self.x - x) / stretch, self.z - z)

    def paint(self, colour, mask=1.0):
        self.pixels += (rgb(colour) - self.pixels) * np.asarray(mask, dtype=np.float32)[..., None]

    def tint(self, colour, mask):
        """Multiplies by a colour, as a shadow does."""
        self.pixels *= 1 + (rgb(colour) - 1) * mask[..., None]

    def brighten(self, amount):
        self.pixels *= 1 + amount[..., None]

    def slope(self, height, direction):
        """How steeply a height field faces the (x, z) direction."""
        along_z, along_x = np.gradient(height, self.z[:, 0], self.x[0])
        return -(along_x * direction[0] + along_z * direction[1])

    def at(self, field, x, z):
        column, row = to_pixels(x, z)
        return field[np.minimum(row.astype(int), HEIGHT - 1), np.minimum(column.astype(int), WIDTH - 1)]

    def scatter(self, tries, mask=None, area=CLOSE):
        """Random (x, z) places, each kept with the chance that the mask gives there."""
        x, z = self.rng.uniform(*area[:2], tries), self.rng.uniform(*area[2:], tries)
        kept = np.full(tries, True) if mask is None else self.rng.random(tries) < self.at(mask, x, z)
        return np.column_stack([x, z])[kept]

    @contextmanager
    def pen(self):
        pen = Pen()
        yield pen
        layer = np.frombuffer(pen.image.reduce(_SUPERSAMPLE).tobytes(), np.uint8).reshape(
            HEIGHT, WIDTH, 4
        ) / np.float32(255)
        self.pixels = self.pixels * (1 - layer[..., 3:]) + layer[..., :3]

    def silhouette(self, polygons, blur):
        """A soft mask of polygons given as an array of (polygon, corner, x and z)."""
        image = Image.new("L", (WIDTH, HEIGHT))
        draw = ImageDraw.Draw(image)
        for outline in np.dstack(to_pixels(polygons[..., 0], polygons[..., 1])):
            draw.polygon(outline.ravel().tolist(), fill=255)
        return ndimage.gaussian_filter(np.asarray(image, dtype=np.float32) / 255, blur)

    def image(self):
        return Image.fromarray((np.clip(self.pixels, 0, 1) * 255 + 0.5).astype(np.uint8))
