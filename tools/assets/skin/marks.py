"""Small signs that stand on buttons and cards, and the tutorial's finger."""

from .palette import AZURE, CREAM, GOLD, INK, LACQUER, STEEL, VERMILION, WHITE
from .svg import Picture, box, circle

LEAF = ("#C4FA84", "#5CC23C", "#3A962B")


def dot(p):
    p.solid(circle(64, 64, 54), CREAM, 7)
    p.fill(circle(64, 64, 45), ("#FF6A4D", "#E01F1F"))
    p.line("M64 38V68", WHITE, 15)
    p.fill(circle(64, 90, 8.5), WHITE)


def check(p):
    p.solid("M10 68L30 48L50 70L98 16L120 36L50 112Z", LEAF, 6)
    p.line("M54 80L98 28", WHITE, 4, 0.6)


def tick(p):
    """The check mark for a green button."""
    p.cord("M24 68L52 96L106 34", CREAM, 22, 6)


def lock(p):
    p.cord("M40 60V40A24 24 0 0 1 88 40V60", STEEL[1], 12, 5)
    p.solid(box(22, 56, 84, 62, 14), GOLD, 5)
    p.fill(circle(64, 80, 10) + box(59, 82, 10, 22, 4), INK)
    p.line("M31 82V70Q31 65 38 65", WHITE, 4, 0.8)


def play(p):
    p.solid(box(8, 20, 112, 88, 22), (WHITE, "#F3E6C8"), 6)
    for y in (34, 57, 80):
        p.fill(box(16, y, 11, 14, 3) + box(101, y, 11, 14, 3), "#8A6A3C")
    p.solid("M49 42L86 64L49 86Z", VERMILION, 3, LACQUER[1])


def close(p):
    p.cord("M30 30L98 98M98 30L30 98", CREAM, 22, 6)


def refresh(p):
    p.cord("M100 78A39 39 0 1 1 88 34", CREAM, 16, 6)
    p.solid("M110 14L114 60L68 54Z", CREAM, 6)
    p.line("M72 26Q82 28 92 38", CREAM, 16)


def arrow(p):
    p.solid("M12 46H62V18L118 64L62 110V82H12Z", (WHITE, CREAM, GOLD[1]), 6)


def upgrade(p):
    p.solid("M64 10L114 66H86V116H42V66H14Z", LEAF, 6)
    p.line("M34 58L62 26", WHITE, 5, 0.7)


def info(p):
    p.solid(circle(64, 64, 54), AZURE, 6)
    p.line("M64 60V92", WHITE, 15)
    p.fill(circle(64, 37, 9), WHITE)


def finger():
    """The tip is at (44, 10)."""
    p = Picture(180, 180)
    with p.at(44, 12, turn=-22):
        hand = (
            "M-14 14C-14 -4 14 -4 14 14V54C20 44 36 46 38 58C46 50 60 54 60 66C70 60 80 66 80 78V104"
            "Q80 128 64 142H2Q-14 126 -38 96C-48 80 -30 68 -14 90Z"
        )
        p.solid(hand, (WHITE, "#FFF3DF", "#F2CFA2"), 5)
        p.line("M14 54V76M38 58V80M60 66V84M-14 90V100", "#B98A5C", 4)
        p.solid(box(-4, 138, 74, 24, 7), VERMILION, 5)
        p.line("M2 146H64", GOLD[1], 4)
    return p


MARKS = (dot, check, tick, lock, play, close, refresh, arrow, upgrade, info)


def pictures():
    for draw in MARKS:
        p = Picture(128, 128)
        draw(p)
        yield f"mark_{draw.__name__}", p
    yield "finger", finger()
