"""The interface skin: every picture under assets/pictures/ui, and their nine-slice borders."""

import json
from pathlib import Path

from . import cards, controls, emblems, frames, icons, marks, title

PICTURES = Path(__file__).resolve().parents[3] / "assets" / "pictures"


def main():
    folder = PICTURES / "ui"
    folder.mkdir(parents=True, exist_ok=True)
    slices_file = PICTURES / "slices.json"
    slices = json.loads(slices_file.read_text()) if slices_file.exists() else {}
    for module in (frames, controls, cards, icons, marks, emblems, title):
        for name, picture in module.pictures():
            (folder / f"{name}.svg").write_text(picture.text())
            if picture.slices:
                slices[f"ui/{name}"] = picture.slices
    rows = [f'  "{name}": {json.dumps(list(slices[name]))}' for name in sorted(slices)]
    slices_file.write_text("{\n" + ",\n".join(rows) + "\n}\n")
