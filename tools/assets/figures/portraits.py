"""Portraits: each general's own model, rounded off, lit like a painting and inked, before a backdrop of his colours."""

import io
import subprocess
from dataclasses import replace

import numpy as np
from meshkit import Camera, merge, rasterise, rgba, unit
from PIL import Image
from scipy import ndimage

from . import emblems
from .rig import SADDLE, solve

SIZE = 384
SAMPLES = 3
INK = rgba("#2B1A16")[:3]
KEY_YAW, KEY_PITCH = 208, 27
SHINY = {"armour", "trim", "steel", "edge", "brass", "helm", "hair", "jade"}

# How each one sits, over his stance: weapons are brought in beside the face.
POSES = {
    "Hero1": {"right": (0.52, 0.2, -0.2), "right_aim": (-3, 75, 4)},
    "Hero2": {"left": (-0.5, 0.86, 0.2), "left_aim": (0, -78, 0), "head": (-3, 0, -7)},
    "Hero3": {
        "right": (0.24, 0.8, -0.42),
        "right_aim": (0, 80, 0),
        "left": (-0.36, 0.8, -0.2),
        "left_aim": (0, -70, 0),
    },
    "Hero4": {"left": (-0.48, 0.9, 0.2), "left_aim": (0, -78, 0)},
    "Hero5": {"right": (0.9, 0.12, 0), "right_aim": (0, 180, 0), "left": (-0.4, 0.5, 0.1), "head": (-5, 0, 7)},
    "Hero6": {"right": (0.52, 0.52, 0.1), "right_aim": (0, 0, -28), "left": (-0.4, 0.5, 0.1)},
    "Hero7": {"right": (0.4, 0.6, 0.3), "right_aim": (0, 0, -8), "left": (-0.44, 0.4, 0.36)},
    "Hero8": {"right": (0.46, 0.74, 0.24), "right_aim": (4, 0, -12), "head": (-3, 0, 4)},
    "Hero9": {
        "right": (0.44, 0.42, 0.32),
        "right_aim": (8, 0, -10),
        "left": (-0.38, 0.42, 0.36),
        "left_aim": (8, 0, 10),
    },
    "Hero10": {"right": (0.4, 0.1, -0.3), "right_aim": (-6, 0, -6), "neck": 70},
}


def _rounded(mesh, steps=3):
    """Splits every triangle and bulges it along its normals; flat faces stay flat."""
    up = [((i, j), (i + 1, j), (i, j + 1)) for i in range(steps) for j in range(steps - i)]
    down = [((i + 1, j), (i + 1, j + 1), (i, j + 1)) for i in range(steps) for j in range(steps - i - 1)]
    pieces = []
    for corners in np.array(up + down) / steps:
        weights = np.column_stack([1 - corners.sum(axis=1), corners])
        points = weights @ mesh.points
        heights = np.einsum("tpck,tck->tpc", mesh.points[:, None] - points[:, :, None], mesh.normals)
        bulge = np.einsum("pc,tpc,tck->tpk", weights, heights, mesh.normals)
        pieces.append(replace(mesh, points=points + 0.55 * bulge, normals=unit(weights @ mesh.normals)))
    return merge(pieces)


def _step(values, low, high):
    ramp = np.clip((values - low) / (high - low), 0, 1)
    return ramp * ramp * (3 - 2 * ramp)


def _unshadowed(mesh, light, points):
    size = (700, 700)
    nearest = rasterise(mesh, light, size).depth
    x, y, depth = np.moveaxis(light.project(points, size), -1, 0)
    lit = depth < nearest[np.clip(y, 0, size[1] - 1).astype(int), np.clip(x, 0, size[0] - 1).astype(int)] + 0.02
    return ndimage.gaussian_filter(lit.astype(float), 1.6 * SAMPLES)


def _painted(mesh, camera, rim_colour):
    """Colours and coverage, at SAMPLES times the final size."""
    raster = rasterise(mesh, camera, (SIZE * SAMPLES,) * 2)
    covered = raster.triangle >= 0
    normals, points, colour = (
        unit(raster.blend(mesh.normals)),
        raster.blend(mesh.points),
        raster.blend(mesh.colours)[..., :3],
    )
    light = Camera(camera.target, 20, KEY_YAW, KEY_PITCH, 7)
    to_light, to_eye = -light.axes[:, 2], -camera.axes[:, 2]
    facing = normals @ to_light
    lit = (0.72 * _step(facing, 0.12, 0.34) + 0.28 * np.clip(facing, 0, 1)) * _unshadowed(
        mesh, light, points + normals * 0.015
    )

    depth = np.where(covered, raster.depth, camera.distance + 1)
    hollow = np.clip((depth - ndimage.gaussian_filter(depth, 7 * SAMPLES)) * 3, 0, 0.25)
    shade = colour**1.45 * (0.8, 0.72, 0.8)
    colour = (shade + (colour * 1.06 - shade) * lit[..., None]) * (1 - hollow[..., None])
    shiny = np.array([cell in SHINY for cell in mesh.cells])[raster.triangle]
    colour += (0.2 * shiny * lit * _step(normals @ unit(to_light + to_eye), 0.965, 0.98))[..., None]
    rim = _step(normals @ unit(camera.axes @ (0.85, 0.3, 0.4)), 0.42, 0.62)[..., None]
    colour += rim * 0.4 * rim_colour * (1.2 - colour)

    overlap = _step(depth - ndimage.minimum_filter(depth, SAMPLES + 2), 0.035, 0.09)[..., None]
    colour = np.where(covered[..., None], colour + (INK - colour) * overlap * 0.85, INK)
    return colour, ndimage.distance_transform_edt(~covered) < 2.6 * SAMPLES


def _raster(svg, size):
    png = subprocess.run(["rsvg-convert", "-w", str(size)], input=svg.encode(), check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _bust(figure, palette, pose, distance, height, rim_colour):
    stance = figure.motions["idle"].pose_at(0) | {"head": (-3, 0, 0), "torso": (0, 0, 0)} | pose
    mesh = _rounded(palette.dress(figure.posed(solve(figure.build, stance)), "player"))
    camera = Camera(np.array([0.03, height, 0]) + SADDLE * figure.build.mounted, distance, 194, 4, 16)
    colour, coverage = _painted(mesh, camera, rgba(rim_colour)[:3])
    return Image.fromarray(np.uint8(np.dstack([np.clip(colour, 0, 1), coverage]) * 255))


def portrait(figure, palette):
    theme = emblems.THEMES[figure.name]
    picture = _raster(emblems.backdrop(theme), SIZE * SAMPLES)
    picture.alpha_composite(_bust(figure, palette, POSES[figure.name], 5.3, 1.33, theme.light))
    return picture.convert("RGB").resize((SIZE, SIZE), Image.LANCZOS)


def window_icon(figure, palette):
    plate, frame = (_raster(svg, SIZE * SAMPLES) for svg in emblems.icon_layers())
    picture = Image.alpha_composite(plate, _bust(figure, palette, {"right": (2, 0, 0)}, 4.3, 1.28, "#FFE9A8"))
    picture.putalpha(plate.getchannel("A"))
    return Image.alpha_composite(picture, frame).resize((256, 256), Image.LANCZOS)
