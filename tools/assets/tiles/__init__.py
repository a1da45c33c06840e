"""The pictures that lie on the ground while the player builds: the cells and the clear area."""

from skin import PICTURES
from skin.icons import waste_bin
from skin.motifs import fret
from skin.palette import AMBER, BLACK, CREAM, GOLD, INK, JADE, LACQUER, WHITE
from skin.svg import Picture, box, circle


def slab(rim, face, carving):
    """A paving slab in a lacquer rim. Its thickness shows along the foot, which is the side nearest the camera."""
    p = Picture(256, 256)
    p.fill(box(2, 12, 252, 244, 26), BLACK, 0.22)
    p.solid(box(8, 16, 240, 232, 20), rim[2], 3)
    p.solid(box(8, 6, 240, 228, 20), rim, 2)
    p.line("M14 60V28Q14 12 30 12H120", WHITE, 3, 0.5)
    p.solid(box(23, 21, 210, 198, 9), face, 3, GOLD[1])
    p.line(circle(128, 120, 62), carving, 5, 0.55)
    p.line(circle(128, 120, 50), carving, 2.5, 0.45)
    for x, flip_x in ((35, False), (221, True)):
        for y, flip_y in ((33, False), (207, True)):
            with p.at(x, y, 0.62, flip_x=flip_x, flip_y=flip_y):
                fret(p, carving, 6, 0.7)
    return p


def plate():
    """What a cell's label is written on. The game tints it by kind, so it is grey, and dark enough for white text."""
    p = Picture(160, 64)
    p.solid(p.inset(4, 28), WHITE, 4)
    p.fill(p.inset(8, 24), ("#B4B4B4", "#707070"))
    return p


def clear_area():
    p = Picture(640, 256)
    p.fill(p.inset(6, 44), LACQUER[2], 0.82)
    p.line(p.inset(8, 42), INK, 10)
    p.line(p.inset(8, 42), GOLD[1], 5)
    dashes = "".join(f"M{x} 28h22M{x} 228h22" for x in range(69, 570, 40))
    p.line(dashes, CREAM, 6, 0.75)
    with p.at(36, 51, 1.2):
        waste_bin(p)
    return p


def pictures():
    yield "cell", slab(("#5E8FC4", "#3A679E", "#24436E"), ("#D9CFB8", "#EFE6CF"), "#B0A283")
    yield "cell_held", slab(AMBER, ("#FFE9A0", "#FFF8DC"), GOLD[2])
    yield "cell_helper", slab(JADE[1:] + ("#1B5740",), ("#BFD8BC", "#DDEBD0"), "#84AB8A")
    yield "plate", plate()
    yield "clear", clear_area()


def main():
    folder = PICTURES / "board"
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures():
        (folder / f"{name}.svg").write_text(picture.text())
