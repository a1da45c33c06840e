"""The interface skin: every picture under assets/pictures/ui, and their nine-slice borders."""

import json
from pathlib import Path

from . import cards, controls, emblems, frames, icons, marks, title

PICTURES = Path(__file__).resolve().parents[3] / "assets" / "pictures"


def main():
    folder = PICTURES / "ui"
    folder.mkdir(parents=True, exist_ok=True)
    slices_file = PICTURES / "slices.json"
    # Pictures outside the skin may have borders too.
    slices = {name: border for name, border in json.loads(slices_file.read_text()).items() if name[:3] != "ui/"}
    for module in (frames, controls, cards, icons, marks, emblems, title):
        for name, picture in module.pictures():
            (folder / f"{name}.svg").write_text(picture.text())
            if picture.slices:
                slices[f"ui/{name}"] = picture.slices
    rows = [f'  "{name}": {json.dumps(list(slices[name]))}' for name in sorted(slices)]
    slices_file.write_text("{\n" + ",\n".join(rows) + "\n}\n")
