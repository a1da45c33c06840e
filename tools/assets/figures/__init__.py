"""The soldiers and generals: models, clips, palettes, portraits and emblems."""

from dataclasses import replace
from pathlib import Path

import numpy as np
from meshkit import coarse, unit, write_skinned

from . import emblems, glyphs, portraits
from .heroes import all_heroes
from .palette import CLAY, SIDES, VARIANTS, Palette
from .soldiers import all_soldiers

ASSETS = Path(__file__).resolve().parents[3] / "assets"


# How far normals are bent towards the sky: a face should not sit in its own shade, and what glows has no dark side.
SKYWARD = {"skin": 0.7, "skin_shade": 0.7, "blush": 0.7, "white": 0.5, "edge": 0.7, "glow": 50, "flame": 50}


def _shaded(figure):
    bend = np.array([[(0, SKYWARD.get(cell, 0), 0)] for cell in figure.mesh.cells])
    # Bending them the other way towards the feet darkens the depths of a crowd, so that each head stands out.
    depths = np.isin(figure.mesh.joints, ("hips", "cape", "foot_r", "foot_l"))
    bend = bend + depths[..., None] * (0, -0.7, 0)
    return replace(figure, mesh=replace(figure.mesh, normals=unit(figure.mesh.normals + bend)))


def casts():
    """(folder, palette name, palette, figures, far meshes) for each group of figures that share a palette.

    Hundreds of soldiers can be on screen, most of them small, so each also has a coarse mesh to be drawn with then.
    """
    soldiers = [_shaded(soldier) for soldier in all_soldiers()]
    with coarse():
        far = [_shaded(soldier).mesh for soldier in all_soldiers()]
    yield "units", "soldier", Palette([soldier.mesh for soldier in soldiers]), soldiers, far
    for hero in all_heroes():
        yield "heroes", hero.name, Palette([hero.mesh], hero.colours), [_shaded(hero)], [None]


def write_models():
    for folder, name, palette, figures, far_meshes in casts():
        for variant in VARIANTS:
            palette.picture(variant).save(ASSETS / f"pictures/palettes/{name}_{variant}.png")
        for figure, far in zip(figures, far_meshes):
            vertices = write_skinned(
                ASSETS / f"models/{folder}/{figure.name}.glb",
                figure.mesh.scale(figure.size),
                figure.joints(),
                figure.clips(),
                palette.picture("player"),
                palette.uvs,
                None if far is None else far.scale(figure.size),
            )
            count = len(palette.dress(figure.mesh, "player"))
            far_count = "" if far is None else f", {len(palette.dress(far, 'player'))} when far"
            print(f"  {figure.name}: {count} triangles{far_count}, {vertices} vertices")


def write_clay_palettes():
    palette = Palette([soldier.mesh for soldier in all_soldiers()], CLAY)
    for side in SIDES:
        palette.picture(side).save(ASSETS / f"pictures/palettes/clay_{side}.png")


def write_pictures():
    heroes = [(hero, Palette([hero.mesh], hero.colours)) for hero in all_heroes()]
    for hero, palette in heroes:
        portraits.portrait(hero, palette).save(ASSETS / f"pictures/heroes/{hero.name}.png", optimize=True)
        (ASSETS / f"pictures/heroes/{hero.name}_Skill.svg").write_text(emblems.skill_icon(emblems.THEMES[hero.name]))
    portraits.window_icon(*heroes[0]).save(ASSETS / "pictures/icon.png", optimize=True)


def main():
    for folder in "pictures/palettes", "pictures/heroes", "fonts":
        (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    write_models()
    write_clay_palettes()
    write_pictures()
    glyphs.write_font(ASSETS / "fonts/kinds.ttf")
