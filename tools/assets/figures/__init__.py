"""The soldiers and generals: models, clips, palettes, portraits and emblems."""

from pathlib import Path

from meshkit import write_skinned

from .palette import VARIANTS, Palette
from .soldiers import all_soldiers

ASSETS = Path(__file__).resolve().parents[3] / "assets"


def casts():
    """(folder, palette name, palette, figures) for each group of figures that share a palette."""
    soldiers = all_soldiers()
    yield "units", "soldier", Palette([soldier.mesh for soldier in soldiers]), soldiers


def main():
    (ASSETS / "pictures/palettes").mkdir(parents=True, exist_ok=True)
    for folder, name, palette, figures in casts():
        for variant in VARIANTS:
            palette.picture(variant).save(ASSETS / f"pictures/palettes/{name}_{variant}.png")
        for figure in figures:
            vertices = write_skinned(ASSETS / f"models/{folder}/{figure.name}.glb", figure.mesh.scale(figure.size),
                                     figure.joints(), figure.clips(), palette.picture("player"), palette.uvs)
            print(f"  {figure.name}: {len(palette.dress(figure.mesh, 'player'))} triangles, {vertices} vertices")
