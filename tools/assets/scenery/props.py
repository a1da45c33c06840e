"""Small models that fly, roll or appear in effects. Missiles point along +z."""

import numpy as np
from meshkit import Part, cone, cylinder, lathe, merge, polygon, sphere, tube, write_static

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


def bell():
    """A temple bell of light, big enough to stand over a hero: sheer, but for its bands and studs."""
    sheer, solid, bright = "#ffc93878", "#ffb81ee6", "#fff0a0f0"
    profile = [
        (2.5, 0.1),
        (2.3, 0.45),
        (2.22, 0.6),
        (2.0, 1.5),
        (1.98, 1.68),
        (1.85, 3.1),
        (1.82, 3.3),
        (1.45, 4.05),
        (0.7, 4.5),
        (0, 4.55),
    ]
    body = lathe(profile, 16, [solid, bright, sheer, bright, sheer, bright, sheer, solid, bright], (False, False))
    studs = [
        cone(0.15, 0.18, 4, bright, False).rotate(x=90).move(0, y, 1.92).rotate(y=yaw)
        for y in (2.1, 2.65)
        for yaw in range(0, 360, 30)
    ]
    turn = np.linspace(0, np.pi, 6)
    loop = tube(
        np.column_stack([np.cos(turn) * 0.45, 4.5 + np.sin(turn) * 0.65, 0 * turn]), 0.15, 4, solid, across=(0, 0, 1)
    )
    return merge([body, *studs, loop])


def write(folder):
    write_static(folder / "Bell.glb", Part(bell(), "bell", unlit=True, blend=True))
    write_static(folder / "Arrow.glb", Part(arrow(), "arrow", unlit=True))
    write_static(folder / "ArrowHero.glb", Part(arrow("#f2c14e", "#ffffff", "#7ff0dc").scale(1.7), "arrow", unlit=True))
    write_static(folder / "Rock.glb", Part(rock(), "rock"))
