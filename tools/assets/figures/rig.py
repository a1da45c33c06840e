"""The skeleton that all figures share, and how a pose becomes joint transforms.

Figures are modelled at a soldier's size, the right hand at +x, and scaled on export. A pose places hands and feet
directly; limbs reach after them and stretch when they must, as a toy's may.
"""

from dataclasses import dataclass, replace
from typing import Callable

import numpy as np
from meshkit import Clip, Joint, Mesh, rotation, unit
from scipy.spatial.transform import Rotation

FRAME_RATE = 30
WAIST = np.array([0, 0.5, 0])
NECK = np.array([0, 0.92, 0])
HEAD_CENTRE = np.array([0, 1.21, 0])
SHOULDER_HEIGHT = 0.83
ARM_BONE = 0.19
STRING_REST = np.array([0, 0, -0.2])  # a bowstring's middle, from the bow hand
SADDLE = np.array([0, 0.6, -0.06])  # how far a rider stands above the ground
HORSE_JOINTS = {
    "horse": (0, 0.6, -0.3),
    "neck": (0, 0.8, 0.3),
    "tail": (0, 0.85, -0.55),
    "fore_leg_r": (0.17, 0.55, 0.28),
    "fore_leg_l": (-0.17, 0.55, 0.28),
    "hind_leg_r": (0.17, 0.55, -0.38),
    "hind_leg_l": (-0.17, 0.55, -0.38),
}
SIGNS = {"r": 1, "l": -1}

# Every channel of a pose. Places and angles are in the figure's own axes, whatever the torso does.
REST = {
    "root": (0, 0, 0),
    "spin": (0, 0, 0),  # the whole figure
    "hips": (0, 0, 0),
    "torso": (0, 0, 0),
    "head": (-6, 0, 0),
    "right": (0.44, 0.58, 0.16),
    "right_aim": (20, 0, 0),  # a hand and what it holds, which points up at (0, 0, 0)
    "left": (-0.44, 0.56, 0.1),
    "left_aim": (0, 0, 0),
    "grip": (0, -0.2),  # how firmly the left hand holds the right hand's weapon, and where along it
    "foot_r": (0.02, 0, -0.04),
    "foot_l": (-0.02, 0, 0.04),
    "toes": (0, 0),
    "cape": 0,
    "draw": 0,
    "arrow": 1,
    "horse": (0, 0, 0),
    "rear": 0,
    "neck": 0,
    "hooves": (0, 0, 0, 0),
}


@dataclass(frozen=True)
class Build:
    """What differs between bodies."""

    width: float = 1.0
    sides: int = 6  # of the torso; limbs and heads follow suit
    head: float = 1.0
    elbows: bool = False
    mounted: bool = False

    def shoulder(self, hand):
        return np.array([SIGNS[hand] * 0.3 * self.width, SHOULDER_HEIGHT, 0])

    def wrist(self, hand):
        return self.shoulder(hand) - (0, 2 * ARM_BONE, 0)

    def foot(self, side):
        return np.array([SIGNS[side] * 0.15 * self.width, 0, 0])

    def joints(self):
        rider = [
            ("hips", "root", WAIST),
            ("chest", "hips", WAIST),
            ("head", "chest", NECK),
            ("plume", "head", NECK + (0, 0.68 * self.head, 0)),
            ("cape", "chest", NECK + (0, 0, -0.2)),
        ]
        for side in SIGNS:
            rider += [
                (f"arm_{side}", "chest", self.shoulder(side)),
                (f"wrist_{side}", "chest", self.wrist(side)),
                (f"hand_{side}", "chest", self.wrist(side)),
                (f"foot_{side}", "root", self.foot(side)),
            ]
        rider += [(name, "hand_l", self.wrist("l") + STRING_REST) for name in ("string", "arrow")]
        lift = SADDLE * self.mounted
        horse = [Joint(name, "root" if name == "horse" else "horse", np.array(at)) for name, at in HORSE_JOINTS.items()]
        return [
            Joint("root", None, np.zeros(3)),
            *horse,
            *(Joint(name, parent, at + lift) for name, parent, at in rider),
        ]


@dataclass
class Motion:
    length: float
    pose_at: Callable  # 0..1 -> pose
    loop: bool = False
    blow: float = None  # when an attack lands, as a part of the length


def _frame(position=(0, 0, 0), turn=np.eye(3)):
    matrix = np.eye(4)
    matrix[:3, :3], matrix[:3, 3] = turn, position
    return matrix


def _place(frame, point):
    return frame[:3, :3] @ point + frame[:3, 3]


def _swing(start, end):
    """The smallest turn that takes one direction to another."""
    start, end = unit(start), unit(end)
    return Rotation.from_quat([*np.cross(start, end), 1.0001 + start @ end]).as_matrix()


def _arm(build, side, chest, hand):
    shoulder = _place(chest, build.shoulder(side) - WAIST)
    reach = hand - shoulder
    outwards = chest[:3, :3] @ (SIGNS[side], -0.5, -0.7)
    outwards = unit(outwards - unit(reach) * (outwards @ unit(reach)))
    slack = np.sqrt(max(ARM_BONE**2 - reach @ reach / 4, 0))
    elbow = shoulder + reach / 2 + outwards * slack * build.elbows
    # Swinging by way of a half-raised arm keeps the sleeve from twisting when the hand goes overhead.
    raised = np.array([SIGNS[side], -0.6, 0.7])
    upper = _swing(chest[:3, :3] @ raised, elbow - shoulder) @ chest[:3, :3] @ _swing((0, -1, 0), raised)
    lower = _swing(elbow - shoulder, hand - elbow) @ upper
    return {f"arm_{side}": _frame(shoulder, upper), f"wrist_{side}": _frame(hand, lower)}


def _body(build, pose, sway):
    hips = _frame(WAIST + pose["hips"], rotation(*pose["torso"] * (0.3, 0.5, 0.3)))
    chest = _frame(hips[:3, 3], rotation(*pose["torso"]))
    head = _frame(_place(chest, NECK - WAIST), rotation(*pose["head"]))
    cape_lift = np.clip(pose["cape"] - sway[0], -4, 80)
    frames = {
        "hips": hips,
        "chest": chest,
        "head": head,
        "plume": head @ _frame((0, 0.68 * build.head, 0), rotation(sway[0] * 0.6, 0, sway[1] * 0.6)),
        "cape": chest @ _frame(NECK - WAIST + (0, 0, -0.2), rotation(cape_lift, 0, -sway[1] * 0.5)),
    }
    carried, broad = head[:3, 3] - NECK, np.array([0.3 * (build.width - 1), 0, 0])
    right = _frame(pose["right"] + carried + broad, rotation(*pose["right_aim"]))
    firmness, along = pose["grip"]
    left_at = (pose["left"] + carried - broad) * (1 - firmness) + _place(right, (0, along, 0)) * firmness
    left = _frame(left_at, rotation(*pose["left_aim"]))
    nock = _place(left, STRING_REST) * (1 - pose["draw"]) + right[:3, 3] * pose["draw"]
    frames |= {
        "hand_r": right,
        "hand_l": left,
        "string": _frame(nock, left[:3, :3]),
        "arrow": _frame(nock, _swing(left[:3, 2], left_at - nock) @ left[:3, :3] * max(pose["arrow"], 0.02)),
    }
    for side, toe in zip(SIGNS, pose["toes"]):
        frames |= _arm(build, side, chest, frames[f"hand_{side}"][:3, 3])
        frames[f"foot_{side}"] = _frame(build.foot(side) + pose[f"foot_{side}"], rotation(toe, SIGNS[side] * 12))
    return frames


def solve(build, pose, sway=(0, 0)):
    """Every joint's frame in model space. `sway` is how far loose things trail, forwards and sideways, in degrees."""
    pose = {channel: np.asarray(value, dtype=float) for channel, value in (REST | pose).items()}
    root = _frame(pose["root"], rotation(*pose["spin"]))
    pivot = np.array(HORSE_JOINTS["horse"])
    horse = root @ _frame(pivot + pose["horse"], rotation(-pose["rear"]))
    frames = {"root": root, "horse": horse}
    angles = [pose["neck"], pose["cape"] - sway[0], *pose["hooves"]]
    for (name, at), angle in zip(list(HORSE_JOINTS.items())[1:], angles):
        frames[name] = horse @ _frame(at - pivot, rotation(angle))
    seat = horse @ _frame(SADDLE - pivot) if build.mounted else root
    return frames | {name: seat @ frame for name, frame in _body(build, pose, sway).items()}


def _trailing(build, poses, loop):
    """A damped spring driven by the head, so that plumes and capes follow through."""
    crowns = np.array([_place(solve(build, pose | {"spin": (0, 0, 0)})["head"], (0, 0.6, 0)) for pose in poses])
    speeds = np.diff(crowns, axis=0, prepend=crowns[:1]) * FRAME_RATE
    pulls = np.clip(np.column_stack([speeds[:, 1] * 7 - speeds[:, 2] * 14, speeds[:, 0] * 14]), -30, 30)
    angle, rate, angles = np.zeros(2), np.zeros(2), []
    for pull in np.tile(pulls, (3 if loop else 1, 1)):
        rate = rate * 0.68 + (pull - angle) * 0.22
        angle = angle + rate
        angles.append(angle)
    angles = np.array(angles[-len(poses) :])
    return angles - np.linspace(0, 1, len(poses))[:, None] ** 4 * (angles[-1] - angles[0])


@dataclass
class Figure:
    name: str
    build: Build
    mesh: Mesh
    motions: dict
    size: float = 1.0
    colours: dict = None

    def joints(self):
        """The joints that something hangs from, at the figure's real size."""
        joints, needed = self.build.joints(), set(self.mesh.joints.ravel())
        for joint in reversed(joints):
            if joint.name in needed:
                needed.add(joint.parent)
        return [replace(joint, position=joint.position * self.size) for joint in joints if joint.name in needed]

    def frames(self, motion):
        poses = [motion.pose_at(phase) for phase in np.linspace(0, 1, round(motion.length * FRAME_RATE) + 1)]
        return [solve(self.build, *pair) for pair in zip(poses, _trailing(self.build, poses, motion.loop))]

    def posed(self, frames):
        """The mesh in one solved pose, at a soldier's size."""
        skins = {joint.name: frames[joint.name] @ _frame(-joint.position) for joint in self.build.joints()}
        matrices = np.array([[skins[name] for name in corners] for corners in self.mesh.joints])
        turn = lambda vectors: np.einsum("tcij,tcj->tci", matrices[..., :3, :3], vectors)
        return replace(
            self.mesh, points=turn(self.mesh.points) + matrices[..., :3, 3], normals=unit(turn(self.mesh.normals))
        )

    def clips(self):
        for name, motion in self.motions.items():
            frames = self.frames(motion)
            tracks = {joint.name: self._track(joint, frames) for joint in self.joints()}
            events = [] if motion.blow is None else [(motion.blow * motion.length, "Attack_Cast")]
            yield Clip(name, np.linspace(0, motion.length, len(frames)), tracks, motion.loop, events)

    def _track(self, joint, frames):
        local = np.array([np.linalg.inv(frame.get(joint.parent, np.eye(4))) @ frame[joint.name] for frame in frames])
        scales = np.linalg.norm(local[:, :3, :3], axis=1)
        turns = Rotation.from_matrix(local[:, :3, :3] / scales[:, None]).as_quat()
        flips = np.cumprod(np.where((turns[1:] * turns[:-1]).sum(axis=1) < 0, -1, 1))
        turns[1:] *= flips[:, None]
        track = {"translation": local[:, :3, 3] * self.size, "rotation": turns}
        return track | ({"scale": scales} if joint.name == "arrow" else {})
