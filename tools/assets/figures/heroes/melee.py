"""The generals who fight hand to hand."""

from functools import partial

import numpy as np
from meshkit import lathe, merge, polygon

from .. import moves
from ..body import arms, ball, cape, crest, in_hand, legs, limb, on_head, on_torso, oval, pennant, shell, torso
from . import armoury, costume, faces, skills
from .common import general, hero_build
from .faces import Face, lock

TWIN_STANCE = {
    "right": (0.5, 0.62, 0.2),
    "right_aim": (18, 60, -8),
    "left": (-0.5, 0.62, 0.2),
    "left_aim": (18, -60, 8),
    "foot_r": (0.06, 0, 0),
    "foot_l": (-0.06, 0, 0),
}


def yue_changfeng():
    build = hero_build(1.12)
    path = [
        (0.06, 0.42, 0.14),
        (0.14, 0.72, 0.12),
        (0.27, 0.98, 0),
        (0.46, 1.14, -0.2),
        (0.66, 1.14, -0.44),
        (0.82, 0.98, -0.66),
        (0.9, 0.72, -0.8),
    ]
    plume = limb(
        path,
        [(width, 0.025) for width in (0.02, 0.045, 0.07, 0.09, 0.095, 0.08)] + [0],
        4,
        ["trim", "side", "white", "side", "white", "side"],
    )
    head = merge(
        [
            Face(glare=0.36).mesh(),
            faces.nape(),
            faces.moustache((0.17, -0.3), 0.03),
            faces.beard(0.26, 0.1),
            costume.helmet(),
            costume.brow_plate([(0, -0.03), (0.2, 0.04), (0.27, 0.2), (0.11, 0.13), (0, 0.3)]),
            costume.wings([(0, -0.08), (0.16, -0.02), (0.24, 0.2), (0, 0.1)]),
        ]
    )
    parts = [
        costume.cuirass(build),
        costume.pauldrons(build),
        costume.mantle(build),
        in_hand(build, "r", armoury.glaive()),
        on_head(build, head, plume.both_sides() + crest(0.46, -0.1, 0.7)),
    ]
    colours = {"armour": "#38A877", "armour_dark": "#227553", "accent": "#F3E6C8"}
    stance = {"right": (0.52, 0.7, 0.2), "right_aim": (9, 75, 0), "left": (-0.36, 0.56, 0.14), "torso": (-3, 0, 0)}
    attack = partial(moves.sweep, hold={"grip": (1, -0.3)})
    return general(1, build, parts, colours, stance, attack, skills.whirlwind, running={"right_aim": (50, 14, 0)})


def _tiger_hood():
    hood = shell([(0.41, 0.12), (0.39, 0.28), (0.25, 0.43), (0, 0.48)], 12, "accent").rotate(x=-10)
    ear = limb([(0.26, 0.36, 0), (0.34, 0.5, 0), (0.38, 0.61, 0)], [(0.1, 0.05), (0.13, 0.06), 0], 6, ["accent", "ink"])
    cheek = ball(0.1, "white", 6, 3).scale(1.2, 0.75, 1).move(0.09, 0.235, 0.38)
    fang = limb([(0.17, 0.21, 0.38), (0.17, 0.1, 0.385)], [0.035, 0], 3, "white")
    eye = polygon([(-0.06, -0.025), (0.03, -0.035), (0.075, 0.04)], "glow") + polygon(
        oval(0.015, 0.026, 4, (0.015, -0.005)), "ink"
    ).move(z=0.006)
    stripe = lock([(0.14, 0.475, 0), (0.29, 0.41, 0), (0.405, 0.25, 0)], 0.05, "ink", 0.3, (0, 0, 1))
    half = (
        ear
        + cheek
        + fang
        + eye.rotate(-30, 25).move(0.17, 0.37, 0.3)
        + merge(stripe.rotate(y=turn).rotate(x=-10) for turn in (-25, 25, 62))
    )
    return hood + half.both_sides() + ball(0.05, "ink", 4, 2).scale(1.4, 0.9, 1).move(0, 0.295, 0.44)


def tu_meng():
    build = hero_build(1.38)
    head = merge(
        [
            Face(0.052, 0.5, 0.06, mouth="roar").mesh(),
            faces.nape(),
            faces.whiskers(0.22),
            faces.moustache((0.24, -0.14)),
            _tiger_hood(),
        ]
    )
    trunk = torso(
        build,
        [(0.41, 0.26), (0.33, 0.47), (0.34, 0.56), (0.35, 0.68), (0.36, 0.82), (0.18, 0.96)],
        ["accent", "side", "skin", "skin", "skin"],
    )
    stripe = polygon([(0.05, 0.26, 0.405), (0, 0.44, 0.345), (-0.05, 0.26, 0.405)], "ink")
    chest = ball(0.15, "skin", 6, 3).scale(1.05, 0.75, 0.55).move(0.135, 0.75, 0.27).both_sides()
    parts = [
        trunk,
        costume.pauldrons(build, 1.05, spike=True),
        on_torso(build, chest + costume.around(10, stripe)),
        costume.on_chest(build, costume.boss(0.11, "armour"), 0.52, 0.345),
        arms(build, "skin", "armour", girth=1.35),
        legs(build, "side_dark", cuff="white"),
        costume.mantle(build, 0.66, 0.42, "accent"),
        on_head(build, head),
        in_hand(build, "r", armoury.axe()),
        in_hand(build, "l", armoury.axe()),
    ]
    colours = {"accent": "#F5921E", "skin": "#E5A06C", "skin_shade": "#C87C4E", "lip": "#7A2420"}
    return general(3, build, parts, colours, TWIN_STANCE, moves.twin_chop, skills.roar)


def tie_shan():
    build = hero_build(1.55)
    horn = limb(
        [(0.3, 0.28, 0.04), (0.55, 0.33, 0.08), (0.68, 0.54, 0.1), (0.6, 0.82, 0.1)],
        [0.12, 0.105, 0.075, 0],
        6,
        ["trim", "cloth", "cloth"],
    )
    head = merge(
        [
            Face(0.036, 0.3, 0.06).mesh(),
            faces.nape(),
            faces.whiskers(0.13, tufts=5, width=0.11),
            faces.moustache((0.17, -0.25), 0.05),
            costume.helmet(),
            horn.both_sides(),
            costume.brow_plate([(0, -0.12), (0.05, -0.02), (0.17, 0.03), (0.1, 0.17), (0, 0.22)]),
        ]
    )
    parts = [
        costume.cuirass(build, girth=1.35),
        costume.pauldrons(build, 1.35, spike=True),
        costume.mantle(build, 0.7, 0.4),
        on_head(build, head, crest(0.46, -0.08, 0.9)),
        in_hand(build, "r", armoury.mace()),
        in_hand(build, "l", armoury.beast_shield()),
    ]
    colours = {
        "armour": "#B5783A",
        "armour_dark": "#7C4E26",
        "accent": "#3F6B60",
        "skin": "#DDA272",
        "skin_shade": "#BF7F52",
    }
    stance = TWIN_STANCE | {"right_aim": (20, 0, -20), "left": (-0.42, 0.6, 0.36), "left_aim": (0, -22, 0)}
    return general(7, build, parts, colours, stance, moves.shield_blow, skills.ring_the_shield, size=1.85)


def mo_heng():
    build = hero_build(1.05)
    cap = shell([(0.395, 0.13), (0.385, 0.22), (0.28, 0.37), (0, 0.41)], 12, ["side", "accent", "accent"]).rotate(x=-10)
    cap += ball(0.21, "side", 8, 4).scale(1.1, 1.1, 0.85).move(0, 0.44, -0.14)
    ribbon = lock(
        [(0.08, 0.26, -0.34), (0.34, 0.26, -0.42), (0.56, 0.12, -0.42), (0.64, -0.1, -0.4)],
        0.08,
        "side",
        0.3,
        (0, 1, 0),
    ).both_sides()
    rule = limb([(0.39, 0.02, -0.14), (0.37, 0.12, 0.2), (0.365, 0.15, 0.32)], [0.02, 0.028, 0], 4, ["brass", "ink"])
    head = merge(
        [
            Face(0.046, 0.08, 0.03, mouth="smirk").mesh(),
            faces.nape(),
            faces.moustache((0.21, -0.11), 0.022),
            faces.beard(0.08, 0.05),
            cap,
            ribbon,
            rule,
            costume.boss(0.065, "jade").rotate(x=-12).move(0, 0.25, 0.355),
        ]
    )
    profile = [
        (0, -0.78),
        (0.07, -0.72),
        (0.04, -0.6),
        (0.17, -0.6),
        (0.17, -0.3),
        (0.17, 0.3),
        (0.17, 0.6),
        (0.04, 0.6),
        (0.07, 0.72),
        (0, 0.78),
    ]
    scroll = (
        lathe(profile, 8, ["trim", "trim", "grey", "cloth", "side", "cloth", "grey", "trim", "trim"])
        .smooth(60)
        .rotate(z=-62)
        .move(0, 0.86, -0.5)
    )
    flag = limb([(0, 0, 0), (0, 1.3, 0)], 0.02, 3, "wood") + pennant(0.56, 0.44, "cloth").rotate(y=70).move(y=0.84)
    coat = torso(
        build,
        [(0.43, 0.2), (0.41, 0.27), (0.3, 0.5), (0.31, 0.6), (0.34, 0.8), (0.24, 0.92)],
        ["accent", "armour", "accent", "armour", "armour"],
    )
    parts = [
        coat,
        costume.scarf(build),
        costume.apron(build),
        costume.on_chest(build, costume.boss(0.07, "jade"), 0.55, 0.32),
        cape(build, 0.66, 0.44, "cloth"),
        arms(build, "armour", "accent", 1.2),
        legs(build, "accent", cuff="cloth"),
        (scroll + flag.rotate(z=12).move(-0.25, 0.7, -0.46)).bind("chest"),
        on_head(build, head),
        in_hand(build, "r", armoury.tally()),
        in_hand(build, "l", armoury.cog_shield()),
    ]
    colours = {"armour": "#CC8C32", "armour_dark": "#7A5220", "accent": "#33343F", "jade": "#5CCB9A"}
    stance = {
        "right": (0.48, 0.64, 0.2),
        "right_aim": (14, 0, -18),
        "left": (-0.42, 0.62, 0.26),
        "left_aim": (0, -30, 0),
    }
    return general(8, build, parts, colours, stance, moves.bash, skills.summon)


def _drum_ring():
    spots = [
        (0.86 * np.sin(angle), 1.14 + 0.86 * np.cos(angle), -0.46) for angle in np.radians(np.linspace(-126, 126, 7))
    ]
    drum = (
        lathe(
            [(0, -0.09), (0.12, -0.09), (0.175, 0), (0.135, 0.09), (0, 0.09)],
            8,
            ["side_light", "side", "side", "accent"],
        )
        .smooth(65)
        .rotate(90)
        .scale(1.15, 1.15, 1)
    )
    drum += polygon(
        [(0.03, 0.1), (-0.06, -0.02), (-0.005, -0.02), (-0.03, -0.1), (0.06, 0.02), (0.005, 0.02)], "hair"
    ).move(z=0.1)
    return (
        limb([(0, 0.55, -0.3), *spots, (0, 0.55, -0.3)], 0.032, 3, "trim", across=(0, 0, 1))
        + merge(drum.move(*spot) for spot in spots[1:-1])
    ).bind("chest")


def lei_zhen():
    build = hero_build(1.28)
    spike = lock([(0, 0.22, 0), (0, 0.44, -0.02), (0, 0.76, -0.1)], 0.16, flatness=0.9)
    mane = merge(
        spike.scale(size).rotate(x=tilt, z=lean)
        for tilt, size, leans in ((14, 0.92, (-24, 0, 24)), (-14, 0.95, (-62, -32, 32, 62)), (-58, 0.9, (-24, 24)))
        for lean in leans
    )
    bolt = faces.mark(
        [(0.2, -0.08), (0.25, -0.08), (0.22, -0.13), (0.25, -0.13), (0.17, -0.21), (0.19, -0.155), (0.165, -0.155)],
        "armour",
    )
    head = merge(
        [
            Face(0.05, 0.55, 0.055, mouth="roar").mesh(),
            faces.nape(),
            faces.scalp(),
            mane,
            bolt.both_sides(),
            shell([(0.395, 0.14), (0.375, 0.24)], 12, "side").rotate(x=-10),
            costume.boss(0.08, "glow").rotate(x=-12).move(0, 0.25, 0.345),
        ]
    )
    parts = [
        costume.cuirass(build, "skin", "accent", 1.2),
        costume.pauldrons(build, 1.1),
        costume.mantle(build, 0.64, 0.42, "accent"),
        _drum_ring(),
        on_head(build, head),
        in_hand(build, "r", armoury.melon_hammer()),
        in_hand(build, "l", armoury.melon_hammer()),
    ]
    colours = {
        "armour": "#4146A6",
        "armour_dark": "#282A6E",
        "accent": "#FFD52E",
        "rib": "#D99A1E",
        "trim": "#FFD52E",
        "hair": "#2E2C66",
        "iris": "#C98A00",
        "lip": "#7A2420",
        "skin": "#EFB686",
    }
    return general(
        9,
        build,
        parts,
        colours,
        TWIN_STANCE | {"right_aim": (26, 0, -26), "left_aim": (26, 0, 26)},
        moves.twin_chop,
        skills.thunderclap,
    )


def qin_xiao():
    build = hero_build(1.08, mounted=True)
    tassel = limb(
        [(0, 0.52, -0.08), (0, 0.8, -0.12), (0, 0.84, -0.36), (0, 0.56, -0.62), (0, 0.22, -0.66)],
        [0.03, 0.11, 0.16, 0.13, 0],
        6,
        "side",
    )
    head = merge(
        [
            Face(0.044, 0.26, 0.045).mesh(),
            faces.nape(),
            faces.moustache((0.24, -0.17), 0.042),
            faces.whiskers(0.07, tufts=5, width=0.06),
            faces.beard(0.22, 0.12),
            costume.helmet(((0.3, 0.37), (0.08, 0.48), (0, 0.62))),
            costume.brow_plate([(0, -0.04), (0.16, 0.03), (0.14, 0.15), (0.05, 0.14), (0, 0.27)]),
            costume.wings([(0, -0.1), (0.2, -0.04), (0.17, 0.04), (0.3, 0.14), (0.22, 0.19), (0.32, 0.42), (0, 0.14)]),
        ]
    )
    parts = [
        costume.cuirass(build),
        costume.pauldrons(build, 1.05),
        costume.mantle(build, 0.62, 0.5),
        on_head(build, head, tassel),
        in_hand(build, "r", armoury.war_banner()),
    ]
    colours = {
        "armour": "#D9E1EC",
        "armour_dark": "#9AA8BC",
        "accent": "#FFFBF0",
        "horse": "#F7F3EA",
        "mane": "#C3C8D6",
        "muzzle": "#D9B8B0",
        "hair": "#55505A",
    }
    stance = moves.ASTRIDE | {
        "right": (0.54, 0.68, 0.16),
        "right_aim": (6, 0, -7),
        "left": (-0.2, 0.62, 0.34),
        "neck": 12,
    }
    return general(
        10,
        build,
        parts,
        colours,
        stance,
        lambda stance: moves.lance(stance, 24, -6),
        skills.war_cry,
        1.55,
        {"right_aim": (26, 0, -7)},
    )
