"""The generals who fight with bow or spell."""

from meshkit import cone, merge, polygon

from .. import moves, weapons
from ..body import arms, ball, cape, crest, in_hand, legs, limb, on_head, on_torso, shell, torso
from . import armoury, costume, faces, skills
from .common import general, hero_build
from .faces import Face, lock


def liu_feiyan():
    build = hero_build(0.86)
    ponytail = limb(
        [
            (0, 0.34, -0.16),
            (0, 0.56, -0.26),
            (0.04, 0.55, -0.5),
            (0.14, 0.2, -0.62),
            (0.26, -0.1, -0.56),
            (0.42, -0.3, -0.6),
        ],
        [0.07, 0.12, 0.17, 0.16, 0.1, 0],
        6,
        ["hair", "side", "hair", "hair", "hair"],
    )
    bow_tie = limb(
        [(0, 0.45, -0.14), (0.2, 0.54, -0.12), (0.32, 0.6, -0.12)], [0.03, (0.12, 0.05), 0], 4, "side", across=(0, 1, 0)
    ).both_sides()
    feathers = merge(
        lock(
            [(0.34, 0.16, 0.1), (0.44, 0.24 + rise / 2, 0.04), (0.54, 0.28 + rise, -0.04)],
            0.05,
            "white",
            across=(0, 1, 0),
        )
        for rise in (0, 0.16)
    )
    head = merge(
        [
            Face(0.06, 0.16, 0.014, mouth="smile", lady=True).mesh(),
            faces.scalp(),
            faces.nape(),
            faces.side_locks(0.36),
            bow_tie,
            feathers,
            faces.fringe([(-0.26, 0.05), (-0.06, 0.1), (0.24, 0.09)]),
            shell([(0.385, 0.2), (0.345, 0.29)], 12, "side").scale(1, 1, 1.06).rotate(x=-16),
        ]
    )
    tunic = torso(
        build,
        [(0.46, 0.26), (0.43, 0.31), (0.27, 0.52), (0.28, 0.62), (0.34, 0.76), (0.25, 0.9)],
        ["armour", "white", "side", "armour", "white"],
    )
    parts = [
        tunic,
        costume.scarf(build),
        costume.apron(build, "armour", "white"),
        arms(build, "white", "armour", girth=0.85),
        legs(build, "armour_dark", "white", "armour"),
        cape(build, 0.58, 0.56, "white"),
        weapons.quiver("side_dark", sides=6).move(z=-0.06),
        on_head(build, head, ponytail),
        in_hand(build, "l", armoury.swallow_bow()),
    ]
    colours = {"armour": "#23B5AE", "armour_dark": "#167A7E", "hair": "#3B2B33", "iris": "#14666B", "skin": "#FFD9B8"}
    stance = {
        "left": (-0.54, 0.8, 0.2),
        "left_aim": (6, -64, 0),
        "right": (0.36, 0.56, 0.06),
        "arrow": 0,
        "head": (-6, 0, -4),
    }
    return general(2, build, parts, colours, stance, lambda stance: moves.shoot(stance, 8, 48), skills.somersault)


def yi_luoxing():
    build = hero_build(1.0)
    crescent = costume.brow_plate(
        [(0, -0.02), (0.2, 0.05), (0.33, 0.24), (0.32, 0.46), (0.19, 0.64), (0.23, 0.42), (0.19, 0.25), (0, 0.15)],
        "glow",
        "edge",
    )
    hair = merge(
        lock([(x, 0.05, -0.36), (x * 1.3, -0.22, -0.5), (x * 1.5, -0.55, -0.52)], 0.11, "hair") for x in (-0.08, 0.08)
    )
    head = merge(
        [
            Face(0.042, 0.3, 0.022, "armour_dark", "smirk").mesh(),
            faces.nape(),
            faces.side_locks(0.48),
            hair,
            crescent,
            costume.helmet(((0.29, 0.37), (0.08, 0.48), (0, 0.62))),
        ]
    )
    parts = [
        costume.cuirass(build),
        costume.pauldrons(build, 0.95, spike=True),
        costume.mantle(build, 0.8),
        weapons.quiver("armour_dark", "glow", 6).move(0.12, 0.08, -0.06),
        on_head(build, head, crest(0.5, -0.14, 0.7)),
        in_hand(build, "l", armoury.moon_bow()),
    ]
    colours = {
        "armour": "#6548B5",
        "armour_dark": "#3A2A78",
        "accent": "#2A2352",
        "trim": "#D5DDEE",
        "hair": "#E9E9F7",
        "iris": "#5B34B0",
        "leather": "#2A2352",
    }
    stance = {"left": (-0.58, 0.98, 0.2), "left_aim": (4, -66, 0), "right": (0.42, 0.56, 0.08), "arrow": 0}
    return general(4, build, parts, colours, stance, lambda stance: moves.shoot(stance, 20, 32), skills.shoot_the_sky)


def bai_zhi():
    build = hero_build(0.88)
    hat = shell(
        [(0.7, 0.19), (0.67, 0.205), (0.47, 0.29), (0.27, 0.39), (0, 0.56)], 12, ["white", "side", "straw", "straw"]
    )
    hat += cone(0.7, 0.2, 12, "straw_dark", base=False).smooth().flip().move(y=0.19)
    hat += shell([(0.66, -0.2), (0.67, 0.2)], 4, "side", (125, 235)).two_faced()
    petal = polygon([(0, 0, 0), (-0.06, 0.05, 0.09), (0, 0.13, 0.17), (0.06, 0.05, 0.09)], "accent").two_faced()
    lotus = (costume.around(6, petal) + ball(0.045, "glow", 4, 2).move(y=0.04)).rotate(70, 40).move(0.3, 0.14, 0.27)
    head = merge(
        [
            Face(0.056, -0.04, 0.012, mouth="smile", lady=True).mesh(),
            faces.nape(length=0.42),
            faces.side_locks(0.56),
            lotus,
            faces.fringe([(-0.29, 0.0), (-0.16, 0.12), (0.16, 0.12), (0.29, 0.0)]).scale(1, 0.92, 1),
            hat.rotate(x=-17),
        ]
    )
    stole = (
        limb(
            [(0, 0.72, -0.36), (0.3, 0.66, -0.3), (0.46, 0.5, -0.12), (0.52, 0.3, -0.2), (0.66, 0.16, -0.34)],
            [(0.07, 0.02)] * 4 + [0],
            4,
            "accent",
            across=(0, 1, 0),
        )
        .both_sides()
        .bind("chest")
    )
    parts = [
        costume.robe(build, "white", "armour", "armour"),
        costume.tongues(build, 7, 0.5, 0.18, "accent"),
        stole,
        cape(build, 0.76, 0.46, "white"),
        on_head(build, head),
        in_hand(build, "r", armoury.gourd_staff()),
    ]
    colours = {
        "armour": "#EE7FA6",
        "accent": "#F9A8C4",
        "straw": "#EBCB82",
        "straw_dark": "#D9B066",
        "leaf": "#55B065",
        "skin": "#FFDCC0",
        "iris": "#6B3326",
    }
    stance = {"right": (0.56, 0.66, 0.26), "right_aim": (8, 0, -13), "left": (-0.16, 0.66, 0.32), "head": (-8, 0, 4)}
    return general(5, build, parts, colours, stance, moves.cast, skills.rain_dance)


def zhu_yan():
    build = hero_build(1.0)
    crown = limb(
        [(0, 0.24, 0), (0, 0.62, 0.02), (0, 0.84, -0.1), (0, 0.84, -0.3)],
        [(0.3, 0.3), (0.3, 0.24), (0.32, 0.16), (0.28, 0.04)],
        4,
        ["armour", "armour", "side"],
        (False, True),
    ).flat()
    pin = limb([(-0.44, 0.42, 0), (0.36, 0.42, 0), (0.46, 0.42, 0)], [0.015, 0.03, 0.06], 4, "trim", (False, True))
    long_brow = lock([(0.2, 0.12, 0.27), (0.34, 0.1, 0.24), (0.42, -0.12, 0.22)], 0.04, across=(0, 1, 0)).both_sides()
    head = merge(
        [
            Face(0.034, 0.28, 0.045).mesh(),
            faces.nape(),
            faces.scalp(),
            faces.moustache((0.22, -0.4)),
            faces.beard(0.42, 0.17),
            long_brow,
            crown,
            pin,
            shell([(0.39, 0.15), (0.35, 0.28)], 12, "side").rotate(x=-10),
            costume.brow_plate([(0, 0), (0.13, 0.08), (0.16, 0.28), (0.07, 0.2), (0, 0.46)], "glow", "accent").move(
                z=-0.02
            ),
        ]
    )
    collar = shell([(0.36, 0.88), (0.6, 1.08), (0.65, 1.14)], 6, ["side", "accent"], (85, 275)).two_faced()
    parts = [
        costume.robe(build, "armour", "accent", "accent", 2.1),
        costume.tongues(build, 10, 0.1, 0.38, "accent"),
        on_torso(build, collar),
        costume.mantle(build, 0.84, 0.5, "accent"),
        on_head(build, head),
        in_hand(build, "r", armoury.feather_fan().scale(1.15)),
    ]
    colours = {"armour": "#37303C", "accent": "#FF8420", "hair": "#ECE8E2", "iris": "#8A3A10", "skin": "#F3C59C"}
    stance = {"right": (0.56, 0.66, 0.2), "right_aim": (10, 0, -38), "left": (-0.3, 0.6, 0.26)}
    return general(6, build, parts, colours, stance, lambda stance: moves.cast(stance, turn=30), skills.fan_the_flames)
