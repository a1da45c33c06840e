"""The music and every sound effect. Each file is measured after encoding, and a faulty one stops the run."""

from pathlib import Path

from . import effects, music
from .mastering import Standard

SOUNDS = Path(__file__).resolve().parents[3] / "assets/sounds"

MUSIC = Standard(level=-22, ceiling=-4, loop=True)
STING = Standard(level=-17, ceiling=-2.5)
# Battle noises come in dozens at once, and the game plays them at about a third of their volume.
NOISE = Standard(level=-21, ceiling=-2)
# The game plays a general's sound at one and a half times its volume.
SIGNATURE = Standard(level=-19.5, ceiling=-4.5)

FAMILIES = [
    ("effects", NOISE, effects.battle_noises),
    ("effects", STING, effects.skill_trigger),
    ("ui", STING, effects.stings),
    ("heroes", SIGNATURE, effects.generals),
    ("music", MUSIC, lambda: {"Menu": music.menu(), "Battle": music.battle()}),
]


def main():
    for folder, standard, make in FAMILIES:
        for name, samples in make().items():
            path = SOUNDS / folder / f"{name}.ogg"
            standard.write(path, samples)
            print(f"  {standard.check(path)}", flush=True)
