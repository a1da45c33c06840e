"""The ten generals. "armour" is each one's own main colour and turns gold at the top level; "accent" never does."""

import numpy as np
from meshkit import cone, lathe, merge, polygon

from . import armoury, costume, faces, moves, skills, weapons
from .body import arms, ball, cape, crest, in_hand, legs, limb, on_head, on_torso, oval, pennant, shell, torso
from .faces import Face, lock
from .horse import mounted
from .rig import Build, Figure

SIZE = 1.7
TWIN_STANCE = {"right": (0.5, 0.62, 0.2), "right_aim": (18, 60, -8), "left": (-0.5, 0.62, 0.2), "left_aim": (18, -60, 8),
               "foot_r": (0.06, 0, 0), "foot_l": (-0.06, 0, 0)}


def _build(width, **options):
    return Build(width, sides=10, head=0.92, elbows=True, **options)


def _general(number, build, parts, colours, stance, attack, skill, size=SIZE, running=None):
    travel, die = (moves.gallop, moves.die_mounted) if build.mounted else (moves.run, moves.die)
    motions = {"idle": moves.idle(stance, 2.4), "run": travel(stance | (running or {}), 0.7), "attack": attack(stance),
               "die": die(stance, 1.4), "skill": skill(stance)}
    mesh = mounted(merge(parts), fine=True) if build.mounted else merge(parts)
    return Figure(f"Hero{number}", build, mesh, motions, size, colours)


def yue_changfeng():
    build = _build(1.12)
    path = [(0.06, 0.42, 0.14), (0.14, 0.72, 0.12), (0.27, 0.98, 0), (0.46, 1.14, -0.2), (0.66, 1.14, -0.44), (0.82, 0.98, -0.66), (0.9, 0.72, -0.8)]
    plume = limb(path, [(width, 0.025) for width in (0.02, 0.045, 0.07, 0.09, 0.095, 0.08)] + [0], 4, ["trim", "side", "white", "side", "white", "side"])
    head = merge([Face(glare=0.36).mesh(), faces.nape(), faces.moustache((0.17, -0.3), 0.03), faces.beard(0.26, 0.1), costume.helmet(),
                  costume.brow_plate([(0, -0.03), (0.2, 0.04), (0.27, 0.2), (0.11, 0.13), (0, 0.3)]),
                  costume.wings([(0, -0.08), (0.16, -0.02), (0.24, 0.2), (0, 0.1)])])
    parts = [costume.cuirass(build), costume.pauldrons(build), costume.mantle(build), in_hand(build, "r", armoury.glaive()),
             on_head(build, head, plume.both_sides() + crest(0.46, -0.1, 0.7))]
    colours = {"armour": "#38A877", "armour_dark": "#227553", "accent": "#F3E6C8"}
    stance = {"right": (0.52, 0.7, 0.2), "right_aim": (9, 75, 0), "left": (-0.36, 0.56, 0.14), "torso": (-3, 0, 0)}
    attack = lambda stance: moves.sweep(stance, {"grip": (1, -0.3)})
    return _general(1, build, parts, colours, stance, attack, skills.whirlwind, running={"right_aim": (50, 14, 0)})


def liu_feiyan():
    build = _build(0.86)
    ponytail = limb([(0, 0.34, -0.16), (0, 0.56, -0.26), (0.04, 0.55, -0.5), (0.14, 0.2, -0.62), (0.26, -0.1, -0.56), (0.42, -0.3, -0.6)],
                    [0.07, 0.12, 0.17, 0.16, 0.1, 0], 6, ["hair", "side", "hair", "hair", "hair"])
    bow_tie = limb([(0, 0.45, -0.14), (0.2, 0.54, -0.12), (0.32, 0.6, -0.12)], [0.03, (0.12, 0.05), 0], 4, "side", across=(0, 1, 0)).both_sides()
    feathers = merge(lock([(0.34, 0.16, 0.1), (0.44, 0.24 + rise / 2, 0.04), (0.54, 0.28 + rise, -0.04)], 0.05, "white", across=(0, 1, 0)) for rise in (0, 0.16))
    head = merge([Face(0.06, 0.16, 0.014, mouth="smile", lady=True).mesh(), faces.scalp(), faces.nape(), faces.side_locks(0.36), bow_tie, feathers,
                  faces.fringe([(-0.26, 0.05), (-0.06, 0.1), (0.24, 0.09)]), shell([(0.385, 0.2), (0.345, 0.29)], 12, "side").scale(1, 1, 1.06).rotate(x=-16)])
    tunic = torso(build, [(0.46, 0.26), (0.43, 0.31), (0.27, 0.52), (0.28, 0.62), (0.34, 0.76), (0.25, 0.9)], ["armour", "white", "side", "armour", "white"])
    parts = [tunic, costume.scarf(build), costume.apron(build, "armour", "white"), arms(build, "white", "armour", girth=0.85),
             legs(build, "armour_dark", "white", "armour"), cape(build, 0.58, 0.56, "white"), weapons.quiver("side_dark", sides=6).move(z=-0.06),
             on_head(build, head, ponytail), in_hand(build, "l", armoury.swallow_bow())]
    colours = {"armour": "#23B5AE", "armour_dark": "#167A7E", "hair": "#3B2B33", "iris": "#14666B", "skin": "#FFD9B8"}
    stance = {"left": (-0.54, 0.8, 0.2), "left_aim": (6, -64, 0), "right": (0.36, 0.56, 0.06), "arrow": 0, "head": (-6, 0, -4)}
    return _general(2, build, parts, colours, stance, lambda stance: moves.shoot(stance, 8, 48), skills.somersault)


def _tiger_hood():
    hood = shell([(0.41, 0.12), (0.39, 0.28), (0.25, 0.43), (0, 0.48)], 12, "accent").rotate(x=-10)
    ear = limb([(0.26, 0.36, 0), (0.34, 0.5, 0), (0.38, 0.61, 0)], [(0.1, 0.05), (0.13, 0.06), 0], 6, ["accent", "ink"])
    cheek = ball(0.1, "white", 6, 3).scale(1.2, 0.75, 1).move(0.09, 0.235, 0.38)
    fang = limb([(0.17, 0.21, 0.38), (0.17, 0.1, 0.385)], [0.035, 0], 3, "white")
    eye = (polygon([(-0.06, -0.025), (0.03, -0.035), (0.075, 0.04)], "glow") + polygon(oval(0.015, 0.026, 4, (0.015, -0.005)), "ink").move(z=0.006))
    stripe = lock([(0.14, 0.475, 0), (0.29, 0.41, 0), (0.405, 0.25, 0)], 0.05, "ink", 0.3, (0, 0, 1))
    half = ear + cheek + fang + eye.rotate(-30, 25).move(0.17, 0.37, 0.3) + merge(stripe.rotate(y=turn).rotate(x=-10) for turn in (-25, 25, 62))
    return hood + half.both_sides() + ball(0.05, "ink", 4, 2).scale(1.4, 0.9, 1).move(0, 0.295, 0.44)


def tu_meng():
    build = _build(1.38)
    head = merge([Face(0.052, 0.5, 0.06, mouth="roar").mesh(), faces.nape(), faces.whiskers(0.22), faces.moustache((0.24, -0.14)), _tiger_hood()])
    trunk = torso(build, [(0.41, 0.26), (0.33, 0.47), (0.34, 0.56), (0.35, 0.68), (0.36, 0.82), (0.18, 0.96)], ["accent", "side", "skin", "skin", "skin"])
    stripe = polygon([(0.05, 0.26, 0.405), (0, 0.44, 0.345), (-0.05, 0.26, 0.405)], "ink")
    chest = ball(0.15, "skin", 6, 3).scale(1.05, 0.75, 0.55).move(0.135, 0.75, 0.27).both_sides()
    parts = [trunk, costume.pauldrons(build, 1.05, spike=True), on_torso(build, chest + costume.around(10, stripe)), costume.on_chest(build, costume.boss(0.11, "armour"), 0.52, 0.345),
             arms(build, "skin", "armour", girth=1.35), legs(build, "side_dark", cuff="white"), costume.mantle(build, 0.66, 0.42, "accent"),
             on_head(build, head), in_hand(build, "r", armoury.axe()), in_hand(build, "l", armoury.axe())]
    colours = {"accent": "#F5921E", "skin": "#E5A06C", "skin_shade": "#C87C4E", "lip": "#7A2420"}
    return _general(3, build, parts, colours, TWIN_STANCE, moves.twin_chop, skills.roar)


def yi_luoxing():
    build = _build(1.0)
    crescent = costume.brow_plate([(0, -0.02), (0.2, 0.05), (0.33, 0.24), (0.32, 0.46), (0.19, 0.64), (0.23, 0.42), (0.19, 0.25), (0, 0.15)], "glow", "edge")
    hair = merge(lock([(x, 0.05, -0.36), (x * 1.3, -0.22, -0.5), (x * 1.5, -0.55, -0.52)], 0.11, "hair") for x in (-0.08, 0.08))
    head = merge([Face(0.042, 0.3, 0.022, "armour_dark", "smirk").mesh(), faces.nape(), faces.side_locks(0.48), hair, crescent,
                  costume.helmet(((0.29, 0.37), (0.08, 0.48), (0, 0.62)))])
    parts = [costume.cuirass(build), costume.pauldrons(build, 0.95, spike=True), costume.mantle(build, 0.8),
             weapons.quiver("armour_dark", "glow", 6).move(0.12, 0.08, -0.06), on_head(build, head, crest(0.5, -0.14, 0.7)),
             in_hand(build, "l", armoury.moon_bow())]
    colours = {"armour": "#6548B5", "armour_dark": "#3A2A78", "accent": "#2A2352", "trim": "#D5DDEE", "hair": "#E9E9F7", "iris": "#5B34B0",
               "leather": "#2A2352"}
    stance = {"left": (-0.58, 0.98, 0.2), "left_aim": (4, -66, 0), "right": (0.42, 0.56, 0.08), "arrow": 0}
    return _general(4, build, parts, colours, stance, lambda stance: moves.shoot(stance, 20, 32), skills.shoot_the_sky)


def bai_zhi():
    build = _build(0.88)
    hat = shell([(0.7, 0.19), (0.67, 0.205), (0.47, 0.29), (0.27, 0.39), (0, 0.56)], 12, ["white", "side", "straw", "straw"])
    hat += cone(0.7, 0.2, 12, "straw_dark", base=False).smooth().flip().move(y=0.19)
    hat += shell([(0.66, -0.2), (0.67, 0.2)], 4, "side", (125, 235)).two_faced()
    petal = polygon([(0, 0, 0), (-0.06, 0.05, 0.09), (0, 0.13, 0.17), (0.06, 0.05, 0.09)], "accent").two_faced()
    lotus = (costume.around(6, petal) + ball(0.045, "glow", 4, 2).move(y=0.04)).rotate(70, 40).move(0.3, 0.14, 0.27)
    head = merge([Face(0.056, -0.04, 0.012, mouth="smile", lady=True).mesh(), faces.nape(length=0.42), faces.side_locks(0.56), lotus,
                  faces.fringe([(-0.29, 0.0), (-0.16, 0.12), (0.16, 0.12), (0.29, 0.0)]).scale(1, 0.92, 1), hat.rotate(x=-17)])
    stole = limb([(0, 0.72, -0.36), (0.3, 0.66, -0.3), (0.46, 0.5, -0.12), (0.52, 0.3, -0.2), (0.66, 0.16, -0.34)],
                 [(0.07, 0.02)] * 4 + [0], 4, "accent", across=(0, 1, 0)).both_sides().bind("chest")
    parts = [costume.robe(build, "white", "armour", "armour"), costume.tongues(build, 7, 0.5, 0.18, "accent"), stole, cape(build, 0.76, 0.46, "white"),
             on_head(build, head), in_hand(build, "r", armoury.gourd_staff())]
    colours = {"armour": "#EE7FA6", "accent": "#F9A8C4", "straw": "#EBCB82", "straw_dark": "#D9B066", "leaf": "#55B065", "skin": "#FFDCC0",
               "iris": "#6B3326"}
    stance = {"right": (0.56, 0.66, 0.26), "right_aim": (8, 0, -13), "left": (-0.16, 0.66, 0.32), "head": (-8, 0, 4)}
    return _general(5, build, parts, colours, stance, moves.cast, skills.rain_dance)


def zhu_yan():
    build = _build(1.0)
    crown = limb([(0, 0.24, 0), (0, 0.62, 0.02), (0, 0.84, -0.1), (0, 0.84, -0.3)], [(0.3, 0.3), (0.3, 0.24), (0.32, 0.16), (0.28, 0.04)], 4,
                 ["armour", "armour", "side"], (False, True)).flat()
    pin = limb([(-0.44, 0.42, 0), (0.36, 0.42, 0), (0.46, 0.42, 0)], [0.015, 0.03, 0.06], 4, "trim", (False, True))
    long_brow = lock([(0.2, 0.12, 0.27), (0.34, 0.1, 0.24), (0.42, -0.12, 0.22)], 0.04, across=(0, 1, 0)).both_sides()
    head = merge([Face(0.034, 0.28, 0.045).mesh(), faces.nape(), faces.scalp(), faces.moustache((0.22, -0.4)), faces.beard(0.42, 0.17), long_brow,
                  crown, pin, shell([(0.39, 0.15), (0.35, 0.28)], 12, "side").rotate(x=-10),
                  costume.brow_plate([(0, 0), (0.13, 0.08), (0.16, 0.28), (0.07, 0.2), (0, 0.46)], "glow", "accent").move(z=-0.02)])
    collar = shell([(0.36, 0.88), (0.6, 1.08), (0.65, 1.14)], 6, ["side", "accent"], (85, 275)).two_faced()
    parts = [costume.robe(build, "armour", "accent", "accent", 2.1), costume.tongues(build, 10, 0.1, 0.38, "accent"), on_torso(build, collar),
             costume.mantle(build, 0.84, 0.5, "accent"), on_head(build, head), in_hand(build, "r", armoury.feather_fan().scale(1.15))]
    colours = {"armour": "#37303C", "accent": "#FF8420", "hair": "#ECE8E2", "iris": "#8A3A10", "skin": "#F3C59C"}
    stance = {"right": (0.42, 0.68, 0.32), "right_aim": (14, 10, -26), "left": (-0.3, 0.6, 0.26)}
    return _general(6, build, parts, colours, stance, lambda stance: moves.cast(stance, turn=30), skills.fan_the_flames)


def tie_shan():
    build = _build(1.55)
    horn = limb([(0.3, 0.28, 0.04), (0.55, 0.33, 0.08), (0.68, 0.54, 0.1), (0.6, 0.82, 0.1)], [0.12, 0.105, 0.075, 0], 6, ["trim", "cloth", "cloth"])
    head = merge([Face(0.036, 0.3, 0.06).mesh(), faces.nape(), faces.whiskers(0.13, tufts=5, width=0.11), faces.moustache((0.17, -0.25), 0.05), costume.helmet(),
                  horn.both_sides(), costume.brow_plate([(0, -0.12), (0.05, -0.02), (0.17, 0.03), (0.1, 0.17), (0, 0.22)])])
    parts = [costume.cuirass(build, girth=1.35), costume.pauldrons(build, 1.35, spike=True), costume.mantle(build, 0.7, 0.4),
             on_head(build, head, crest(0.46, -0.08, 0.9)), in_hand(build, "r", armoury.mace()), in_hand(build, "l", armoury.beast_shield())]
    colours = {"armour": "#B5783A", "armour_dark": "#7C4E26", "accent": "#3F6B60", "skin": "#DDA272", "skin_shade": "#BF7F52"}
    stance = TWIN_STANCE | {"right_aim": (20, 0, -20), "left": (-0.42, 0.6, 0.36), "left_aim": (0, -22, 0)}
    return _general(7, build, parts, colours, stance, moves.shield_blow, skills.ring_the_shield, size=1.85)


def mo_heng():
    build = _build(1.05)
    cap = shell([(0.395, 0.13), (0.385, 0.22), (0.28, 0.37), (0, 0.41)], 12, ["side", "accent", "accent"]).rotate(x=-10)
    cap += ball(0.21, "side", 8, 4).scale(1.1, 1.1, 0.85).move(0, 0.44, -0.14)
    ribbon = lock([(0.08, 0.26, -0.34), (0.34, 0.26, -0.42), (0.56, 0.12, -0.42), (0.64, -0.1, -0.4)], 0.08, "side", 0.3, (0, 1, 0)).both_sides()
    rule = limb([(0.39, 0.02, -0.14), (0.37, 0.12, 0.2), (0.365, 0.15, 0.32)], [0.02, 0.028, 0], 4, ["brass", "ink"])
    head = merge([Face(0.046, 0.08, 0.03, mouth="smirk").mesh(), faces.nape(), faces.moustache((0.21, -0.11), 0.022), faces.beard(0.08, 0.05), cap, ribbon, rule,
                  costume.boss(0.065, "jade").rotate(x=-12).move(0, 0.25, 0.355)])
    profile = [(0, -0.78), (0.07, -0.72), (0.04, -0.6), (0.17, -0.6), (0.17, -0.3), (0.17, 0.3), (0.17, 0.6), (0.04, 0.6), (0.07, 0.72), (0, 0.78)]
    scroll = lathe(profile, 8, ["trim", "trim", "grey", "cloth", "side", "cloth", "grey", "trim", "trim"]).smooth(60).rotate(z=-62).move(0, 0.86, -0.5)
    flag = limb([(0, 0, 0), (0, 1.3, 0)], 0.02, 3, "wood") + pennant(0.56, 0.44, "cloth").rotate(y=70).move(y=0.84)
    coat = torso(build, [(0.43, 0.2), (0.41, 0.27), (0.3, 0.5), (0.31, 0.6), (0.34, 0.8), (0.24, 0.92)], ["accent", "armour", "accent", "armour", "armour"])
    parts = [coat, costume.scarf(build), costume.apron(build), costume.on_chest(build, costume.boss(0.07, "jade"), 0.55, 0.32), cape(build, 0.66, 0.44, "cloth"),
             arms(build, "armour", "accent", 1.2), legs(build, "accent", cuff="cloth"), (scroll + flag.rotate(z=12).move(-0.25, 0.7, -0.46)).bind("chest"),
             on_head(build, head), in_hand(build, "r", armoury.tally()), in_hand(build, "l", armoury.cog_shield())]
    colours = {"armour": "#CC8C32", "armour_dark": "#7A5220", "accent": "#33343F", "jade": "#5CCB9A"}
    stance = {"right": (0.48, 0.64, 0.2), "right_aim": (14, 0, -18), "left": (-0.42, 0.62, 0.26), "left_aim": (0, -30, 0)}
    return _general(8, build, parts, colours, stance, moves.bash, skills.summon)


def _drum_ring():
    spots = [(0.86 * np.sin(angle), 1.14 + 0.86 * np.cos(angle), -0.46) for angle in np.radians(np.linspace(-126, 126, 7))]
    drum = lathe([(0, -0.09), (0.12, -0.09), (0.175, 0), (0.135, 0.09), (0, 0.09)], 8, ["side_light", "side", "side", "accent"]).smooth(65).rotate(90).scale(1.15, 1.15, 1)
    drum += polygon([(0.03, 0.1), (-0.06, -0.02), (-0.005, -0.02), (-0.03, -0.1), (0.06, 0.02), (0.005, 0.02)], "hair").move(z=0.1)
    return (limb([(0, 0.55, -0.3), *spots, (0, 0.55, -0.3)], 0.032, 3, "trim", across=(0, 0, 1)) + merge(drum.move(*spot) for spot in spots[1:-1])).bind("chest")


def lei_zhen():
    build = _build(1.28)
    spike = lock([(0, 0.22, 0), (0, 0.44, -0.02), (0, 0.76, -0.1)], 0.16, flatness=0.9)
    mane = merge(spike.scale(size).rotate(x=tilt, z=lean) for tilt, size, leans in ((14, 0.92, (-24, 0, 24)), (-14, 0.95, (-62, -32, 32, 62)), (-58, 0.9, (-24, 24))) for lean in leans)
    bolt = faces.mark([(0.2, -0.08), (0.25, -0.08), (0.22, -0.13), (0.25, -0.13), (0.17, -0.21), (0.19, -0.155), (0.165, -0.155)], "armour")
    head = merge([Face(0.05, 0.55, 0.055, mouth="roar").mesh(), faces.nape(), faces.scalp(), mane, bolt.both_sides(),
                  shell([(0.395, 0.14), (0.375, 0.24)], 12, "side").rotate(x=-10), costume.boss(0.08, "glow").rotate(x=-12).move(0, 0.25, 0.345)])
    parts = [costume.cuirass(build, "skin", "accent", 1.2), costume.pauldrons(build, 1.1), costume.mantle(build, 0.64, 0.42, "accent"), _drum_ring(),
             on_head(build, head), in_hand(build, "r", armoury.melon_hammer()), in_hand(build, "l", armoury.melon_hammer())]
    colours = {"armour": "#4146A6", "armour_dark": "#282A6E", "accent": "#FFD52E", "rib": "#D99A1E", "trim": "#FFD52E", "hair": "#2E2C66",
               "iris": "#C98A00", "lip": "#7A2420", "skin": "#EFB686"}
    return _general(9, build, parts, colours, TWIN_STANCE | {"right_aim": (26, 0, -26), "left_aim": (26, 0, 26)}, moves.twin_chop, skills.thunderclap)


def qin_xiao():
    build = _build(1.08, mounted=True)
    tassel = limb([(0, 0.52, -0.08), (0, 0.8, -0.12), (0, 0.84, -0.36), (0, 0.56, -0.62), (0, 0.22, -0.66)], [0.03, 0.11, 0.16, 0.13, 0], 6, "side")
    head = merge([Face(0.044, 0.26, 0.045).mesh(), faces.nape(), faces.moustache((0.24, -0.17), 0.042), faces.whiskers(0.07, tufts=5, width=0.06), faces.beard(0.22, 0.12),
                  costume.helmet(((0.3, 0.37), (0.08, 0.48), (0, 0.62))), costume.brow_plate([(0, -0.04), (0.16, 0.03), (0.14, 0.15), (0.05, 0.14), (0, 0.27)]),
                  costume.wings([(0, -0.1), (0.2, -0.04), (0.17, 0.04), (0.3, 0.14), (0.22, 0.19), (0.32, 0.42), (0, 0.14)])])
    parts = [costume.cuirass(build), costume.pauldrons(build, 1.05), costume.mantle(build, 0.62, 0.5), on_head(build, head, tassel),
             in_hand(build, "r", armoury.war_banner())]
    colours = {"armour": "#D9E1EC", "armour_dark": "#9AA8BC", "accent": "#FFFBF0", "horse": "#F7F3EA", "mane": "#C3C8D6", "muzzle": "#D9B8B0",
               "hair": "#55505A"}
    stance = moves.ASTRIDE | {"right": (0.54, 0.68, 0.16), "right_aim": (6, 0, -7), "left": (-0.2, 0.62, 0.34), "neck": 12}
    return _general(10, build, parts, colours, stance, lambda stance: moves.lance(stance, 24, -6), skills.war_cry, 1.55, {"right_aim": (26, 0, -7)})


def all_heroes():
    return [make() for make in (yue_changfeng, liu_feiyan, tu_meng, yi_luoxing, bai_zhi, zhu_yan, tie_shan, mo_heng, lei_zhen, qin_xiao)]
