"""The logo and the painting behind it on the start screen."""

import random

from . import motifs
from .palette import AZURE, CREAM, DEEP_GOLD, GOLD, INK, VERMILION, WHITE, mix
from .svg import Picture, box, circle, ellipse, glyph, pair, polygon

HAZE = "#FBDDA6"


def logo(letters, weight):
    """`letters` holds (character, x, height) for each letter; `weight` fattens their strokes."""
    p = Picture(960, 620)
    motifs.crossed_swords(p, 480, 300, 4.6, 48)
    p.solid(circle(480, 290, 216), GOLD, 7)
    p.solid(circle(480, 290, 196), p.radial(480, 250, 250, (VERMILION[1], "#651A17")), 4)
    p.fill(motifs.burst(480, 290, 194, 18), CREAM, 0.1)
    with p.at(480, 140, 1.7):
        motifs.helmet(p)
    for _ in p.sides(480, 0):
        with p.at(120, 478, 2):
            motifs.cloud(p, (WHITE, CREAM, HAZE))
    name = "".join(glyph(character, x, 345, height) for character, x, height in letters)
    with p.at(0, 14):
        p.line(name, INK, 52)
    p.line(name, INK, 52)
    with p.at(0, 9):
        p.line(name, DEEP_GOLD, weight + 2)
    gilt = p.linear(0, 250, 0, 440, (WHITE, GOLD[0], GOLD[1], "#E58A1F"))
    p.line(name, gilt, weight)
    p.fill(name, gilt)
    p.solid(box(432, 470, 96, 96, 14), VERMILION, 5)
    p.line(box(440, 478, 80, 80, 8), CREAM, 3)
    p.solid(glyph("战", 480, 518, 60), CREAM, 1, CREAM)
    motifs.sparkle(p, 160, 256, 34)
    motifs.sparkle(p, 800, 420, 24)
    return p


def peaks(p, rng, foot, tall, colour):
    """One range of steep, rounded peaks that stand in mist."""
    x = -90
    while x < 1150:
        half = rng.uniform(90, 150)
        # The range dips in the middle, where the logo stands.
        top = foot - tall * rng.uniform(0.7, 1) * (0.45 + abs(x - 540) / 760)
        lean = rng.uniform(-25, 25)
        shape = (
            f"M{pair(x - half * 1.4, foot)}C{pair(x - half * 0.6, foot - 60)} "
            f"{pair(x - half * 0.7 + lean, top)} {pair(x + lean, top)}"
            f"C{pair(x + half * 0.6 + lean, top)} {pair(x + half * 0.6, foot - 80)} {pair(x + half * 1.4, foot)}Z"
        )
        p.fill(shape, [(0, colour, 1), (0.55, mix(colour, HAZE, 0.3), 1), (1, HAZE, 1)])
        x += half * 1.25
    p.fill(box(0, foot - 1, 1080, 400), HAZE)


def tower(p, colour):
    p.fill(box(-150, -60, 300, 140) + "".join(box(x, -76, 20, 20) for x in range(-150, 150, 35)), colour)
    for storey, half in enumerate((120, 95, 70)):
        y = -120 - 68 * storey
        roof = (
            f"M{-half - 30} {y - 14}Q{-half * 0.6} {y - 6} {-half * 0.4} {y - 42}H{half * 0.4}"
            f"Q{half * 0.6} {y - 6} {half + 30} {y - 14}Q{half} {y + 12} {half - 20} {y + 10}"
            f"H{20 - half}Q{-half} {y + 12} {-half - 30} {y - 14}Z"
        )
        p.fill(box(-half * 0.62, y, half * 1.24, 64), colour)
        p.fill(roof, mix(colour, INK, 0.3))
        p.fill(box(-26, y + 16, 14, 14) + box(12, y + 16, 14, 14), GOLD[1])


def host(p, rng, y, scale, colour):
    """A rank of spearmen against the light, azure flags to the left and vermilion to the right."""
    step = 52 * scale
    p.fill(f"M0 {y + 10}Q540 {y + 90} 1080 {y + 10}V2400H0Z", colour)
    for i in range(int(1080 / step) + 2):
        x = i * step + rng.uniform(-6, 6)
        if abs(x - 540) < 70 * scale:
            continue
        with p.at(x, y + 44 - abs(x - 540) * 0.075, scale, flip_x=x > 540):
            if i % 5 == 2:
                with p.at(14, -150, 1.1, turn=4):
                    motifs.flag(p, VERMILION if x > 540 else AZURE)
                p.line("M9 -84L4 0", colour, 8)
            else:
                p.line("M16 0L30 -128", colour, 4)
                p.fill(polygon([(33, -154), (37, -126), (23, -128)]), colour)
            p.fill(circle(0, -64, 18) + ellipse(0, -16, 24, 38) + "M-4 -80L0 -100L5 -80Z", colour)


def painting():
    p = Picture(1080, 2400)
    rng = random.Random(7)
    p.fill(p.inset(0), [(0, "#1F4E6E"), (0.2, "#4C8FA0"), (0.38, "#F0C488"), (0.55, HAZE), (1, HAZE)])
    p.fill(circle(540, 920, 700), p.radial(540, 920, 700, [(0, WHITE, 0.95), (0.4, "#FFE9A8", 0.6), (1, "#FFE9A8", 0)]))
    p.fill(motifs.burst(540, 920, 1100, 20), p.radial(540, 920, 1100, [(0, WHITE, 0.4), (1, WHITE, 0)]))
    for x, y, scale in ((110, 430, 2.6), (940, 330, 2.1), (980, 640, 1.6), (330, 200, 1.5)):
        with p.at(x, y, scale, flip_x=x > 540):
            motifs.cloud(p, (WHITE, "#FBE6C4"), "#D9AE7A", 1.2, "#D9AE7A")
    for x, y in ((690, 470), (750, 440), (790, 490), (640, 420)):
        p.line(f"M{x - 18} {y - 6}Q{x - 6} {y - 12} {x} {y}Q{x + 6} {y - 12} {x + 18} {y - 8}", "#24404F", 4)
    for foot, tall, colour in ((1500, 560, "#8FB3AE"), (1640, 480, "#55948F"), (1780, 380, "#2F7468")):
        peaks(p, rng, foot, tall, colour)
    with p.at(540, 1720, 1.05):
        tower(p, "#8A4634")
    host(p, rng, 1736, 0.8, "#6B3A30")
    host(p, rng, 1900, 1.2, "#452622")
    host(p, rng, 2090, 1.8, "#241514")
    return p


def pictures():
    yield "logo", logo([("塔", 250, 200), ("维", 480, 200), ("克", 710, 200)], 5)
    yield "logo_eng", logo(
        [("T", 126, 190), ("A", 252, 150), ("R", 402, 150), ("V", 540, 150), ("E", 682, 150), ("K", 826, 170)], 20
    )
    yield "start", painting()
