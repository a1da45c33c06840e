"""Palettes. A figure's triangles name cells, and one small picture per side and rank gives the cells their colours.

A cell named "side@enemy" has the colour of "side" for the enemy and is transparent for the player. The game leaves
transparent triangles out, which is how one mesh carries both sides' crests and banners.
"""

from dataclasses import replace

import numpy as np
from meshkit import rgba
from PIL import Image

GRID = 8
CELL_PIXELS = 4
VARIANTS = ("player", "enemy", "player_gold", "enemy_gold")

COMMON = {
    "skin": "#FBCB9E",
    "skin_shade": "#E8A478",
    "blush": "#F79C8C",
    "lip": "#B5433A",
    "ink": "#2B2118",
    "hair": "#33282A",
    "iris": "#4A2A18",
    "white": "#FFFBF0",
    "grey": "#CFCBC6",
    "brow_grey": "#8E8884",
    "wood": "#96602F",
    "leather": "#6B4226",
    "boot": "#3A2E2C",
    "steel": "#C9CCCF",
    "edge": "#F4FAFF",
    "brass": "#E3B044",
    "armour": "#667180",
    "armour_dark": "#474F5D",
    "iron": "#3F4655",
    "trim": "#E3B044",
    "cloth": "#F3E6C8",
    "glow": "#FFE36B",
    "flame": "#FF8A24",
    "horse": "#B0703C",
    "mane": "#40291E",
    "muzzle": "#EBCFA8",
}
# "helm" is the side's colour until the top level gilds it; "side" is never gilded.
SIDES = {
    "player": {"side": "#2F7FD1", "side_dark": "#1E559E", "side_light": "#8FD3FF", "helm": "#3C8FE3"},
    "enemy": {"side": "#D2402E", "side_dark": "#92251E", "side_light": "#FF8F66", "helm": "#E04A34"},
}
GOLD = {
    "iron": "#F2C14E",
    "armour": "#F2C14E",
    "armour_dark": "#D1952A",
    "helm": "#F2C14E",
    "trim": "#FFF0B0",
    "steel": "#FFDF80",
}


# A summoned guard is fired clay all over, but for its side's colour.
CLAY = dict.fromkeys(("skin", "white", "steel", "edge", "trim"), "#E3A066") | {
    "armour": "#B8703C",
    "helm": "#C98048",
    "iron": "#B8703C",
    "armour_dark": "#94552C",
    "boot": "#7A4322",
    "hair": "#7A4322",
    "ink": "#5A2E16",
}


def only_for(side, mesh):
    """The mesh as something that just one side wears."""
    return replace(mesh, cells=mesh.cells + f"@{side}")


def by_side(player, enemy):
    return only_for("player", player) + only_for("enemy", enemy)


class Palette:
    """The cells that some meshes use. `own` adds colours to the common ones or overrides them."""

    def __init__(self, meshes, own=None):
        self.cells = sorted({cell for mesh in meshes for cell in mesh.cells})
        self.own = own or {}
        if len(self.cells) > GRID * GRID:
            raise ValueError(f"{len(self.cells)} cells do not fit in a palette")

    @property
    def uvs(self):
        return {cell: ((i % GRID + 0.5) / GRID, (i // GRID + 0.5) / GRID) for i, cell in enumerate(self.cells)}

    def colours(self, variant):
        side, _, gold = variant.partition("_")
        table = COMMON | SIDES[side] | self.own | (GOLD if gold else {})
        colours = {}
        for cell in self.cells:
            name, _, wearer = cell.partition("@")
            colours[cell] = rgba(table[name]) * (1, 1, 1, wearer in ("", side))
        return colours

    def picture(self, variant):
        texels = np.ones((GRID * GRID, 4))
        texels[: len(self.cells)] = list(self.colours(variant).values())
        small = np.uint8(np.round(texels * 255)).reshape(GRID, GRID, 4)
        return Image.fromarray(small.repeat(CELL_PIXELS, axis=0).repeat(CELL_PIXELS, axis=1))

    def dress(self, mesh, variant):
        """The mesh with plain colours, as the game would show it."""
        table = self.colours(variant)
        colours = np.array([[table[cell]] * 3 for cell in mesh.cells])
        return replace(mesh, colours=colours).keep(colours[:, 0, 3] > 0)
