"""Contact sheets for checking figures by eye. From tools/assets: python3 -m figures.sheets FOLDER [FIGURE...]"""

import sys
from pathlib import Path

from meshkit import Camera, contact_sheet, render, unit

from . import casts

TILE = (280, 320)
FRONT_LIGHT = unit((0.3, 0.7, 0.6))
# (palette, camera yaw, camera pitch): as on a card, and as in the field.
VIEWS = [
    ("player", 160, 8),
    ("enemy", 215, 12),
    ("player_gold", 110, 10),
    ("player", 10, 40),
    ("enemy", 180, 40),
    ("enemy_gold", -30, 40),
]
PHASES = {
    "run": (0.25, 0.5),
    "attack": (0.27, 0.37, 0.5),
    "skill": (0.15, 0.3, 0.5, 0.67, 0.8),
    "die": (0.36, 1),
    "suffer": (0.2,),
    "win": (0.45,),
}


def _tile(figure, palette, frames, variant, yaw, pitch, distance):
    tall = 1.2 if figure.build.mounted else 1
    camera = Camera((0, 1.1 * tall, 0.1), distance * tall, yaw, pitch)
    light = {"sun": FRONT_LIGHT} if pitch < 30 else {}
    return render(palette.dress(figure.posed(frames), variant), camera, TILE, **light)


def looks(figure, palette):
    frames = figure.frames(figure.motions["idle"])[0]
    return [_tile(figure, palette, frames, *view, 5.2) for view in VIEWS]


def poses(figure, palette):
    for name, motion in figure.motions.items():
        frames = figure.frames(motion)
        phases = PHASES.get(name.removesuffix("01"), (0.37,) if motion.blow else ())
        for phase in phases:
            yield f"{name} {phase}", _tile(
                figure, palette, frames[round(phase * (len(frames) - 1))], "player", 125, 16, 6.6
            )


def main(folder, *names):
    chosen = [
        (figure, palette)
        for _, _, palette, figures, _ in casts()
        for figure in figures
        if not names or figure.name in names
    ]
    contact_sheet([tile for pair in chosen for tile in looks(*pair)], len(VIEWS)).save(Path(folder) / "looks.png")
    captions, tiles = zip(*(entry for pair in chosen for entry in poses(*pair)))
    contact_sheet(tiles, 12, captions).save(Path(folder) / "poses.png")


if __name__ == "__main__":
    main(*sys.argv[1:])
