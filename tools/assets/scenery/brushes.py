"""Brushwork for the ground. The camera always looks roughly along +x, so whatever is painted leaning
that way seems to stand up."""

import numpy as np

from .canvas import rgb, smoothstep

SHADE = "#1d2c3a"


def washes(canvas, base, layers):
    """A base coat, then (colour, blob size, threshold, opacity) washes with ragged, brushy edges."""
    canvas.paint(base)
    bristles = canvas.noise(0.28, 2, stretch=3.0)
    for colour, size, threshold, opacity in layers:
        field = canvas.noise(size) + bristles * 0.13
        canvas.paint(colour, smoothstep(threshold - 0.12, threshold + 0.12, field) * opacity)
    canvas.brighten(bristles * 0.008)


def patch(canvas, inside, colour, rim, rim_width=0.35):
    """Fills where `inside` (a distance) is positive, with a rim round it. Returns the mask."""
    canvas.paint(rim, smoothstep(-rim_width - 0.1, -rim_width + 0.1, inside) * 0.7)
    mask = smoothstep(-0.05, 0.05, inside)
    canvas.paint(colour, mask)
    return mask


def road_line(x, sway=2.2):
    """The z of the road's middle; it straightens to meet the gate at the far end."""
    return sway * (np.sin(x * 0.105 + 0.6) + 0.45 * np.sin(x * 0.23)) * smoothstep(50, 34, x)


def ruts(canvas, offset, colour, mask, gauge=0.95):
    """Cart tracks either side of the line where `offset` is 0."""
    groove = smoothstep(0.2, 0.08, np.abs(np.abs(offset) - gauge))
    canvas.paint(colour, groove * mask * smoothstep(-1.2, 0.6, canvas.noise(3)) * 0.65)


def dabs(canvas, places, size, strength):
    """Short strokes a little lighter or darker than what lies under them."""
    rng = canvas.rng
    with canvas.pen() as pen:
        for (x, z), under in zip(places, canvas.at(canvas.pixels, *places.T)):
            length = size * rng.uniform(0.6, 1.3)
            pen.leaf(x, z, rng.normal(0, 0.25), length, length * 0.3, under * (1 + rng.uniform(-1, 1) * strength))


def tufts(canvas, places, dark, light, size=0.7):
    rng = canvas.rng
    with canvas.pen() as pen:
        for x, z in places:
            height = size * rng.uniform(0.7, 1.3)
            pen.oval(x + 0.1 * height, z + 0.12 * height, 0.2 * height, 0.42 * height, SHADE, 0.16)
            for angle, colour, reach in (
                (-0.7, dark, 0.75),
                (0.7, dark, 0.75),
                (0, dark, 1.1),
                (-0.3, light, 0.9),
                (0.33, light, 0.8),
            ):
                pen.leaf(x, z + angle * 0.15, angle + rng.normal(0, 0.1), height * reach, height * 0.2, colour)


def ferns(canvas, places, dark, light, size=1.0):
    rng = canvas.rng
    with canvas.pen() as pen:
        for x, z in places:
            reach = size * rng.uniform(0.7, 1.25)
            pen.oval(x + 0.1, z + 0.15, reach * 0.7, reach * 0.7, SHADE, 0.2)
            for colour, length, count in ((dark, reach, 9), (light, reach * 0.68, 6)):
                for angle in np.linspace(0, 2 * np.pi, count, endpoint=False) + rng.uniform(0, 1):
                    pen.leaf(x, z, angle, length, length * 0.33, colour)


def flowers(canvas, places, colours, size=0.1):
    rng = canvas.rng
    with canvas.pen() as pen:
        for x, z in places:
            petal = size * rng.uniform(0.75, 1.2)
            colour = colours[int(x * 0.21 + z * 0.13 + rng.uniform(0, 0.8) + 100) % len(colours)]
            pen.oval(x - petal, z + petal, petal * 1.6, petal * 1.6, SHADE, 0.18)
            for angle in np.arange(5) * 1.2566 + rng.uniform(0, 1):
                pen.oval(x + np.cos(angle) * petal * 1.1, z + np.sin(angle) * petal, petal * 0.7, petal * 0.66, colour)
            pen.oval(x, z, petal * 0.55, petal * 0.5, "#f2a72e")


def pebbles(canvas, places, colour, size=0.22):
    rng = canvas.rng
    with canvas.pen() as pen:
        for x, z in places:
            radius = size * (0.45 + rng.random() ** 3 * 1.6)
            turn = np.linspace(0, 2 * np.pi, 6, endpoint=False) + rng.uniform(0, 1)
            outline = np.column_stack([np.cos(turn), np.sin(turn)]) * rng.uniform(0.75, 1.15, (6, 1)) * radius
            tone = rgb(colour) * rng.uniform(0.88, 1.08)
            pen.polygon(outline * 1.1 + (x - radius * 0.1, z + radius * 0.4), SHADE, 0.28)
            pen.polygon(outline + (x, z), tone * 0.8)
            pen.polygon(outline * 0.74 + (x + radius * 0.28, z - radius * 0.14), tone * 1.08)


def litter(canvas, places, colours, size=0.35, slimness=0.5):
    """Fallen leaves, petals or straw."""
    rng = canvas.rng
    with canvas.pen() as pen:
        for x, z in places:
            length = size * rng.uniform(0.7, 1.3)
            pen.leaf(x, z, rng.uniform(0, 2 * np.pi), length, length * slimness, colours[rng.integers(len(colours))])


def footprints(canvas, start, end, colour, opacity=0.5):
    """A wandering trail between two (x, z) places."""
    start, end = np.array(start), np.array(end)
    steps = int(np.linalg.norm(end - start) / 0.55)
    with canvas.pen() as pen:
        for step in range(steps):
            x, z = start + (end - start) * step / steps
            pen.oval(x, z + np.sin(step * 0.13) * 1.2 + (step % 2) * 0.34, 0.16, 0.1, colour, opacity)


def lily_pads(canvas, places):
    rng = canvas.rng
    turn = np.linspace(0.3, 2 * np.pi - 0.3, 12)
    with canvas.pen() as pen:
        for x, z in places:
            radius, notch = rng.uniform(0.25, 0.55), rng.uniform(0, 2 * np.pi)
            pad = np.vstack([np.column_stack([np.cos(turn + notch), np.sin(turn + notch)]) * radius, (0, 0)])
            pen.polygon(pad + (x - 0.07, z + 0.07), "#2f6668")
            pen.polygon(pad + (x, z), rgb("#6fb04e") * rng.uniform(0.85, 1.12))
            if rng.random() < 0.22:
                for angle in np.linspace(-1.3, 1.3, 5):
                    pen.leaf(x, z, angle, 0.5, 0.22, "#ffd3e2" if abs(angle) < 0.7 else "#f58fb4")


def water(canvas, inside, shallow, deep, bank):
    """Still water where `inside` (a distance) is positive, glinting with the sky. Returns the mask."""
    mask = patch(canvas, inside, shallow, bank, 0.45)
    canvas.paint(deep, smoothstep(0.3, 1.8, inside) * 0.9)
    canvas.paint("#f4fbff", smoothstep(0.09, 0.03, np.abs(inside - 0.1)) * 0.4)
    glints = smoothstep(1.25, 1.5, canvas.noise(1.5, 2, stretch=0.16))
    canvas.paint("#eaf7ff", glints * smoothstep(0.2, 0.6, inside) * 0.4)
    return mask


def cracks(canvas, size, colour, mask, width=0.05, variety=0.04):
    """Dried or frozen plates, each a shade of its own."""
    border, tone = canvas.cells(size, wobble=size * 0.035)
    canvas.brighten(((tone - 0.5) * 2 * variety + smoothstep(width * 4, width, border) * 0.035) * mask)
    canvas.paint(colour, smoothstep(width * 1.3, width * 0.3, border) * mask)


def paving(canvas, length, width, joint, mask, variety=0.06):
    """Slabs in courses across the lane, over whatever colour is there. Returns the joints' mask."""
    course = np.floor(canvas.x / length)
    across = canvas.z / width + course % 2 * 0.5
    tone = canvas.rng.random((64, 64))[course.astype(int) % 64, np.floor(across).astype(int) % 64]
    u, v = canvas.x / length % 1, across % 1
    border = np.minimum(np.minimum(u, 1 - u) * length, np.minimum(v, 1 - v) * width) + canvas.noise(0.5, 2) * 0.012
    sunny_edge = smoothstep(0.2, 0.08, np.minimum(u * length, v * width))
    canvas.brighten(((tone - 0.5) * 2 * variety + sunny_edge * 0.06) * mask)
    joints = smoothstep(0.085, 0.03, border) * mask
    canvas.paint(joint, joints * 0.8)
    return joints
