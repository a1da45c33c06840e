"""The generals' heads: faces, hair and beards, modelled about the middle of the head."""

from dataclasses import dataclass

import numpy as np
from meshkit import lathe, merge, polygon

from ..body import limb, oval, shell

SIDES = 12
DEPTH = 0.92


def _radius(y):
    return 0.365 * np.maximum(1 - np.abs(y / 0.34) ** 2.4, 0) ** (1 / 2.4)


def on_face(x, y, lift=0.0):
    return np.stack(
        np.broadcast_arrays(x, y, DEPTH * np.sqrt(np.maximum(_radius(y) ** 2 - np.square(x), 0)) + lift), axis=-1
    )


def mark(outline, paint, layer=0):
    """Paint on the face; higher layers cover lower ones."""
    return (
        polygon(outline, paint).warp(lambda points: on_face(points[:, 0], points[:, 1], 0.01 + 0.004 * layer)).smooth()
    )


@dataclass
class Face:
    eye_height: float = 0.05
    glare: float = 0.3  # how steeply lids and brows slope towards the nose
    brow: float = 0.04
    brow_paint: str = "hair"
    mouth: str = "stern"
    lady: bool = False

    def _eye(self):
        centre = np.array([0.145, -0.025])
        white = oval(0.078, self.eye_height * 1.25)
        lid = lambda x: self.eye_height * (1.2 if self.lady else 0.7) + self.glare * x
        iris = oval(0.052 if self.lady else 0.04, self.eye_height * 1.08, 8, (-0.01, 0))
        for outline in white, iris:
            outline[:, 1] = np.minimum(outline[:, 1], lid(outline[:, 0]))
        pupil = (iris - (-0.01, 0)) * 0.55 + (-0.01, 0.006)
        upper = white[[6, 7, 0, 1, 2]]
        lash = [*upper - (0, 0.005), upper[-1] + (0.034, 0.034), *(upper[3:0:-1] + (0, 0.018))]
        glint = oval(0.015, 0.017, 4, (-0.024, self.eye_height * 0.25))
        layers = [(white, "white"), (iris, "iris"), (pupil, "ink"), (lash, "ink"), (glint, "white")]
        return merge(mark(np.array(outline) + centre, paint, layer) for layer, (outline, paint) in enumerate(layers))

    def _brow(self):
        base = self.eye_height + (0.055 if self.lady else 0.025)
        height = lambda x: base + self.glare * (x - 0.14)
        return mark(
            [
                (0.05, height(0.05)),
                (0.16, height(0.16) + 0.008),
                (0.26, height(0.24)),
                (0.18, height(0.18) + self.brow + 0.006),
                (0.05, height(0.05) + self.brow * 0.8),
            ],
            self.brow_paint,
            4,
        )

    def _mouth(self):
        if self.mouth == "roar":
            return mark(
                [(-0.1, -0.145), (0, -0.135), (0.1, -0.145), (0.075, -0.235), (0, -0.25), (-0.075, -0.235)], "lip", 1
            ) + mark([(-0.085, -0.15), (0, -0.14), (0.085, -0.15), (0.075, -0.178), (-0.075, -0.178)], "white", 5)
        outlines = {
            "stern": [(-0.055, -0.195), (0, -0.175), (0.055, -0.195), (0, -0.197)],
            "smile": [(-0.052, -0.165), (0, -0.175), (0.052, -0.165), (0.026, -0.203), (-0.026, -0.203)],
            "smirk": [(-0.05, -0.185), (0.01, -0.182), (0.07, -0.16), (0.025, -0.205)],
        }
        return mark(outlines[self.mouth], "lip")

    def mesh(self):
        heights = np.array([-0.34, -0.29, -0.19, -0.05, 0.1, 0.24])
        head = lathe(list(zip(_radius(heights), heights)), SIDES, "skin", (False, False)).smooth().scale(1, 1, DEPTH)
        size = 0.6 if self.lady else 1
        nose = limb([on_face(0, -0.09, -0.02), on_face(0, -0.1, 0.055 * size)], [0.06 * size, 0], 4, "skin_shade")
        ear = limb([(0.33, -0.04, 0), (0.42, -0.01, -0.03)], [0.09, 0], 4, "skin_shade")
        half = self._eye() + self._brow() + ear
        if self.lady:
            half += mark(oval(0.045, 0.024, 6, (0.205, -0.135)), "blush")
        else:
            half += lock([(0.325, 0.2, 0.1), (0.345, 0.04, 0.11), (0.335, -0.14, 0.12)], 0.035, flatness=2.2)
        return head + nose + self._mouth() + half.both_sides()


def lock(path, width, paint="hair", flatness=0.6, across=(1, 0, 0)):
    """A tuft that swells and ends in a point."""
    swell = np.interp(np.linspace(0, 1, len(path)), (0, 0.35, 0.7, 1), (0.6, 1, 0.8, 0))
    return limb(path, [(width * size, width * size * flatness) for size in swell], 4, paint, across=across)


def nape(paint="hair", length=0.24):
    return shell([(0.3, -length - 0.04), (0.38, -0.1), (0.345, 0.19)], 6, paint, (98, 262))


def scalp(paint="hair"):
    return shell([(0.38, 0.13), (0.33, 0.27), (0.19, 0.37), (0, 0.4)], SIDES, paint).rotate(x=-12)


def fringe(tips, paint="hair"):
    """Locks over the brow that end at (x, y) tips."""
    return merge(
        lock([(x * 0.35, 0.35, 0.17), on_face(x * 0.75, 0.22, 0.075), on_face(x, y, 0.03)], 0.115, paint, 0.4)
        for x, y in tips
    )


def side_locks(length, paint="hair"):
    return lock([(0.32, 0.2, 0.12), (0.36, -0.08, 0.15), (0.3, -length, 0.2)], 0.075, paint, 0.9).both_sides()


def moustache(tip, width=0.04, paint="hair"):
    return lock(
        [on_face(0.005, -0.135, 0.03), on_face(0.1, -0.15, 0.04), (*tip, 0.31)], width, paint, across=(0, 1, 0)
    ).both_sides()


def beard(length, width, paint="hair"):
    return lock(
        [(0, -0.23, 0.24), (0, -0.33, 0.3), (0, -0.33 - length * 0.5, 0.37), (0, -0.33 - length, 0.36)],
        width,
        paint,
        0.55,
    )


def whiskers(length, paint="hair", tufts=7, width=0.1):
    """A full beard, with tufts all round the jaw."""
    angles = np.radians(np.linspace(-86, 86, tufts))
    jaw = np.column_stack([0.33 * np.sin(angles), -0.04 - 0.28 * np.cos(angles), 0.1 + 0.14 * np.cos(angles)])
    outwards = np.column_stack([np.sin(angles), -0.3 - np.cos(angles), 0.5 * np.cos(angles)])
    spikes = merge(limb([root, root + way * length], [width * 1.15, 0], 4, paint) for root, way in zip(jaw, outwards))
    return limb(jaw, np.hanning(tufts) * width * 0.5 + 0.045, 5, paint, across=(0, 0, 1)) + spikes
