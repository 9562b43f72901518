"""Solves a pose into joints. Bones never change their length."""

import math
from dataclasses import dataclass

from .pose import Aim, Base, Limb, Pose, Reach
from .space import LEFT, RIGHT, SIDES, Frame, Vec

TRUNK, UPPER_ARM, FOREARM, THIGH, SHIN = 50, 30, 33, 43, 42
SHOULDER_OUT, HIP_OUT = 19, 9
VERTEBRAE = 10
SLACK = 2  # how far short of its place a straight limb may end
RELAXED_FOOT = 18  # degrees by which a foot in the air points


class PoseError(ValueError):
    pass


@dataclass(frozen=True)
class Bone:
    start: Vec
    end: Vec
    front: Vec  # the side of the biceps, the kneecap or the shin

    def axis(self) -> Vec:
        return (self.end - self.start).unit()

    def frame(self, share: float) -> Frame:
        """Part of the way along the bone, with up pointing to its start."""
        up = self.axis() * -1
        return Frame(self.start.towards(self.end, share), self.front, up, self.front.cross(up))


@dataclass(frozen=True)
class Chain:
    """An arm or a leg."""

    upper: Bone
    lower: Bone
    tip: Frame | None  # a foot or an open hand; a fist has none

    @property
    def joint(self) -> Vec:
        return self.upper.end

    @property
    def end(self) -> Vec:
        return self.lower.end


class Body:
    def __init__(self, pose: Pose):
        self._pose = pose
        self._spine = _spine(pose)
        self.pelvis = self._spine[0]
        self.chest = self._spine[-1]
        self.head = self.chest.moved(0, 9).turned(pose.nod).moved(1.5, 14)
        self.arms = dict(zip(SIDES, map(self._arm, pose.arm_pair(), SIDES)))
        self.legs = dict(zip(SIDES, map(self._leg, pose.leg_pair(), SIDES)))

    def spine(self, share: float) -> Frame:
        """From 0 at the hips to 1 at the shoulders, which rise with a shrug."""
        frame = self._spine[round(share * VERTEBRAE)]
        return frame.moved(0, self._pose.shrug * 0.8) if share > 0.8 else frame

    def grip(self) -> Vec:
        """The point between the hands."""
        return self.arms[RIGHT].end.towards(self.arms[LEFT].end, 0.5)

    def _arm(self, limb: Limb, side: int) -> Chain:
        root = self.chest.point(0, self._pose.shrug, SHOULDER_OUT * side)
        upper, lower = _bones(limb, side, root, self.chest, (UPPER_ARM, FOREARM), flex=1)
        hand = None if limb.tip is None else Frame(lower.end).turned(limb.tip)
        return Chain(upper, lower, hand)

    def _leg(self, limb: Limb, side: int) -> Chain:
        root = self.pelvis.point(0, 0, HIP_OUT * side)
        upper, lower = _bones(limb, side, root, self.pelvis, (THIGH, SHIN), flex=-1)
        if limb.tip is None:
            foot = lower.frame(1).turned(RELAXED_FOOT)
        else:
            foot = Frame(lower.end).turned(twist=limb.splay * side).turned(limb.tip)
        return Chain(upper, lower, foot)


def _spine(pose: Pose) -> list[Frame]:
    frames = [Frame(Vec(*pose.hip)).turned(pose.lean, pose.tilt)]
    step = [angle / VERTEBRAE for angle in (pose.curl, pose.bend, pose.twist)]
    for _ in range(VERTEBRAE):
        frames.append(frames[-1].turned(*step).moved(0, TRUNK / VERTEBRAE))
    return frames


def _bones(limb: Limb, side: int, root: Vec, trunk: Frame, lengths, flex: int) -> tuple[Bone, Bone]:
    """`flex` is 1 for a limb that folds towards its front, as an arm does, and -1 for a leg."""
    if isinstance(limb, Aim):
        joint = root + limb.upper.on_side(side) * lengths[0]
        end = joint + limb.lower.on_side(side) * lengths[1]
    else:
        joint, end = _reach(limb, side, root, trunk, lengths, flex)

    upper, lower = (joint - root).unit(), (end - joint).unit()
    # A straight limb has no fold to show its hinge, and takes the trunk's.
    hinge = upper.cross(lower) * flex + trunk.right * 0.15
    return (
        Bone(root, joint, hinge.cross(upper).unit()),
        Bone(joint, end, hinge.cross(lower).unit()),
    )


def _reach(limb: Reach, side: int, root: Vec, trunk: Frame, lengths, flex: int) -> tuple[Vec, Vec]:
    base = {Base.ROOM: Frame(Vec(0, 0)), Base.ROOT: Frame(trunk.origin), Base.TRUNK: trunk}
    way = base[limb.base].point(*limb.target.on_side(side)) - root
    upper, lower = lengths
    if way.length() > upper + lower + SLACK:
        raise PoseError(f"{limb.target} is {way.length() - upper - lower:.0f} cm out of reach")

    axis, distance = way.unit(), min(way.length(), upper + lower)
    if limb.joint:
        outward = base[limb.base].direction(Vec(*limb.joint).on_side(side))
    else:
        outward = axis.cross(trunk.right) * flex
    along = (upper**2 - lower**2 + distance**2) / (2 * distance)
    aside = math.sqrt(max(0, upper**2 - along**2))
    return root + axis * along + outward.square_to(axis) * aside, root + axis * distance
