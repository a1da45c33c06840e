"""Small models that fly, roll or appear in effects. Missiles point along +z."""

import numpy as np
from meshkit import Part, cone, cylinder, merge, polygon, sphere, write_static

from .nature import rough

ROCK_RADIUS = 3.5


def arrow(shaft="#e8cf9c", head="#eef4f8", feathers="#ffffff"):
    """Far stouter than a real arrow, or it would vanish at the distance a fight is seen from."""
    vane = polygon([(0, -0.62), (0.15, -0.7), (0.13, -0.42), (0, -0.28)], feathers).two_faced()
    parts = [cylinder(0.045, 1.0, 3, shaft, caps=(False, False)).move(y=-0.6), cone(0.11, 0.3, 3, head).move(y=0.35)]
    return merge(parts + [vane.rotate(y=yaw) for yaw in (0, 120, 240)]).rotate(x=90)


def rock():
    rng = np.random.default_rng(3)
    stone = rough(rng, sphere(ROCK_RADIUS, 8, 6, "#8f7f78"), 0.32)
    return stone.paint("#a8968a", rng.random(len(stone)) < 0.3).paint("#766a68", rng.random(len(stone)) < 0.2)


def write(folder):
    write_static(folder / "Arrow.glb", Part(arrow(), "arrow", unlit=True))
    write_static(folder / "ArrowHero.glb", Part(arrow("#f2c14e", "#ffffff", "#7ff0dc").scale(1.7), "arrow", unlit=True))
    write_static(folder / "Rock.glb", Part(rock(), "rock"))
