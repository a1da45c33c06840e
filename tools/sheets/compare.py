#!/usr/bin/python3
"""Sets the pictures of one build against the same pictures of another: for each name in both folders, writes
before | after | difference made eight times stronger, and says how many pixels differ by more than 8 levels in any
channel, and by how much at most.

    tools/sheets/compare.py BEFORE AFTER OUT
"""

import sys
from pathlib import Path

from PIL import Image, ImageChops

LEVELS = 8
STRENGTH = 8


def main(before_folder, after_folder, out_folder):
    before_folder, after_folder, out_folder = Path(before_folder), Path(after_folder), Path(out_folder)
    before_names = {p.name for p in before_folder.glob("*.png")}
    after_names = {p.name for p in after_folder.glob("*.png")}
    if not before_names & after_names:
        sys.exit("no picture is in both folders")
    out_folder.mkdir(parents=True, exist_ok=True)
    for name in sorted(before_names & after_names):
        before = Image.open(before_folder / name).convert("RGB")
        after = Image.open(after_folder / name).convert("RGB")
        if before.size != after.size:
            print(f"{name}: {before.size[0]}x{before.size[1]} before, {after.size[0]}x{after.size[1]} after")
            continue
        difference = ImageChops.difference(before, after)
        # The largest of the three channels, pixel by pixel.
        red, green, blue = difference.split()
        largest = ImageChops.lighter(ImageChops.lighter(red, green), blue)
        changed = sum(largest.histogram()[LEVELS + 1 :])
        print(f"{name}: {changed} pixels differ by more than {LEVELS}, at most by {largest.getextrema()[1]}")

        width, height = before.size
        side = Image.new("RGB", (width * 3, height))
        side.paste(before, (0, 0))
        side.paste(after, (width, 0))
        side.paste(difference.point(lambda level: min(255, level * STRENGTH)), (width * 2, 0))
        side.save(out_folder / name)
    for name in sorted(before_names ^ after_names):
        print(f"{name}: in one folder only")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
