"""The crests of the result window, and the light behind rewards."""

from . import motifs
from .palette import CREAM, DEEP_GOLD, GOLD, INK, JADE, SLATE, STEEL, STONE, VERMILION, WHITE
from .svg import Picture, circle, ellipse, polar, star


def boss(p, rim, face):
    p.solid(
        "".join(circle(*polar(400, 290, 140, turn), 30) for turn in range(0, 360, 20)) + circle(400, 290, 150), rim, 6
    )
    p.solid(circle(400, 290, 134), p.radial(400, 260, 170, face), 5)
    p.line(circle(400, 290, 122), rim[1], 3)


def victory():
    p = Picture(800, 500)
    for _ in p.sides(400, 0):
        with p.at(150, 250, 2.3, turn=30):
            motifs.flag(p, VERMILION)
        for i in range(6):
            with p.at(120, 380, turn=-4 - 13 * i):
                length = 230 - 14 * i
                p.solid(f"M0 0Q{length * 0.5} -40 {length} -22Q{length * 0.7} 26 0 16Z", GOLD, 4)
                p.line(f"M40 2Q{length * 0.55} -6 {length * 0.85} -16", DEEP_GOLD, 2.5, 0.6)
    boss(p, GOLD, VERMILION)
    with p.at(400, 296, 1.75):
        motifs.helmet(p)
    for x, y, size in ((290, 110, 46), (510, 110, 46), (400, 72, 62)):
        p.solid(star(x, y, size, size / 2), GOLD, 5)
        motifs.sparkle(p, x - size / 5, y - size / 5, size / 4)
    return p


def defeat():
    p = Picture(800, 500)
    for _ in p.sides(400, 0):
        with p.at(160, 330, 2, turn=52):
            motifs.flag(p, SLATE, STONE)
    motifs.crossed_swords(p, 400, 270, 3.5, blade=(STEEL[1], STEEL[2], SLATE[0]), hilt=STONE)
    boss(p, STONE, SLATE)
    with p.at(400, 298, 1.7, turn=-14):
        motifs.helmet(p, (STEEL[1], STEEL[2], SLATE[0]), SLATE)
    p.fill("M468 132L446 178L470 196L448 240L488 194L466 174L492 142Z", INK)
    return p


def rays():
    p = Picture(512, 512)
    light = p.radial(256, 256, 254, [(0, WHITE, 0.95), (0.45, WHITE, 0.4), (1, WHITE, 0)])
    p.fill(motifs.burst(256, 256, 256, 14, 0.46), light)
    p.fill(circle(256, 256, 190), p.radial(256, 256, 190, [(0, WHITE, 0.8), (1, WHITE, 0)]))
    return p


def glow():
    p = Picture(128, 128)
    p.fill(circle(64, 64, 64), p.radial(64, 64, 64, [(0, WHITE, 1), (0.5, WHITE, 0.45), (1, WHITE, 0)]))
    return p


def dais():
    """The platform on which a hero stands in the roster."""
    p = Picture(440, 150)
    p.solid(ellipse(220, 88, 210, 54) + ellipse(220, 62, 210, 54) + "M10 62H430V88H10Z", ("#B8402F", "#651A17"), 5)
    p.solid(ellipse(220, 62, 210, 54), GOLD, 2)
    p.solid(ellipse(220, 60, 190, 44), (JADE[2], JADE[1], JADE[0]), 2, DEEP_GOLD)
    p.line(ellipse(220, 60, 150, 32), CREAM, 2.5, 0.5)
    for x, y in ((60, 111), (136, 124), (220, 129), (304, 124), (380, 111)):
        p.fill(circle(x, y, 5), GOLD[1])
    return p


def cloud():
    p = Picture(130, 64)
    with p.at(46, 34):
        motifs.cloud(p)
    return p


def pictures():
    for draw in (victory, defeat, rays, glow, dais, cloud):
        yield draw.__name__, draw()
