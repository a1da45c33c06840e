"""Window frames, panels, ribbons and the other backgrounds."""

from . import motifs
from .palette import (
    BLACK,
    BRONZE,
    CREAM,
    DEEP_GOLD,
    GOLD,
    INK,
    LACQUER,
    NEUTRAL,
    PARCHMENT,
    SLATE,
    TRIM,
    VERMILION,
    WHITE,
    mix,
)
from .svg import Picture, box, circle, polygon


def frame():
    p = Picture(400, 400, (150, 150, 150, 150))
    p.fill(box(6, 16, 388, 384, 36), BLACK, 0.3)
    p.solid(p.inset(14, 26), LACQUER)
    p.line(p.inset(19, 22), "#D9654A", 3, 0.7)
    p.solid(p.inset(38, 12), GOLD, 2, "#4A120F")
    p.solid(p.inset(46, 8), PARCHMENT, 2, DEEP_GOLD)
    p.line(p.inset(52, 6), BRONZE, 12, 0.16)
    for _ in p.corners(66):
        motifs.fret(p, BRONZE, 4, 0.3)
    for _ in p.corners(8):
        motifs.corner_mount(p)
    return p


def inset_panel():
    p = Picture(96, 96, (32, 32, 32, 32))
    p.fill(box(0, 4, 96, 92, 22), WHITE, 0.75)
    p.fill(box(0, 0, 96, 93, 22), "#BE9F68")
    p.fill(box(2, 6, 92, 85, 20), "#E2CD9F")
    return p


def raised_panel():
    p = Picture(112, 112, (36, 36, 36, 40))
    p.fill(box(1, 8, 110, 104, 24), "#6B4A22", 0.35)
    p.solid(box(4, 4, 104, 99, 20), ("#FFFDF3", "#FBF0D4"), 3, BRONZE)
    p.line(box(11, 11, 90, 85, 14), TRIM, 2, 0.45)
    return p


def dark_panel(height, radius):
    """Smoked glass with a gilt edge, for text that stands over the battlefield."""
    border = radius + 4
    p = Picture(2 * border + 16, height, (border, min(border, height // 2 - 1)) * 2)
    p.fill(p.inset(3, radius - 2), "#1E140E", 0.9)
    p.line(p.inset(3, radius - 2), INK, 6)
    p.line(p.inset(5, radius - 4), p.linear(0, 0, 0, height, GOLD), 3)
    return p


def plaque():
    p = Picture(320, 120, (90, 0, 90, 0))

    def board(m):
        left, right, top, foot = 8 + m, 312 - m, 8 + m, 106 - m
        return (
            f"M{left + 44} {top}H{right - 44}Q{right - 22} {top} {right - 20} {top + 20}"
            f"Q{right - 6} {top + 24} {right} 57"
            f"Q{right - 6} {foot - 24} {right - 20} {foot - 20}Q{right - 22} {foot} {right - 44} {foot}H{left + 44}"
            f"Q{left + 22} {foot} {left + 20} {foot - 20}Q{left + 6} {foot - 24} {left} 57"
            f"Q{left + 6} {top + 24} {left + 20} {top + 20}Q{left + 22} {top} {left + 44} {top}Z"
        )

    with p.at(0, 12):
        p.fill(board(0), BLACK, 0.3)
    p.solid(board(0), GOLD)
    p.solid(board(9), LACQUER, 2, "#4A120F")
    p.fill(box(58, 22, 204, 26, 13), WHITE, 0.12)
    for _ in p.sides(160, 57):
        motifs.jewel(p, 128, 0, 7, GOLD)
    return p


def ribbon(cloth):
    p = Picture(520, 150, (170, 0, 170, 0))
    shade = tuple(mix(colour, BLACK, 0.25) for colour in cloth)
    for _ in p.sides(260, 0):
        p.solid("M150 42H252L226 88L252 136H150Z", shade)
        p.line("M190 52H234M160 126H234", TRIM, 3)
        p.solid("M150 136V108H196Z", mix(cloth[2], BLACK, 0.55), 3)
    p.fill(box(112, 110, 296, 16), BLACK, 0.25)
    p.solid(box(64, 8, 392, 104, 10), GOLD)
    p.solid(box(64, 18, 392, 84), cloth, 1.5, shade[2])
    p.fill(box(64, 22, 392, 32), WHITE, 0.12)
    for _ in p.sides(260, 0):
        with p.at(186, 92, 0.82):
            motifs.cloud(p)
    return p


def banner():
    """A band that melts away at both ends."""
    p = Picture(540, 180)

    def fading(colour, opacity):
        return p.linear(
            0, 0, 540, 0, [(0, colour, 0), (0.22, colour, opacity), (0.78, colour, opacity), (1, colour, 0)]
        )

    p.fill(box(0, 8, 540, 164), fading("#5A1512", 0.92))
    p.fill(box(0, 24, 540, 66), fading(VERMILION[1], 0.3))
    p.fill(box(0, 4, 540, 7) + box(0, 169, 540, 7) + box(0, 17, 540, 2) + box(0, 161, 540, 2), fading(GOLD[1], 1))
    return p


def divider():
    p = Picture(600, 28)
    for _ in p.sides(300, 14):
        p.fill("M24 -2.5L300 0L24 2.5Z" + circle(30, 0, 5), "#B98A38")
    p.solid(polygon([(300, 3), (314, 14), (300, 25), (286, 14)]), GOLD, 2, DEEP_GOLD)
    return p


def bubble():
    p = Picture(160, 160, (56, 56, 56, 56))
    p.fill(box(2, 12, 156, 148, 40), BLACK, 0.3)
    p.solid(box(7, 5, 146, 144, 34), GOLD)
    p.solid(box(15, 13, 130, 128, 26), (PARCHMENT[0], PARCHMENT[1]), 1.5, DEEP_GOLD)
    return p


def bubble_tail():
    """Lies across a bubble's edge, half on it."""
    p = Picture(72, 60)
    p.fill(polygon([(2, 21), (70, 21), (36, 60)]), INK)
    p.fill(polygon([(2, 14), (70, 14), (36, 53)]), GOLD[2])
    p.fill(polygon([(6, 6), (66, 6), (36, 41)]), PARCHMENT[1])
    return p


def focus():
    """The glowing frame around a hole in the tutorial's mask. The hole's edge is 28 in."""
    p = Picture(160, 160, (64, 64, 64, 64))
    for width in (44, 34, 24):
        p.line(p.inset(25, 14), GOLD[1], width, 0.14)
    p.cord(p.inset(25, 14), GOLD[1], 8, 2, DEEP_GOLD)
    p.line(p.inset(25, 14), CREAM, 2.5)
    return p


def tag(cloth):
    p = Picture(120, 56, (28, 0, 28, 0))
    p.solid(polygon([(16, 4), (104, 4), (116, 28), (104, 52), (16, 52), (4, 28)]), cloth, 3)
    p.line("M20 10H100", CREAM, 2.5, 0.6)
    return p


def plain(radius=0):
    p = Picture(64, 64, (radius + 2,) * 4 if radius else None)
    p.fill(p.inset(0, radius), WHITE)
    return p


def fade():
    p = Picture(16, 128)
    p.fill(p.inset(0), [(0, WHITE, 1), (0.45, WHITE, 0.5), (1, WHITE, 0)])
    return p


def pictures():
    yield "frame", frame()
    yield "panel", inset_panel()
    yield "panel_light", raised_panel()
    yield "panel_dark", dark_panel(96, 26)
    yield "pill", dark_panel(72, 34)
    yield "plaque", plaque()
    yield "ribbon", ribbon((VERMILION[1], "#B23225", LACQUER[1]))
    yield "ribbon_slate", ribbon(SLATE)
    yield "banner", banner()
    yield "divider", divider()
    yield "bubble", bubble()
    yield "bubble_tail", bubble_tail()
    yield "focus", focus()
    yield "tag", tag(VERMILION)
    yield "tag_white", tag(NEUTRAL)
    yield "white", plain()
    yield "rounded", plain(20)
    yield "fade", fade()
