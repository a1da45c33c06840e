"""Ornaments and objects that several pictures share. Each is drawn about the origin."""

from .palette import AZURE, CREAM, DEEP_GOLD, GOLD, INK, JADE, LACQUER, STEEL, VERMILION, WHITE, WOOD
from .svg import box, circle, ellipse, polar, polygon, polyline, star


def spiral(x, y, radius, turns=1.4, start=200):
    steps = 28
    return polyline(
        polar(x, y, radius * (1 - 0.85 * i / steps), start + 360 * turns * i / steps) for i in range(steps + 1)
    )


def cloud(p, paint=GOLD, curl=DEEP_GOLD, edge=3, ink=INK):
    """An auspicious cloud, about 110 wide, trailing to the right."""
    lobes = circle(-22, 4, 15) + circle(0, -6, 20) + circle(20, 5, 14) + circle(-2, 10, 13)
    p.solid(lobes + "M16 4C36 0 42 14 68 4C58 22 36 22 16 19Z", paint, edge, ink)
    p.line(spiral(0, -4, 13) + spiral(-23, 5, 8, 1.1) + "M16 9C28 6 32 16 46 13", curl, 2.6)


def fret(p, colour, width=4, opacity=1):
    """A key-fret corner, 56 each way."""
    p.line("M56 0H30V42H14V28H42V14H28M0 56V30M0 30H0V0H16V16H0", colour, width, opacity)


def corner_mount(p):
    """The gilt fitting on a frame's corner, about 100 each way."""
    wing = (
        "M0 22Q0 0 22 0H88Q102 2 98 14Q94 26 80 22Q80 40 60 36Q62 50 52 52"
        "Q50 62 36 60Q40 80 22 80Q26 94 14 98Q2 102 0 88Z"
    )
    p.solid(wing, p.linear(0, 0, 64, 64, GOLD), 4)
    p.line(spiral(62, 18, 11, 1.2, 270) + spiral(18, 62, 11, -1.2, 0), DEEP_GOLD, 3)
    p.line("M5 40V23Q5 5 23 5H40", CREAM, 3, 0.9)
    jewel(p, 27, 27, 11)


def jewel(p, x, y, radius, paint=JADE):
    p.solid(circle(x, y, radius), paint, max(2, radius / 4))
    p.fill(ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.36, radius * 0.26), WHITE, 0.85)


def sparkle(p, x, y, size):
    p.fill(star(x, y, size, size * 0.24, 4), WHITE)


def burst(x, y, radius, count, share=0.5):
    """The wedges of a sunburst."""
    half = 180 / count * share
    return "".join(
        polygon([(x, y), polar(x, y, radius, 360 * i / count - half), polar(x, y, radius, 360 * i / count + half)])
        for i in range(count)
    )


def coin(p):
    """A cash coin of radius 52."""
    p.solid(circle(0, 4, 52) + circle(0, -3, 52), "#B06A17", 5)
    p.fill(circle(0, -3, 52), GOLD)
    p.fill(circle(0, -3, 41), ("#D9921F", "#FBD566"))
    p.line(circle(0, -3, 41), "#A86414", 2.5)
    for turn in range(0, 360, 90):
        with p.at(0, -3, turn=turn):
            p.line("M-8 -29H8", "#A86414", 5)
    p.solid(box(-13, -16, 26, 26, 3), "#5C3410", 5, "#FFEC9E")
    p.line("M-43 -20A46 46 0 0 1 -16 -46", WHITE, 5, 0.9)


def ingot(p):
    """A boat-shaped ingot, 100 wide."""
    p.solid(ellipse(0, -12, 46, 14), "#C98524", 4)
    p.solid(ellipse(0, -14, 24, 22), GOLD, 3)
    p.solid("M-52 -20Q-26 0 0 0Q26 0 52 -20Q46 30 0 30Q-46 30 -52 -20Z", GOLD, 4)
    p.line("M-38 -2Q-24 8 -8 9M-12 -24Q-8 -29 -2 -30", WHITE, 4, 0.85)


def sword(p, blade=STEEL, hilt=GOLD):
    """A straight sword, 140 long, point up."""
    p.solid(box(-5, 32, 10, 28, 3), LACQUER)
    p.solid("M0 -72L12 -54L10 28H-10L-12 -54Z", blade[0])
    p.fill("M0 -72L12 -54L10 28H0Z", blade[1:])
    p.solid("M-24 20Q-12 27 0 20Q12 27 24 20Q24 37 8 36L0 41L-8 36Q-24 37 -24 20Z", hilt)
    p.solid(circle(0, 62, 7), hilt)
    p.fill(circle(0, 30, 4), VERMILION[1])


def crossed_swords(p, x, y, scale, turn=42, **materials):
    for _ in p.sides(x, y, scale):
        with p.at(0, 0, turn=turn):
            sword(p, **materials)


def helmet(p, metal=GOLD, plume=VERMILION):
    """A general's helmet from the front, about 110 each way."""
    p.solid("M-3 -36C-14 -60 16 -68 34 -54C42 -48 46 -40 52 -38C40 -32 30 -38 24 -42C18 -46 10 -44 5 -34Z", plume)
    p.solid("M-36 0H36L50 44Q36 56 20 52H-20Q-36 56 -50 44Z", LACQUER)
    p.fill("M-24 2H24V28Q20 48 0 52Q-20 48 -24 28Z", ("#D79A68", "#FAD2A4", "#F5C291"))
    p.line("M-18 17L-6 21M18 17L6 21", INK, 4.5)
    p.fill("M0 32Q10 28 19 40Q8 40 0 36Q-8 40 -19 40Q-10 28 0 32ZM-6 43H6L0 58Z", INK)
    p.solid(box(-6, -44, 12, 14, 4), metal, 3)
    p.solid("M-37 8C-40 -46 40 -46 37 8Q16 2 0 14Q-16 2 -37 8Z", metal)
    for _ in p.sides(0, 0):
        p.solid("M26 6Q40 0 54 -22Q60 4 42 20Q40 36 26 42Q30 22 26 6Z", metal, 3.5)
    p.line("M-26 -2Q-12 -6 0 3Q12 -6 26 -2", metal[2], 3)
    p.line("M-26 -14Q-22 -24 -12 -27", WHITE, 4, 0.85)
    jewel(p, 0, -12, 7)


def flag(p, cloth=AZURE, trim=GOLD):
    """A flame-edged war flag on a pole 130 long; it flies to the right."""
    p.solid("M0 -48Q34 -58 78 -40L64 -30L76 -16L58 -12L64 4L44 2L44 18L26 12L20 26L0 18Z", trim)
    p.fill("M0 -43Q30 -51 62 -39Q50 -4 0 12Z", cloth)
    p.cord("M0 -52V62", WOOD[1], 6, 3.5)
    p.solid("M0 -72L7 -56L0 -49L-7 -56Z", STEEL, 3)
