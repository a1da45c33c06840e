"""The faces and the back of a card. The art and the name plate are grey, for the game to tint."""

from . import motifs
from .palette import BLACK, CREAM, DEEP_GOLD, GOLD, INK, LACQUER, NEUTRAL, PARCHMENT, TRIM, WHITE
from .svg import Picture, box, circle, ellipse, glyph, polar, polygon


def blank(p, inside):
    p.solid(p.inset(6, 32), GOLD, 5)
    p.line(p.inset(10, 28), CREAM, 2.5, 0.7)
    p.solid(p.inset(22, 18), inside, 3, "#4A2A0C")


def front():
    p = Picture(240, 240, (80, 80, 80, 80))
    blank(p, PARCHMENT)
    for _ in p.corners(4, 0.66):
        motifs.corner_mount(p)
    return p


def border():
    """A rim to lay over a portrait."""
    p = Picture(160, 160, (60, 60, 60, 60))
    p.cord(p.inset(10, 18), p.linear(0, 0, 0, 160, GOLD), 10, 4)
    for _ in p.corners(3, 0.5):
        motifs.corner_mount(p)
    return p


def back():
    p = Picture(560, 760)
    blank(p, p.radial(280, 380, 440, ("#C8452F", LACQUER[1], "#521412")))
    for row in range(17):
        for column in range(6 - row % 2):
            x, y = 80 + 80 * column + 40 * (row % 2), 76 + 38 * row
            p.line(polygon([(x, y - 22), (x + 23, y), (x, y + 22), (x - 23, y)]) + circle(x, y, 3), TRIM, 2, 0.22)
    p.line(p.inset(44, 8), TRIM, 4)
    for _ in p.corners(60):
        motifs.fret(p, GOLD[1], 5)
    for _ in p.corners(4):
        motifs.corner_mount(p)
    p.solid(
        "".join(circle(*polar(280, 380, 142, turn), 44) for turn in range(0, 360, 30)) + circle(280, 380, 150), GOLD, 5
    )
    for turn in range(0, 360, 30):
        p.line(motifs.spiral(*polar(280, 380, 160, turn), 15, 1.2, turn), DEEP_GOLD, 3)
    p.solid(circle(280, 380, 128), p.radial(280, 360, 150, ("#3E9B74", "#154634")), 5)
    p.line(circle(280, 380, 116), TRIM, 3)
    p.cord(glyph("兵", 280, 380, 150), GOLD[1], 7, 5)
    p.fill(glyph("兵", 280, 380, 150), GOLD)
    for y in (140, 620):
        for _ in p.sides(280, y):
            with p.at(38, 0):
                motifs.cloud(p)
        motifs.jewel(p, 280, y + 2, 16)
    return p


def art(height):
    """Sky, hills and a patch of ground. What height there is beyond 460 is more ground."""
    p = Picture(480, height)
    p.fill(p.inset(0, 14), p.radial(240, 220, 340, (WHITE, "#C8C8C8", "#7A7A7A")))
    p.fill(motifs.burst(240, 220, 218, 16), p.radial(240, 220, 218, [(0, WHITE, 0.7), (1, WHITE, 0)]))
    p.fill("M0 300L50 226L92 276L140 240L220 330L330 250L372 284L424 210L480 290V400H0Z", BLACK, 0.13)
    p.fill(f"M0 340Q240 290 480 340V{height - 14}q0 14 -14 14H14q-14 0 -14 -14Z", ("#9C9C9C", "#5E5E5E"))
    p.fill(ellipse(240, 388, 190, 46), WHITE, 0.16)
    p.line(p.inset(2, 13), INK, 4)
    return p


def name_plate():
    p = Picture(240, 84, (56, 0, 56, 0))
    p.solid(polygon([(5, 6), (235, 6), (217, 42), (235, 78), (5, 78), (23, 42)]), NEUTRAL)
    p.fill(box(36, 42, 168, 30, 8), BLACK, 0.08)
    p.line("M22 14H218M22 70H218", WHITE, 2.5, 0.8)
    return p


def tile():
    """A small tintable card, for lists."""
    p = Picture(120, 120, (36, 36, 36, 36))
    p.solid(p.inset(4, 20), (WHITE, "#D0D0D0", "#969696"))
    p.line(p.inset(9, 15), WHITE, 3, 0.7)
    return p


def pictures():
    yield "card_front", front()
    yield "card_border", border()
    yield "card_back", back()
    yield "card_art", art(460)
    yield "card_art_tall", art(620)
    yield "card_name", name_plate()
    yield "card_tile", tile()
