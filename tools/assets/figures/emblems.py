"""Vector art around the generals: skill icons and portrait backdrops, drawn in a square from -100 to 100."""

from dataclasses import dataclass

import numpy as np

INK = "#2B2118"
RAMPS = {
    "gold": ("#FFF0B0", "#D9952F"),
    "steel": ("#FFFFFF", "#A9BCD0"),
    "fire": ("#FF9A24", "#E23A14"),
    "ember": ("#FFF6C0", "#FFC02E"),
    "tiger": ("#FFB43C", "#EE7A14"),
    "petal": ("#FFFFFF", "#F58CB4"),
    "clay": ("#F0B27C", "#B5652F"),
    "water": ("#E6FAFF", "#5CC4F2"),
}


def _shape(path, fill, line=5):
    fill = f"url(#{fill})" if fill in RAMPS else fill
    outline = f' stroke="{INK}" stroke-width="{line}" stroke-linejoin="round"' if line else ""
    return f'<path d="{path}" fill="{fill}"{outline}/>'


def _line(path, colour=INK, width=5):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def _rod(path, colour, width):
    return _line(path, INK, width + 9) + _line(path, colour, width)


def _circle(radius, x=0, y=0):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _placed(art, x=0, y=0, turn=0, scale=1, opacity=1):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})" opacity="{opacity:g}">{art}</g>'


def _mirrored(art):
    return f'{art}<g transform="scale(-1 1)">{art}</g>'


def _star(points, outer, inner):
    corners = [
        (radius * np.sin(angle), -radius * np.cos(angle))
        for angle, radius in zip(np.arange(2 * points) * np.pi / points, [outer, inner] * points)
    ]
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "Z"


def _document(art, light, dark):
    stops = '<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/>'.format
    ramps = "".join(
        f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops(*ends)}</linearGradient>'
        for name, ends in RAMPS.items()
        if f"url(#{name})" in art
    )
    field = f'<radialGradient id="field" gradientUnits="userSpaceOnUse" cx="0" cy="-15" r="115">{stops(light, dark)}</radialGradient>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="-100 -100 200 200">\n<defs>{ramps}{field}</defs>\n{art}\n</svg>\n'


SPARK = _star(4, 14, 4)
LEAF = "M0-16Q11 0 0 16Q-11 0 0-16Z"
DROP = "M0-17C6-7 11 0 11 6A11 11 0 0 1-11 6C-11 0-6-7 0-17Z"
FLAME = "M2-62C8-38 26-36 28-12C36-18 38-26 37-34C60-4 52 44 0 48C-50 46-58 2-38-24C-37-14-32-8-26-6C-30-30-10-40 2-62Z"
SWALLOW = "M0-34C6-30 8-24 8-18C28-24 48-10 60 14C42 2 26 0 8 4L16 46L0 20L-16 46L-8 4C-26 0-42 2-60 14C-48-10-28-24-8-18C-8-24-6-30 0-34Z"
BOLT = "M6-74L-34 4L-6 2L-18 62L36-22L8-18L32-74Z"
CLAW = "M14-60Q12 0-14 60Q-10-4 14-60Z"
CLOUD = "M-40 12A14 14 0 0 1-28-10A20 20 0 0 1 8-16A16 16 0 0 1 32-4Q40 8 56 6Q44 14 30 12Z"
COG = _star(10, 30, 21) + "M-9 0a9 9 0 1 1 18 0a9 9 0 1 1-18 0Z"


def _whirlwind():
    gust = _shape("M-52-34C-30-84 48-86 74-14C48-60-10-68-52-34Z", "#E9FFF2", 4)
    glaive = (
        _rod("M0 66V0", "#1E7A52", 7)
        + _shape("M-9 0L-9-22L-24-36L-9-34C-8-50-12-64-22-78C14-66 30-36 11 0Z", "steel")
        + _shape("M-15-4H17L10 13H-8Z", "gold")
    )
    return "".join(_placed(gust, turn=turn) for turn in (-30, 90, 210)) + _placed(glaive, turn=38)


def _volley():
    arrow = _rod("M0 40V-22", "#F3E6C8", 4) + _shape("M0-48L13-18L0-23L-13-18Z", "gold", 4)
    bird = _shape(SWALLOW, "steel") + _shape(_circle(5, 0, -16), "#D2402E", 0)
    return _placed(
        _placed(arrow, -42, 22)
        + _placed(arrow, 42, 22)
        + _placed(arrow, 0, 44, scale=0.9)
        + _placed(bird, 0, -36, scale=0.95),
        turn=42,
    )


def _tiger():
    ears = _mirrored(_shape(_circle(17, 42, -42), "tiger") + _shape(_circle(7, 43, -43), INK, 0))
    face = _shape(
        "M0-54C34-54 54-34 56-8L68 8L56 14L60 32L44 34C34 54 18 64 0 64C-18 64-34 54-44 34L-60 32L-56 14L-68 8L-56-8C-54-34-34-54 0-54Z",
        "tiger",
    )
    half = (
        _shape("M11-8L42-22Q38 2 11-8Z", "#FFFBD0", 4)
        + _shape(_circle(4, 26, -11), INK, 0)
        + _shape("M56-4L36 6L56 8Z", INK, 0)
        + _shape("M12 28L24 26L17 47Z", "#FFFFFF", 2)
        + _shape("M0 10C14 2 34 10 32 24C26 34 8 32 0 24Z", "#FFFBF0", 4)
    )
    return (
        ears
        + face
        + _shape("M-26 24H26Q24 56 0 56Q-24 56-26 24Z", "#7A1C18", 4)
        + _mirrored(half)
        + _shape("M-11 4H11L0 17Z", INK, 3)
        + _line("M-13-44H13M-9-34H9M-14-23H14M0-44V-23", width=4.5)
    )


def _falling_star():
    tail = _shape("M-30 14L-26-52L-13-30L0-98L13-30L26-58L30 14Z", "water", 4) + _shape(
        "M-12 10L0-56L12 10Z", "#FFFFFF", 0
    )
    sparks = _placed(_shape(SPARK, "#FFFFFF", 0), -44, -42) + _placed(_shape(SPARK, "#FFFFFF", 0), 50, 34, scale=0.8)
    return _placed(tail, -4, 4, 42, 0.92) + _placed(_shape(_star(5, 48, 23), "ember"), -20, 22, -14) + sparks


def _spring_rain():
    petal = _shape("M0 0C-26-18-20-48 0-66C20-48 26-18 0 0Z", "petal", 4.5)
    lotus = "".join(
        _placed(petal, 0, 52, turn, scale)
        for turn, scale in ((-76, 0.88), (76, 0.88), (-38, 0.96), (38, 0.96), (0, 1.05))
    )
    drops = "".join(_placed(_shape(DROP, "water", 4), x, y) for x, y in ((-42, -34), (0, -54), (42, -34)))
    return _shape("M-44 52Q0 82 44 52Q0 40-44 52Z", "#55B065", 4) + lotus + drops


def _sea_of_fire():
    flame = _shape(FLAME, "fire") + _placed(_shape(FLAME, "ember", 0), 0, 17, scale=0.55)
    return _placed(flame, -44, 22, -14, 0.58) + _placed(flame, 44, 22, 14, 0.58) + _placed(flame, 0, 4, scale=1.18)


def _golden_bell():
    studs = "".join(_shape(_circle(4, x, y), "#9A6218", 0) for x in (13, 24) for y in (-18, -5))
    return (
        _rod("M-11-46V-54A11 11 0 0 1 11-54V-46", "#F2C14E", 6)
        + _shape(_circle(11, 0, 54), "gold")
        + _shape("M0-50C26-50 36-34 37-8C38 16 42 28 52 44Q0 56-52 44C-42 28-38 16-37-8C-36-34-26-50 0-50Z", "gold")
        + _line("M-32-30Q0-25 32-30M-38 9Q0 15 38 9M-44 29Q0 38 44 29M0-27V11", "#9A6218", 4)
        + _mirrored(studs + _line("M54-34Q66-14 60 10M66-38Q78-18 74 2", "#FFF6D0", 5))
    )


def _clay_guard():
    warrior = (
        _shape("M-36 62V30Q-34 12 0 10Q34 12 36 30V62Z", "clay")
        + _shape(_circle(11, 9, -54), "clay")
        + _shape(_circle(29, 0, -18), "clay")
        + _shape("M-29-20A29 29 0 0 1 29-20Q14-26 0-36Q-14-26-29-20Z", "#8A4A24", 4)
        + _mirrored(_line("M7-15L18-18M2-1Q9-3 13 3", width=4))
        + _shape("M0 18L24 26V52L0 68L-24 52V26Z", "gold")
        + _shape(_circle(7, 0, 42), "#8A4A24", 0)
    )
    return _placed(warrior, 30, -8, scale=0.85) + _placed(warrior, -24, 2, scale=0.95)


def _thunderclap():
    drum = _shape("M-50 14Q-62 38-44 56Q0 76 44 56Q62 38 50 14Z", "#D2402E") + _shape(
        "M-50 14A50 19 0 1 0 50 14A50 19 0 1 0-50 14Z", "#FFF4D8"
    )
    studs = _mirrored("".join(_shape(_circle(3.5, x, y), "#FFD52E", 0) for x, y in ((11, 44), (31, 40), (46, 32))))
    return (
        drum
        + studs
        + _mirrored(_line("M42-16L58-30M54-2L70-6", "#FFF6A0", 6))
        + _placed(_shape(BOLT, "ember", 6), 4, -23, scale=0.78)
    )


def _war_cry():
    flag = (
        _shape("M-34-52C-6-68 16-36 64-46L46-16L66 12C20 26-4-6-34 10Z", "gold")
        + _shape(_circle(16, 6, -22), "#3E9B74", 4)
        + _shape("M0-28H12V-16H0Z", "#FFF0B0", 3)
    )
    rising = "".join(
        _shape(f"M-6 {y + 18}L18 {y}L42 {y + 18}V{y + 31}L18 {y + 14}L-6 {y + 31}Z", "steel", 4) for y in (40, 20)
    )
    return _placed(flag + _rod("M-36 60V-56", "#96602F", 6), 0, 2, -6) + rising


@dataclass
class Theme:
    light: str
    mid: str
    dark: str
    motif: str  # scattered over the portrait's sky
    skill: object


THEMES = {
    "Hero1": Theme("#FFF3C4", "#55BE8A", "#124A38", LEAF, _whirlwind),
    "Hero2": Theme("#F2FFF4", "#4CC6CC", "#0F5666", SWALLOW, _volley),
    "Hero3": Theme("#FFE0A0", "#E2543A", "#5E1414", CLAW, _tiger),
    "Hero4": Theme("#E6E2FF", "#7658D0", "#1C1448", SPARK, _falling_star),
    "Hero5": Theme("#FFFAF0", "#F7A0BC", "#9C3C6C", DROP, _spring_rain),
    "Hero6": Theme("#FFE48A", "#D9581E", "#38141A", FLAME, _sea_of_fire),
    "Hero7": Theme("#FFF0C0", "#5FA394", "#1E3E3E", CLOUD, _golden_bell),
    "Hero8": Theme("#FFF8E0", "#D6B274", "#4A3A30", COG, _clay_guard),
    "Hero9": Theme("#FFF6A8", "#6C7CE0", "#1A1A52", BOLT, _thunderclap),
    "Hero10": Theme("#FFF4CC", "#5AA6EC", "#173C80", CLOUD, _war_cry),
}
SMALL_MOTIFS = (LEAF, SPARK, DROP)


def skill_icon(theme):
    rim = _line(_circle(92), INK, 15) + _line(_circle(92), "url(#gold)", 8)
    return _document(_shape(_circle(92), "url(#field)", 0) + theme.skill() + rim, theme.mid, theme.dark)


def _sunburst(colour):
    return "".join(
        _placed(_shape("M0 0L-15-170H15Z", colour, 0), 0, -10, turn, opacity=0.13) for turn in range(10, 370, 20)
    )


def backdrop(theme):
    art = _shape("M-100-100H100V100H-100Z", "url(#field)", 0) + _sunburst(theme.light)
    art += "".join(
        _placed(_shape(_circle(radius, 0, -10), theme.light, 0), opacity=opacity)
        for radius, opacity in ((82, 0.22), (72, 0.7))
    )
    ridge = _shape(
        "M-100 100V0Q-92-34-82-6Q-76 14-68 6Q-58-12-48 30L40 36Q52-4 62 8Q70 18 78-14Q88-44 100-4V100Z", theme.dark, 0
    )
    art += _placed(ridge, 0, 26, opacity=0.35) + _placed(ridge, 14, 62, scale=1.2, opacity=0.55)
    size = 0.55 if theme.motif in SMALL_MOTIFS else 0.22
    for x, y, turn, scale in (
        (-80, -78, 20, 1.2),
        (78, -80, -14, 1),
        (-88, -40, -20, 0.7),
        (86, -46, 24, 0.8),
        (-50, -90, 0, 0.6),
        (52, -92, 12, 0.6),
    ):
        art += _placed(_shape(theme.motif, theme.light, 0), x, y, turn, scale * size, 0.8)
    return _document(art, theme.mid, theme.dark)


def icon_layers():
    """The window icon's lacquer plate, and the frame that goes over the face."""
    plate = "M-56-92H56Q92-92 92-56V56Q92 92 56 92H-56Q-92 92-92 56V-56Q-92-92-56-92Z"
    layers = (_shape(plate, "url(#field)", 0), _line(plate, INK, 14) + _line(plate, "url(#gold)", 8))
    return [_document(layer, "#F2743C", "#8E2A22") for layer in layers]
