"""Buttons and bars."""

from . import motifs
from .palette import AMBER, AZURE, BLACK, CREAM, DEEP_GOLD, GOLD, INK, JADE, STONE, VERMILION, VIOLET, WHITE, mix
from .svg import Picture, box, circle, ellipse, polar

BUTTONS = {"button1": JADE, "button2": AMBER, "button_blue": AZURE, "button_grey": STONE}
BARS = {"bar_green": ("#B4F57C", "#5CC23C", "#3A962B"), "bar_gold": AMBER, "bar_violet": VIOLET}


def key_top(p, x, y, width, height, radius, ramp):
    """A glossy face on a darker lip."""
    p.solid(box(x, y, width, height, radius), mix(ramp[2], BLACK, 0.32), 3, mix(ramp[2], BLACK, 0.7))
    p.fill(box(x, y, width, height - 11, radius), ramp)
    p.line(box(x + 3, y + 3, width - 6, height - 17, radius - 3), ramp[0], 2.5, 0.7)
    p.fill(box(x + 9, y + 7, width - 18, 34, min(17, radius - 7)), [(0, WHITE, 0.38), (1, WHITE, 0.04)])
    p.line(f"M{x + 11} {y + 22}Q{x + 12} {y + 12} {x + 23} {y + 10}", WHITE, 5, 0.85)


def button(ramp):
    p = Picture(160, 120, (48, 52, 48, 48))
    p.fill(box(2, 12, 156, 108, 32), BLACK, 0.28)
    p.line(box(6, 5, 148, 105, 26), INK, 9)
    key_top(p, 6, 5, 148, 105, 26, ramp)
    return p


def grand_button(ramp):
    """The main screen's two large buttons, set in gold."""
    p = Picture(320, 200, (110, 80, 110, 90))
    p.fill(box(8, 22, 304, 178, 52), BLACK, 0.32)
    p.solid(box(12, 6, 296, 178, 46), GOLD, 5)
    p.line(box(15, 9, 290, 172, 43), CREAM, 2, 0.7)
    key_top(p, 26, 20, 268, 150, 33, ramp)
    for _ in p.sides(160, 0):
        with p.at(-124, 170, 0.74):
            motifs.cloud(p)
    return p


def medallion(ramp):
    p = Picture(140, 140)
    p.fill(circle(70, 75, 65), BLACK, 0.3)
    p.solid(circle(70, 68, 62), GOLD)
    p.solid(circle(70, 68, 52), p.radial(70, 84, 70, ramp), 2.5, "#4A2A0C")
    p.fill(ellipse(70, 42, 36, 22), [(0, WHITE, 0.28), (1, WHITE, 0)])
    for turn in range(45, 360, 90):
        p.fill(circle(*polar(70, 68, 58, turn), 2.6), DEEP_GOLD)
    return p


def close_button():
    p = medallion(VERMILION)
    p.cord("M50 48L90 88M90 48L50 88", CREAM, 14, 4, "#5A1512")
    return p


def add_button():
    p = Picture(72, 72)
    p.solid(box(5, 4, 62, 63, 18), "#1D5A41")
    p.fill(box(5, 4, 62, 56, 18), JADE)
    p.cord("M22 32H50M36 18V46", WHITE, 9, 2.5, "#1D5A41")
    return p


def bar_back():
    p = Picture(64, 40, (20, 19, 20, 19))
    p.fill(p.inset(0, 19), INK)
    p.fill(p.inset(4, 15), ("#1A120C", "#54402E"))
    return p


def bar(ramp):
    p = Picture(48, 32, (15, 15, 15, 15))
    p.fill(p.inset(0, 15), ramp)
    p.fill(box(7, 3, 34, 9, 4.5), WHITE, 0.4)
    return p


def disc():
    p = Picture(128, 128)
    p.fill(circle(64, 64, 63), WHITE)
    return p


def pictures():
    for name, ramp in BUTTONS.items():
        yield name, button(ramp)
    for name, ramp in BARS.items():
        yield name, bar(ramp)
    yield "button_grand_jade", grand_button(JADE)
    yield "button_grand_red", grand_button(VERMILION)
    yield "button_round", medallion(("#D9583F", "#8E2A22", "#4F1412"))
    yield "button_round_jade", medallion(("#63C795", "#2A7D5B", "#154634"))
    yield "button_close", close_button()
    yield "button_add", add_button()
    yield "bar_back", bar_back()
    yield "disc", disc()
