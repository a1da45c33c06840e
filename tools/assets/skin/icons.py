"""The illustrated icons: currencies, menu buttons and attributes. Each is drawn on 128 by 128."""

from . import motifs
from .palette import (
    AMBER,
    AZURE,
    CREAM,
    DEEP_GOLD,
    GOLD,
    INK,
    JADE,
    LACQUER,
    PARCHMENT,
    SLATE,
    STEEL,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
)
from .svg import Picture, box, circle, ellipse, glyph, polar, polygon, star


def coin(p):
    with p.at(64, 63):
        motifs.coin(p)


def coins(p):
    for x, y, scale in ((40, 48, 0.5), (86, 42, 0.56), (28, 84, 0.44), (102, 82, 0.42)):
        with p.at(x, y, scale, turn=x - 60):
            motifs.coin(p)
    with p.at(64, 92, 0.86):
        motifs.ingot(p)
    motifs.sparkle(p, 58, 18, 12)


def gem(p):
    p.solid("M34 18H94L120 50L64 116L8 50Z", "#19B5B0", 5)
    facets = {
        "#D6FFF6": "M34 18H64L42 50Z",
        "#8CF5E0": "M34 18L42 50H8ZM64 18L86 50H42Z",
        "#5FE6D2": "M64 18H94L86 50Z",
        "#2CC7BE": "M94 18L120 50H86ZM8 50H42L64 116Z",
        "#0E8794": "M86 50H120L64 116Z",
    }
    for colour, shape in facets.items():
        p.fill(shape, colour)
    p.fill("M42 50H86L64 116Z", ("#56E8D3", "#17A9AD"))
    p.line("M12 50H116", WHITE, 2, 0.6)
    motifs.sparkle(p, 38, 34, 17)


def chip(p):
    shard = "M22 30H48C38 6 82 6 72 30H98V56C124 46 124 90 98 80V110H72C80 88 40 88 48 110H22V80C44 88 44 48 22 56Z"
    with p.at(-8, 8, turn=-8):
        p.solid(shard, VIOLET, 5)
        p.line("M28 48V36H46M54 22Q58 17 64 19", WHITE, 4, 0.75)
        p.solid(star(68, 62, 21, 10), GOLD, 2.5, "#431C78")


def shop_token(p):
    with p.at(64, 64, turn=14):
        p.cord(circle(0, -49, 7), VERMILION[1], 4, 3)
        p.solid("M0 -48L36 -30L32 44L0 56L-32 44L-36 -30Z", GOLD, 5)
        p.solid("M0 -37L26 -24L23 37L0 46L-23 37L-26 -24Z", LACQUER, 2, DEEP_GOLD)
        p.solid(glyph("令", 0, 4, 42), CREAM, 1.2, CREAM)
        p.line("M-31 -10V-27L-12 -37", WHITE, 3, 0.8)


def speed_up(p):
    with p.at(50, 56, 0.8):
        motifs.coin(p)
    for x in (56, 84):
        p.solid(f"M{x} 62H{x + 16}L{x + 38} 89L{x + 16} 116H{x}L{x + 18} 89Z", ("#D5FF8A", "#5CC23C", "#3A962B"))


def recruit(p):
    for x, y, turn, face in ((46, 62, -17, LACQUER), (76, 66, 10, AZURE)):
        with p.at(x, y, turn=turn):
            p.solid(box(-33, -48, 66, 96, 9), GOLD)
            p.solid(box(-26, -41, 52, 82, 5), face, 1.5, DEEP_GOLD)
    with p.at(76, 69, 0.54, turn=10):
        motifs.helmet(p, STEEL)
    motifs.sparkle(p, 108, 22, 15)


def fight(p):
    motifs.crossed_swords(p, 64, 64, 1.02)


def hero(p):
    with p.at(64, 67, 0.98):
        motifs.helmet(p)


def shop(p):
    p.solid(box(24, 48, 80, 60), "#4A2A14")
    p.solid(box(20, 48, 9, 60) + box(99, 48, 9, 60), VERMILION, 3)
    with p.at(64, 80, 0.56):
        motifs.ingot(p)
    p.solid(box(14, 96, 100, 22, 4), WOOD)
    p.line("M22 103H106", GOLD[1], 3)
    p.solid("M36 16H92Q100 38 122 38Q118 56 100 56H28Q10 56 6 38Q28 38 36 16Z", JADE)
    p.line("M46 22Q42 42 32 52M58 22L53 52M70 22L75 52M82 22Q86 42 96 52", "#1D5A41", 3)
    p.cord("M28 9Q32 16 40 16H88Q96 16 100 9", GOLD[1], 6, 3)


def missions(p):
    p.solid(box(26, 20, 76, 88), PARCHMENT)
    for y in (44, 64, 84):
        p.line(f"M60 {y}H92", "#8A6A3C", 5)
        p.line(
            f"M36 {y}l6 6l10 -13" if y < 80 else circle(43, y, 5),
            JADE[2] if y < 80 else VERMILION[1],
            5 if y < 80 else 4,
        )
    for y in (10, 100):
        p.solid(box(10, y + 3, 108, 12, 6), GOLD, 3.5)
        p.solid(box(22, y, 84, 18, 6), VERMILION, 3.5)
        p.line(f"M30 {y + 5}H70", WHITE, 3, 0.6)


def sign_in(p):
    p.solid(box(16, 20, 96, 96, 12), "#C9B07C", 5)
    p.fill(box(16, 20, 96, 88, 12), PARCHMENT)
    p.solid("M16 48V32Q16 20 28 20H100Q112 20 112 32V48Z", VERMILION, 2)
    p.cord("M40 12V30M88 12V30", GOLD[1], 8, 3.5)
    p.cord("M48 62H78Q64 78 61 97", LACQUER[1], 10, 0.5, LACQUER[1])
    p.solid(star(101, 101, 21, 11), GOLD, 3.5)


def timed_reward(p):
    p.solid("M18 56L24 18Q64 4 104 18L110 56Z", LACQUER)
    p.fill("M28 54L32 26Q64 16 96 26L100 54Z", "#3D100E")
    for x, y in ((36, 58), (92, 58), (52, 48), (76, 46)):
        with p.at(x, y, 0.32, turn=x):
            motifs.coin(p)
    p.solid(box(14, 64, 100, 52, 7), VERMILION)
    p.solid(box(11, 62, 106, 13, 4) + box(22, 70, 12, 46) + box(94, 70, 12, 46), GOLD, 2.5)
    p.solid(circle(64, 82, 14), GOLD, 3)
    p.fill(circle(64, 79, 4.5) + box(62, 80, 4, 11), INK)
    motifs.sparkle(p, 100, 32, 15)


def helpers(p):
    with p.at(26, 66, 0.86, turn=-8):
        motifs.flag(p)
    with p.at(82, 88, 0.6):
        motifs.helmet(p, STEEL, AZURE)


def arena(p):
    p.cord("M32 28H14Q12 58 40 62M96 28H114Q116 58 88 62", GOLD[1], 7)
    p.solid("M56 72H72Q72 92 86 100H42Q56 92 56 72Z", GOLD)
    p.solid("M30 16H98Q102 78 64 82Q26 78 30 16Z", GOLD)
    p.solid(box(25, 10, 78, 11, 5), GOLD, 3)
    p.solid(box(32, 100, 64, 18, 4), LACQUER)
    p.solid(star(64, 49, 19, 9), VERMILION, 2, DEEP_GOLD)
    p.line("M39 30Q39 52 46 62", WHITE, 4, 0.8)


def power(p):
    p.solid(
        "M62 8C88 24 82 44 90 52Q98 46 98 34C124 70 108 118 64 118C24 118 8 80 30 46Q32 58 40 60C36 40 62 34 62 8Z",
        VERMILION,
        5,
    )
    p.fill(
        "M64 46C78 60 74 72 80 80Q86 76 88 70C98 96 84 112 64 112C40 112 32 94 42 76Q46 82 52 82C50 68 62 62 64 46Z",
        AMBER,
    )
    p.fill("M64 80C78 94 78 110 64 110C50 110 52 94 64 80Z", CREAM)


def heart(p):
    p.solid("M64 36C76 6 118 14 116 50C114 78 84 98 64 114C44 98 14 78 12 50C10 14 52 6 64 36Z", VERMILION, 5)
    p.line("M25 50Q25 32 41 30", WHITE, 7, 0.8)


def attack(p):
    with p.at(64, 64, 1.04, turn=45):
        motifs.sword(p)


def speed(p):
    p.solid("M52 18H92L88 68Q116 78 118 98V110H46Q42 88 52 70Z", AZURE, 5)
    p.solid(box(44, 102, 76, 12, 5), PARCHMENT, 3)
    p.solid(box(47, 13, 50, 15, 5), GOLD, 3)
    p.solid("M66 66Q40 34 8 34Q8 50 24 54Q14 56 14 60Q22 72 36 70Q32 76 34 80Q56 88 66 66Z", STEEL, 3.5)


def rank_star(p):
    p.solid(star(64, 68, 58, 29), GOLD, 5)
    for turn in range(0, 360, 72):
        p.fill(polygon([(64, 68), polar(64, 68, 58, turn), polar(64, 68, 29, turn + 36)]), "#C9741A", 0.4)
    motifs.sparkle(p, 52, 52, 12)


# Drawn on the clear area of the board, not listed among the window icons.
def waste_bin(p):
    p.solid("M26 42H102L94 116H34Z", STEEL[1:], 5)
    p.line("M47 56L50 102M64 56V102M81 56L78 102", SLATE[1], 6)
    p.cord("M50 26V14H78V26", STEEL[1], 6)
    p.solid(box(16, 26, 96, 17, 7), VERMILION)


def clock(p):
    p.solid(circle(64, 64, 54), GOLD, 5)
    p.solid(circle(64, 64, 42), PARCHMENT, 2.5, DEEP_GOLD)
    for turn in range(0, 360, 90):
        p.fill(circle(*polar(64, 64, 34, turn), 3.5), LACQUER[1])
    p.line("M64 40V64L82 75", INK, 8)


def cell(p):
    p.solid("M64 44L120 76V88L64 120L8 88V76Z", "#8A7350")
    p.fill("M64 108L120 76V88L64 120Z", "#66533A")
    p.fill("M64 44L120 76L64 108L8 76Z", PARCHMENT)
    p.solid("M64 53L104 76L64 99L24 76Z", AZURE, 1.5, DEEP_GOLD)
    p.fill(ellipse(64, 76, 20, 10), WHITE, 0.35)
    p.cord("M64 14V58M42 36H86", "#7FDC6A", 14, 3.5)
    motifs.sparkle(p, 102, 34, 11)
    motifs.sparkle(p, 24, 50, 8)


ICONS = {
    "coin": coin,
    "coins": coins,
    "gem": gem,
    "chip": chip,
    "shoptoken": shop_token,
    "speedup": speed_up,
    "recruit": recruit,
    "fight": fight,
    "hero": hero,
    "shop": shop,
    "missions": missions,
    "signin": sign_in,
    "timedreward": timed_reward,
    "helpers": helpers,
    "arena": arena,
    "power": power,
    "heart": heart,
    "attack": attack,
    "speed": speed,
    "star": rank_star,
    "clock": clock,
    "cell": cell,
}


def pictures():
    for name, draw in ICONS.items():
        p = Picture(128, 128)
        draw(p)
        yield f"icon_{name}", p
