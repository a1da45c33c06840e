"""The battlefields, the props that move on them, and the pictures for weather and effects."""

from pathlib import Path

from . import props, sprites
from .battlefields import BATTLEFIELDS

ASSETS = Path(__file__).resolve().parents[3] / "assets"


def main():
    sprites.write(ASSETS / "pictures/effects")
    props.write(ASSETS / "models/props")
    for name, build in BATTLEFIELDS.items():
        triangles = build().write(ASSETS / f"models/battlefields/{name}.glb")
        print(f"  {name}: {triangles} triangles", flush=True)
