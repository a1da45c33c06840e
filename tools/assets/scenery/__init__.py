"""The battlefields, the props that move on them, and the pictures for weather and effects."""

import json
from pathlib import Path

from . import props, sprites
from .battlefields import BATTLEFIELDS

ASSETS = Path(__file__).resolve().parents[3] / "assets"


def _write_prefab(name, fires):
    """The model with its flames. What drifts in its air is authored by hand, under battlefields/parts."""
    children = [{"name": "Air", "prefab": f"battlefields/parts/{name}Air"}]
    children += [
        {"name": f"Fire{number}", "prefab": f"battlefields/parts/{prefab}", "position": position}
        for number, (prefab, position) in enumerate(fires, 1)
    ]
    rows = ",\n".join(f"    {json.dumps(child)}" for child in children)
    head = f'  "name": "{name}",\n  "ModelRenderer": {{"model": "battlefields/{name}"}}'
    (ASSETS / f"prefabs/battlefields/{name}.json").write_text(f'{{\n{head},\n  "children": [\n{rows}\n  ]\n}}\n')


def main():
    sprites.write(ASSETS / "pictures/effects")
    props.write(ASSETS / "models/props")
    for name, build in BATTLEFIELDS.items():
        stage = build()
        triangles = stage.write(ASSETS / f"models/battlefields/{name}.glb")
        _write_prefab(name, stage.fires)
        print(f"  {name}: {triangles} triangles", flush=True)
