"""Motions that soldiers and generals share. Each starts from a stance: the pose a figure holds at ease."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from .rig import REST, Motion

BLOW = 0.36
# The game leaves an attack at about 85 %, so the figure is back in its stance by then.
RECOVERED = 0.84

COIL = {"hips": (0, -0.05, -0.1), "foot_l": (-0.02, 0.08, 0.06), "head": (-12, 8, 0)}
LUNGE = {"hips": (0, -0.1, 0.22), "foot_l": (-0.04, 0, 0.42), "foot_r": (0.04, 0, -0.14), "head": (6, 0, 0)}
CROUCH = {
    "hips": (0, -0.16, 0),
    "foot_r": (0.1, 0, -0.04),
    "foot_l": (-0.1, 0, 0.04),
    "torso": (20, 0, 0),
    "head": (14, 0, 0),
}
TUCKED = {"foot_r": (0.04, 0.12, -0.2), "foot_l": (-0.04, 0.16, 0.1), "toes": (40, 10)}
ONE_HANDED = {"grip": (0, -0.2)}
ASTRIDE = {"foot_r": (0.22, -0.05, 0.14), "foot_l": (-0.22, -0.05, 0.14)}
REARING = {
    "rear": 36,
    "neck": -6,
    "hooves": (-50, -15, 30, 42),
    "horse": (0, -0.03, 0),
    "torso": (22, 0, 0),
    "head": (16, 0, 0),
}


def keyed(stance, length, keys, **options):
    """Eases through {phase: changes to the stance}; it starts and ends in the stance unless told otherwise."""
    keys = dict(sorted(({0: {}, 1: {}} | keys).items()))
    poses = [REST | stance | changes for changes in keys.values()]
    curves = {channel: PchipInterpolator(list(keys), [pose[channel] for pose in poses]) for channel in REST}
    return Motion(length, lambda phase: {channel: curve(phase) for channel, curve in curves.items()}, **options)


def cycle(stance, length, offsets):
    """A loop of offsets(angle), added to the stance."""
    base = REST | stance

    def pose_at(phase):
        return base | {channel: np.add(base[channel], value) for channel, value in offsets(phase * 2 * np.pi).items()}

    return Motion(length, pose_at, loop=True)


def idle(stance, length=2.0):
    def offsets(a):
        breath, late = np.sin(2 * a), np.sin(2 * a - 0.9)
        return {
            "hips": (0.015 * np.sin(a), 0.018 * breath - 0.018, 0),
            "torso": (-2 * late, 4 * np.sin(a), 0),
            "head": (-2 * late, 9 * np.sin(a + 0.6), 2 * np.sin(a)),
            "right": (0, 0.012 * late, 0),
            "left": (0, 0.012 * late, 0),
            "right_aim": (2.5 * late, 0, 0),
            "cape": 4 + 4 * np.sin(a),
            "neck": 5 * np.sin(a - 1),
            "horse": (0, 0.008 * breath, 0),
        }

    return cycle(stance, length, offsets)


def run(stance, length=0.6):
    def offsets(a):
        stride, lift = np.sin(a), np.cos(a)
        return {
            "root": (0, 0.09 * stride**2, 0),
            "hips": (0.025 * lift, -0.04, 0.04),
            "torso": (15, 12 * stride, 3 * lift),
            "head": (6 + 4 * np.cos(2 * a), 0, -3 * lift),
            "toes": (15 - 45 * stride, 15 + 45 * stride),
            "foot_r": (0, 0.08 + 0.1 * max(lift, -0.6), 0.04 + 0.3 * stride),
            "foot_l": (0, 0.08 + 0.1 * max(-lift, -0.6), -0.04 - 0.3 * stride),
            "right": (0, 0.02, -0.1 * stride),
            "left": (0, 0.02, 0.1 * stride),
            "right_aim": (7 * np.sin(2 * a - 1), 0, 0),
            "cape": 26 + 8 * np.sin(2 * a),
        }

    return cycle(stance, length, offsets)


def gallop(stance, length=0.6):
    def offsets(a):
        legs = np.array([48, 48, 44, 44]) * np.sin(a + np.array([0, 0.7, 2.9, 3.6]))
        return {
            "horse": (0, 0.05 - 0.08 * np.sin(a + 0.2), 0),
            "rear": 8 * np.cos(a + 2.4),
            "hooves": legs,
            "neck": 8 + 10 * np.sin(a),
            "hips": (0, 0.03 * np.cos(a), 0),
            "torso": (14 + 6 * np.cos(a + 2), 0, 0),
            "right_aim": (4 * np.cos(a + 2.4), 0, 0),
            "cape": 34 + 10 * np.sin(a),
        }

    return cycle(stance, length, offsets)


def strike(stance, wind_up, blow, follow_through=None, length=1.0):
    """Gathers, hangs for an instant, lands at BLOW and lets the weight settle."""
    gathered = wind_up | {"hips": np.add(wind_up.get("hips", (0, 0, 0)), (0, 0.02, -0.02))}
    settled = blow | (follow_through or {})
    keys = {0.18: wind_up, 0.27: gathered, BLOW: blow, 0.44: settled, 0.54: settled, RECOVERED: {}}
    return keyed(stance, length, keys, blow=BLOW)


RAISED = {"right": (0.46, 1.12, 0.08), "right_aim": (-55, 0, -18), "torso": (-14, 34, 0)}
CHOPPED = {"right": (0.16, 0.74, 0.44), "right_aim": (88, -6, 0), "torso": (24, -22, 0)}
BURIED = {"right": (0.12, 0.66, 0.4), "right_aim": (102, -8, 0), "torso": (30, -26, 0)}


def chop(stance):
    return strike(stance, COIL | RAISED, LUNGE | CHOPPED, BURIED)


def leap_chop(stance):
    return strike(stance, TUCKED | RAISED | {"root": (0, 0.45, 0.05)}, LUNGE | CHOPPED | {"root": (0, 0, 0.2)}, BURIED)


def sweep(stance, hold=None):
    hold = hold or {}
    return strike(
        stance,
        COIL | hold | {"right": (0.5, 0.8, -0.08), "right_aim": (0, 50, -62), "torso": (-4, 55, 0)},
        LUNGE | hold | {"right": (0.1, 0.74, 0.48), "right_aim": (0, -90, -84), "torso": (14, -20, 0)},
        {"right": (-0.18, 0.72, 0.38), "right_aim": (0, -160, -84), "torso": (16, -52, 0)},
    )


def twin_chop(stance):
    """A hop, and both weapons come down together."""

    def both(hand, aim):
        return {
            "right": hand,
            "right_aim": aim,
            "left": np.multiply(hand, (-1, 1, 1)),
            "left_aim": np.multiply(aim, (1, -1, -1)),
        }

    return strike(
        stance,
        TUCKED | both((0.5, 1.18, 0), (-50, 0, -20)) | {"root": (0, 0.2, 0), "torso": (-18, 0, 0), "head": (-16, 0, 0)},
        LUNGE | both((0.22, 0.74, 0.46), (86, -12, 0)) | {"torso": (26, 0, 0)},
        both((0.18, 0.66, 0.42), (104, -16, 0)),
    )


def thrust(stance):
    return strike(
        stance,
        COIL | {"right": (0.42, 0.72, -0.14), "right_aim": (82, -4, 0), "torso": (-6, 48, 0)},
        LUNGE | {"right": (0.2, 0.76, 0.56), "right_aim": (90, -6, 0), "torso": (18, -32, 0)},
    )


def uppercut(stance):
    return strike(
        stance,
        CROUCH | {"right": (0.46, 0.62, -0.05), "right_aim": (105, 70, 0), "torso": (22, 40, 0)},
        TUCKED | {"root": (0, 0.2, 0.2), "right": (0.26, 0.98, 0.46), "right_aim": (45, 0, 0), "torso": (-10, -22, 0)},
        {"right": (0.36, 1.15, 0.34), "right_aim": (0, 0, -12)},
    )


def shield_blow(stance):
    """A chop from behind the shield, which swings aside to let it through."""
    return strike(
        stance,
        COIL | RAISED | {"left": (-0.16, 0.66, 0.44), "left_aim": (-4, 0, 0)},
        LUNGE | CHOPPED | {"left": (-0.5, 0.68, 0.12), "left_aim": (0, -58, 0)},
        BURIED,
    )


def bash(stance):
    return strike(
        stance,
        COIL | {"left": (-0.36, 0.64, 0.2), "left_aim": (0, -40, 0), "torso": (-6, -35, 0)},
        LUNGE | {"left": (-0.08, 0.78, 0.56), "left_aim": (8, 6, 0), "torso": (16, 38, 0), "right": (0.5, 0.66, -0.2)},
    )


def aiming(pitch, cant=12):
    """Side-on with the bow at full draw, `pitch` degrees above the level."""
    ahead = np.array([0, np.sin(np.radians(pitch)), np.cos(np.radians(pitch))])
    nock = np.array([0.14, 0.84, 0.0])
    return {
        "torso": (-pitch * 0.3, 58, 0),
        "head": (-pitch * 0.6, 14, 0),
        "hips": (0, -0.05, -0.04),
        "draw": 1,
        "foot_l": (0.04, 0, 0.22),
        "foot_r": (0.02, 0, -0.2),
        "left_aim": (-pitch, -8, cant),
        "left": nock + ahead * 0.66 + (-0.1, 0, 0),
        "right": nock + (0.08, 0, 0),
    }


def loosed(aim):
    return aim | {"draw": 0, "arrow": 0, "right": (0.42, 0.92, -0.26), "hips": (0, -0.04, 0.04)}


def shoot(stance, pitch=14, cant=12, extra=None):
    aim = aiming(pitch, cant) | {"arrow": 1} | (extra or {})
    nocked = aim | {"right": aim["left"] * 0.68 + aim["right"] * 0.32, "torso": (4, 30, 0)}
    spent = loosed(aim)
    keys = {
        0.11: nocked,
        0.27: aim,
        BLOW - 0.02: aim,
        BLOW + 0.02: spent,
        0.54: spent | {"left_aim": (14 - pitch, -8, cant)},
        0.7: {"arrow": 0, "right": (0.44, 0.95, -0.1)},
        RECOVERED: {},
    }
    return keyed(stance, 1.0, keys, blow=BLOW)


def cast(stance, height=0.0, turn=0):
    """Swings the right hand's staff or fan over and flings the spell forwards."""
    wind_up = {
        "right": (0.52, 1.05, -0.02),
        "right_aim": (-28, 0, -14 - turn),
        "torso": (-16, 28, 0),
        "root": (0, height, 0),
        "left": (-0.24, 0.8, 0.4),
    }
    flung = {
        "right": (0.34, 0.95, 0.44),
        "right_aim": (42, 0, turn * 0.5),
        "torso": (18, -26, 0),
        "left": (-0.52, 0.72, -0.14),
    }
    return strike(
        stance, COIL | wind_up, LUNGE | flung | {"hips": (0, -0.06, 0.12)}, {"right_aim": (54, 0, turn * 0.6)}
    )


def lance(stance, rear=14, dip=0, swing=0):
    wind_up = {
        "rear": rear,
        "hooves": (-rear * 2, -rear, rear, rear),
        "horse": (0, 0, -0.1),
        "neck": -10,
        "right": (0.5, 0.92, -0.2),
        "right_aim": (72 + rear - dip * 3, swing, 0),
        "torso": (-8, 42, 0),
    }
    blow = {
        "rear": -5,
        "hooves": (-24, -12, 26, 18),
        "horse": (0, -0.02, 0.22),
        "neck": 18,
        "right": (0.42, 0.72, 0.5),
        "right_aim": (98 + dip, -10, 0),
        "torso": (24, -30, 0),
        "head": (8, 0, 0),
    }
    return strike(stance, wind_up, blow)


FLINCH = {"hips": (0, -0.05, -0.12), "torso": (-22, 10, 6), "head": (-28, 0, 10), "neck": -16, "rear": 6}


def suffer(stance):
    return keyed(stance, 0.5, {0.2: FLINCH, 0.6: {"torso": (8, 0, 0), "head": (6, 0, 0), "hips": (0, -0.05, -0.04)}})


def die(stance, length=1.1):
    """Knocked off the feet, lands on the back, bounces once and lies spread-eagled."""
    limp = ONE_HANDED | {
        "right": (0.66, 0.86, -0.12),
        "right_aim": (32, 84, 0),
        "left": (-0.66, 0.74, -0.1),
        "torso": (0, 0, 0),
        "left_aim": (-4, 0, 24),
        "foot_r": (0.1, 0, -0.08),
        "foot_l": (-0.12, 0, -0.06),
        "arrow": 0,
    }
    kicked = {"foot_r": (0.08, 0.14, 0.3), "foot_l": (-0.08, 0.08, 0.2), "toes": (-40, -25)}
    lying = limp | {"root": (0, 0.2, 0.1), "spin": (-84, 0, 0), "head": (0, 35, 0), "cape": -4}
    return keyed(
        stance,
        length,
        {
            0.12: FLINCH | ONE_HANDED,
            0.36: limp
            | kicked
            | {
                "root": (0, 0.42, 0.05),
                "spin": (-42, 0, 0),
                "head": (-20, 0, 0),
                "right": (0.6, 1.05, 0.2),
                "left": (-0.6, 1, 0.2),
            },
            0.56: lying | kicked | {"head": (6, 0, 0)},
            0.68: lying | kicked | {"root": (0, 0.32, 0.1), "spin": (-86, 0, 0), "head": (16, 12, 0)},
            0.82: lying,
            1: lying,
        },
    )


def die_mounted(stance, length=1.3):
    """The horse rears and rolls onto its left side."""
    lying = {
        "root": (0.9, 0.3, 0),
        "spin": (0, 0, 86),
        "hooves": (-30, 8, 28, -6),
        "neck": 22,
        "torso": (-16, 0, 0),
        "head": (-24, -20, 0),
        "right": (0.2, 0.7, 0.45),
        "right_aim": (50, 0, 12),
        "left": (-0.2, 0.8, 0.4),
    }
    return keyed(
        stance,
        length,
        {
            0.26: REARING
            | {"torso": (-16, 0, 0), "head": (-24, 0, 0), "right": (0.58, 1.0, 0), "left": (-0.58, 1.0, 0)},
            0.44: REARING | {"root": (0.3, 0.15, 0), "spin": (0, 0, 26), "rear": 22},
            0.62: lying,
            0.72: lying | {"root": (0.9, 0.42, 0), "hooves": (-50, -20, 44, 14)},
            0.86: lying,
            1: lying,
        },
    )


def cheer(stance, mounted=False):
    arms = ONE_HANDED | {
        "right": (0.54, 1.2, 0.12),
        "right_aim": (0, 0, -16),
        "left": (-0.56, 1.08, 0.16),
        "left_aim": (0, -20, 14),
    }
    low = ONE_HANDED if mounted else ONE_HANDED | CROUCH
    high = arms | (REARING if mounted else TUCKED | {"root": (0, 0.4, 0), "head": (-22, 0, 0), "torso": (-10, 0, 0)})
    return keyed(stance | ONE_HANDED, 1.0, {0.18: low, 0.45: high, 0.72: arms | {"hips": (0, -0.1, 0)}}, loop=True)
