"""Flat-shaded building blocks. `paint` is a colour or a palette cell's name, as for Mesh.paint."""

import numpy as np

from . import detail
from .mesh import Mesh, merge, unit

WHITE = "#FFFFFF"


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _signed_area(outline):
    return sum(_turn(outline[0], b, c) for b, c in zip(outline[1:], outline[2:])) / 2


def _clip_ears(outline):
    """Index triples that fill an anticlockwise 2D outline."""
    left, triangles = list(range(len(outline))), []

    def is_ear(corners):
        a, b, c = (outline[i] for i in corners)
        others = (outline[i] for i in left if i not in corners)
        return _turn(a, b, c) > 0 and not any(min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) >= 0 for p in others)

    while len(left) >= 3:
        candidates = [(left[i - 1], left[i], left[(i + 1) % len(left)]) for i in range(len(left))]
        ear = next(filter(is_ear, candidates), candidates[0])
        triangles.append(ear)
        left.remove(ear[1])
    return triangles


def polygon(corners, paint=WHITE):
    """One face, concave or not. 2D corners lie in the xy plane and face +z; 3D corners face by their winding."""
    corners = np.asarray(corners, dtype=float)
    if corners.shape[1] == 2:
        corners = np.column_stack([corners, np.zeros(len(corners))])[:: 1 if _signed_area(corners) > 0 else -1]
    normal = unit(np.cross(corners, np.roll(corners, -1, axis=0)).sum(axis=0))
    across = unit(np.cross(normal, np.eye(3)[np.argmin(np.abs(normal))]))
    outline = corners @ np.column_stack([across, np.cross(normal, across)])
    return Mesh.of(corners[np.array(_clip_ears(outline))]).paint(paint)


def loft(rings, paint=WHITE, caps=(True, True), closed=True):
    """Skins rings of equally many points. Stacked upwards, rings that run from +z towards +x face outwards.

    `paint` may be a list with one entry a band; `caps` closes the first and the last ring.
    """
    rings = np.asarray(rings, dtype=float)
    paints = paint if isinstance(paint, list) else [paint] * (len(rings) - 1)
    count = rings.shape[1]
    edges = [(i, (i + 1) % count) for i in range(count if closed else count - 1)]
    parts = []
    for low, high, band_paint in zip(rings, rings[1:], paints):
        band = [corners for i, j in edges for corners in ((low[i], low[j], high[j]), (low[i], high[j], high[i]))]
        parts.append(Mesh.of(band).paint(band_paint))
    for wanted, ring, cap_paint in zip(caps, (rings[0][::-1], rings[-1]), (paints[0], paints[-1])):
        if wanted and closed and np.ptp(ring, axis=0).max() > 1e-9:
            parts.append(polygon(ring, cap_paint))
    return merge(parts)


def lathe(profile, sides=8, paint=WHITE, caps=(True, True), arc=None):
    """Turns (radius, y) pairs, bottom first, about the y axis, with a flat side towards +z.

    `arc` = (from, to) in degrees from +z towards +x makes an open part of the shell.
    """
    sides = detail.sides(sides)
    angles = np.radians(np.linspace(*arc, sides + 1) if arc else (np.arange(sides) + 0.5) * 360 / sides)
    rings = [np.column_stack([r * np.sin(angles), np.full(len(angles), y), r * np.cos(angles)]) for r, y in profile]
    return loft(rings, paint, caps, closed=arc is None)


def cylinder(radius, height, sides=8, paint=WHITE, top=None, caps=(True, True)):
    """Stands on y = 0; `top` is the upper radius when it differs."""
    return lathe([(radius, 0), (radius if top is None else top, height)], sides, paint, caps)


def cone(radius, height, sides=8, paint=WHITE, base=True):
    return cylinder(radius, height, sides, paint, top=0, caps=(base, False))


def sphere(radius, sides=8, bands=5, paint=WHITE):
    """Centred on the origin."""
    angles = np.linspace(0, np.pi, detail.sides(bands) + 1)
    return lathe([(round(radius * np.sin(a), 12), -radius * np.cos(a)) for a in angles], sides, paint)


def prism(bottom, top, height, paint=WHITE, lean=(0, 0), caps=(True, True)):
    """A tapered box on y = 0. `bottom` and `top` are (width, depth); `lean` shifts the top in x and z."""
    square = np.array([(1, 0, 1), (1, 0, -1), (-1, 0, -1), (-1, 0, 1)]) / 2
    low, high = square * (bottom[0], 0, bottom[1]), square * (top[0], 0, top[1]) + (lean[0], height, lean[1])
    return loft([low, high], paint, caps)


def box(width, height, depth, paint=WHITE):
    """Centred on the origin."""
    return prism((width, depth), (width, depth), height, paint).move(y=-height / 2)


def extrude(outline, depth, paint=WHITE, edge=None):
    """An xy outline made `depth` thick about z = 0; `edge` paints the rim differently."""
    outline = np.asarray(outline, dtype=float)
    outline = outline[:: 1 if _signed_area(outline) > 0 else -1]
    back, front = (np.column_stack([outline, np.full(len(outline), z)]) for z in (-depth / 2, depth / 2))
    rim = loft([back, front], paint if edge is None else edge, caps=(False, False))
    return rim + polygon(front, paint) + polygon(back[::-1], paint)


def tube(path, radius, sides=5, paint=WHITE, caps=(True, True), across=(1, 0, 0)):
    """Follows a 3D path. `radius` is one number, one a point, or a (width, depth) pair a point; 0 makes a tip.

    Widths are measured along the direction nearest to `across`.
    """
    path = np.asarray(path, dtype=float)
    radii = [radius] * len(path) if np.isscalar(radius) else radius
    sides = detail.sides(sides)
    steps = unit(np.diff(path, axis=0))
    tangents = unit(np.vstack([steps[:1], steps[:-1] + steps[1:], steps[-1:]]))
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    side, rings = np.asarray(across, dtype=float), []
    for point, tangent, size in zip(path, tangents, radii):
        if abs(side @ tangent) > 0.999:
            side = np.eye(3)[np.argmin(np.abs(tangent))]
        side = unit(side - tangent * (side @ tangent))
        width, depth = np.broadcast_to(size, 2)
        rings.append(
            point + np.outer(np.sin(angles), side) * width + np.outer(np.cos(angles), np.cross(side, tangent)) * depth
        )
    return loft(rings, paint, caps)
