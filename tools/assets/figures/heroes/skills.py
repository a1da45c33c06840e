"""The generals' skill gestures. Each lasts as long as its general is held still, and peaks when the skill strikes."""

import numpy as np
from meshkit import rotation

from ..moves import CROUCH, LUNGE, ONE_HANDED, REARING, TUCKED, aiming, keyed, loosed
from ..rig import Motion

WIDE = {"foot_r": (0.14, 0, 0), "foot_l": (-0.14, 0, 0)}


def _with(motion, changes):
    """The motion with changes(phase, pose) laid over it."""

    def pose_at(phase):
        pose = motion.pose_at(phase)
        return pose | changes(phase, pose)

    return Motion(motion.length, pose_at)


def whirlwind(stance):
    level = WIDE | {
        "right": (0.36, 0.76, 0.3),
        "right_aim": (0, -25, -84),
        "grip": (1, -0.3),
        "torso": (6, 20, 10),
        "hips": (0, -0.08, 0),
        "head": (0, -25, 8),
        "cape": 62,
    }
    wound = level | CROUCH | {"right_aim": (0, 50, -70), "torso": (12, 60, 0), "cape": 0}
    arms = keyed(stance, 4.0, {0.04: wound, 0.1: level, 0.5: level | {"right_aim": (0, -25, -74)}, 0.92: level})

    def turn(phase, _):
        done = np.interp(phase, (0.04, 0.1, 0.9, 0.98), (0, 0.04, 0.96, 1))
        return {"spin": (0, -360 * 10 * done, 0), "root": (0, 0.08 * np.sin(done * np.pi * 10) ** 2, 0)}

    return _with(arms, turn)


def somersault(stance):
    limbs = keyed(
        stance,
        1.0,
        {
            0.14: CROUCH,
            0.42: TUCKED | {"hips": (0, -0.1, 0), "torso": (24, 0, 0), "left": (-0.66, 0.85, 0.1)},
            0.72: CROUCH,
            0.88: aiming(8, 50),
        },
    )

    def flip(phase, _):
        done, middle = np.clip((phase - 0.16) / 0.52, 0, 1), np.array([0, 0.9, 0])
        return {
            "spin": (-360 * done, 0, 0),
            "root": middle - rotation(-360 * done) @ middle + (0, 3 * done * (1 - done), 0),
        }

    return _with(limbs, flip)


def roar(stance):
    crossed = CROUCH | {
        "right": (0.0, 0.72, 0.42),
        "right_aim": (30, 0, 40),
        "left": (0.0, 0.66, 0.46),
        "left_aim": (30, 0, -40),
    }
    spread = WIDE | {
        "right": (0.66, 1.02, 0),
        "right_aim": (0, 80, 0),
        "left": (-0.66, 1.02, 0),
        "left_aim": (0, -80, 0),
        "torso": (-22, 0, 0),
        "head": (-30, 0, 0),
        "cape": 40,
    }
    gesture = keyed(
        stance, 1.5, {0.14: crossed, 0.2: crossed, 0.3: spread | {"root": (0, 0.15, 0)}, 0.38: spread, 0.8: spread}
    )
    return _with(
        gesture, lambda phase, pose: {"head": pose["head"] + (0, 13 * np.sin(phase * 55) * (0.33 < phase < 0.8), 0)}
    )


def shoot_the_sky(stance):
    aim = aiming(66, 24) | {
        "hips": (0, -0.15, -0.08),
        "arrow": 1,
        "left": np.array([-0.3, 1.36, 0.5]),
        "right": (0.1, 0.8, 0.3),
    }
    point = LUNGE | {"right": (0.3, 0.9, 0.6), "torso": (14, -30, 0), "left": (-0.6, 0.95, -0.1)}
    return keyed(
        stance,
        1.5,
        {
            0.1: aiming(10) | {"arrow": 1},
            0.24: aim,
            0.34: aim,
            0.37: loosed(aim),
            0.62: loosed(aim),
            0.78: point,
            0.86: point,
        },
    )


def rain_dance(stance):
    afloat = {
        "root": (0, 0.4, 0),
        "right": (0.62, 1.0, 0.1),
        "right_aim": (0, 0, -28),
        "left": (-0.68, 0.92, 0.1),
        "head": (-18, 0, 8),
        "cape": 40,
    }
    offered = afloat | {
        "root": (0, 0.55, 0),
        "right": (0.56, 1.25, 0.3),
        "right_aim": (12, 0, -12),
        "head": (-26, 0, 0),
    }
    gesture = keyed(
        stance,
        2.0,
        {
            0.14: {"torso": (22, 0, 0), "head": (22, 0, 0), "left": (-0.05, 0.76, 0.38)},
            0.36: afloat,
            0.62: afloat,
            0.8: offered,
        },
    )
    return _with(
        gesture, lambda phase, _: {"spin": (0, 360 * np.sin(np.clip((phase - 0.2) / 0.5, 0, 1) * np.pi / 2) ** 2, 0)}
    )


def fan_the_flames(stance):
    hidden = {"right": (0.02, 0.72, 0.5), "right_aim": (4, 0, 14), "head": (10, 0, 0), "torso": (8, -14, 0)}
    drawn = {
        "right": (0.62, 1.2, -0.14),
        "right_aim": (-30, 40, -35),
        "torso": (-18, 50, 0),
        "head": (-16, 10, 0),
        "root": (0, 0.2, 0),
        "left": (-0.2, 0.9, 0.5),
        "cape": 30,
    }
    swept = LUNGE | {
        "right": (-0.1, 0.8, 0.56),
        "right_aim": (70, -50, 0),
        "torso": (20, -48, 0),
        "left": (-0.6, 0.8, -0.2),
        "cape": 55,
    }
    return keyed(stance, 1.5, {0.16: hidden, 0.3: hidden, 0.52: drawn, 0.66: drawn, 0.77: swept, 0.88: swept})


def ring_the_shield(stance):
    held = WIDE | {"left": (-0.16, 0.7, 0.42), "left_aim": (0, 10, 0)}
    lifted = held | {"right": (0.6, 1.05, 0.1), "right_aim": (0, 0, -55), "torso": (-8, 20, 0)}
    struck = held | {"right": (0.26, 0.8, 0.62), "right_aim": (10, 0, 48), "torso": (10, -12, 0), "hips": (0, -0.08, 0)}
    aloft = lifted | TUCKED | {"root": (0, 0.35, 0), "left": (-0.3, 1.1, 0.44), "head": (-20, 0, 0)}
    planted = (
        held
        | CROUCH
        | {"left": (-0.08, 0.74, 0.42), "left_aim": (0, 0, 0), "right": (0.62, 0.8, 0), "right_aim": (0, 0, -40)}
    )
    return keyed(
        stance,
        2.0,
        {
            0.14: lifted,
            0.21: struck,
            0.27: struck,
            0.43: lifted,
            0.51: struck,
            0.57: struck,
            0.76: aloft,
            0.85: planted,
            0.92: planted,
        },
    )


def summon(stance):
    shown = {
        "right": (0.5, 1.32, 0.2),
        "right_aim": (0, 0, -8),
        "torso": (-12, -10, 8),
        "head": (-24, 14, 0),
        "root": (0, 0.16, 0),
    }
    stamped = CROUCH | {
        "right": (0.3, 0.72, 0.44),
        "right_aim": (125, 0, 0),
        "left": (-0.6, 0.8, 0),
        "left_aim": (0, -60, 0),
    }
    return keyed(stance, 1.0, {0.2: shown, 0.4: shown, 0.54: stamped, 0.8: stamped})


def thunderclap(stance):
    def drumming(right_up):
        heights, tilts = ((1.25, 0.8), (-55, 25)) if right_up else ((0.8, 1.25), (25, -55))
        return WIDE | {
            "right": (0.58, heights[0], 0),
            "right_aim": (tilts[0], 0, -18),
            "left": (-0.58, heights[1], 0),
            "left_aim": (tilts[1], 0, 18),
            "torso": (-8, 0, 9 if right_up else -9),
            "hips": (0, -0.06, 0),
        }

    aloft = TUCKED | {
        "root": (0, 1.3, 0),
        "right": (0.44, 1.3, 0),
        "right_aim": (-45, 0, 0),
        "left": (-0.44, 1.3, 0),
        "left_aim": (-45, 0, 0),
        "torso": (-22, 0, 0),
        "head": (-16, 0, 0),
    }
    slammed = CROUCH | {
        "right": (0.2, 0.62, 0.42),
        "right_aim": (104, 0, 0),
        "left": (-0.2, 0.62, 0.42),
        "left_aim": (104, 0, 0),
        "torso": (34, 0, 0),
    }
    beats = {phase: drumming(index % 2 == 0) for index, phase in enumerate((0.06, 0.167, 0.25, 0.333, 0.39))}
    return keyed(
        stance,
        3.0,
        beats | {0.46: CROUCH, 0.56: aloft, 0.625: aloft | {"root": (0, 1.4, 0)}, 0.667: slammed, 0.84: slammed},
    )


def war_cry(stance):
    high = (
        REARING
        | ONE_HANDED
        | {"right": (0.54, 1.15, 0.2), "right_aim": (30, 0, -24), "left": (-0.56, 0.95, 0.2), "cape": 40}
    )
    pawing = high | {"rear": 42, "hooves": (-12, -58, 38, 46), "right_aim": (36, 0, 10)}
    onward = {
        "rear": -5,
        "neck": 16,
        "right": (0.44, 0.95, 0.46),
        "right_aim": (52, 0, -4),
        "torso": (20, -24, 0),
        "cape": 50,
    }
    return keyed(
        stance, 1.5, {0.1: {"rear": -6, "neck": 18}, 0.32: high, 0.48: pawing, 0.63: high, 0.78: onward, 0.88: onward}
    )
