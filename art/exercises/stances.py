"""Poses and limb positions that many exercises start from."""

import math

from .figure import TOE, TOE_RADIUS
from .pose import Limb, Pose, Reach, aim, at, on, spread
from .skeleton import SHIN, THIGH, TRUNK
from .space import Frame, Vec, heading

ANKLE_HEIGHT = 8


def flat(x: float, z: float = 11, y: float = 0, splay: float = 8, **style) -> Reach:
    """A foot flat on the floor, or on something `y` high, with its ankle over x."""
    return at(x, y + ANKLE_HEIGHT, z, tip=0, splay=splay, **style)


def toes(x: float, heel: float, z: float = 10, y: float = 0) -> Reach:
    """A foot with its toes at x and its heel raised by an angle."""
    ankle = Frame(Vec(x, y + TOE_RADIUS, z)).turned(heel).point(*TOE * -1)
    return at(*ankle, tip=heel)


def palm(x: float, z: float = 22, y: float = 0, tip: float = 0, **style) -> Reach:
    """A hand flat on the floor, or on something `y` high."""
    return at(x, y + 4, z, tip=tip, **style)


def rigid(foot: Reach, lean: float, arms: Limb | tuple[Limb, Limb]) -> Pose:
    """In one line from the ankles to the head."""
    hip = foot.target._replace(z=0) + heading(180 - lean) * (THIGH + SHIN - 0.05)
    return Pose(hip, arms, foot, lean)


def plank(foot: Reach, shoulder_height: float, arms: Limb | tuple[Limb, Limb]) -> Pose:
    """Face down in one line, with the shoulders at a height."""
    rise = (shoulder_height - foot.target.y) / (TRUNK + THIGH + SHIN)
    return rigid(foot, math.degrees(math.acos(rise)), arms)


def from_knees(lean: float, arms: Limb, shins: float = -100) -> Pose:
    """In one line from the knees, which are at x = 0, to the head."""
    hip = Vec(0, 6.5) + heading(180 - lean) * THIGH
    return Pose(hip, arms, aim(-lean, shins), lean)


HANGING = aim(0, 4, out=(9, 5))
ON_HIPS = on(3, -42, 18, joint=(-1, 0, 1))
CROSSED = on(16, -5, -9, joint=(1, -1.2, 0.3))
AT_EARS = on(-3, 20, 12, joint=(1, 0, 0.9))
BAR_ON_BACK = on(-10, 4, 38, joint=(-0.5, -1, 0.2))
BAR_IN_FRONT = on(13, 1, 27, joint=(0.5, -1, 0.2))
BAR_AT_THIGHS = aim(13, out=(4, 4))
KNEES_DOWN = aim(0, -90, tip=165)
PLANK_FEET = toes(0, 78)

STANDING = Pose((0, 92.9), HANGING, flat(0, 12))
STAGGERED = Pose((0, 89), HANGING, (flat(-22), flat(22)), lean=8)
HINGED = Pose((-22, 86), aim(0), flat(0, 12), lean=66, nod=-15)
SQUATTING = Pose((-25, 47), HANGING, flat(0, 14), lean=36, nod=-22)
SEATED = Pose((0, 54), HANGING, flat(44, 17))
KNEELING = Pose((0, 49.5), HANGING, KNEES_DOWN)
ALL_FOURS = Pose((0, 49.5), palm(48, 19), KNEES_DOWN, lean=70, nod=10)
ON_BACK = Pose((0, 11.5), aim(83, 90, out=(8, 4)), flat(52), lean=-90)
ON_FRONT = Pose((0, 12), aim(80, 90), aim(-83, -90, tip=165), lean=90)
ON_BENCH = Pose((0, 54), aim(180), flat(44, 20), lean=-90)
ON_INCLINE = ON_BENCH.but(lean=-58)
ON_DECLINE = Pose((0, 68), aim(180), aim(108, 15), lean=-108)
# On the left side, propped on the elbow.
ON_SIDE = Pose(
    (0, 19), (ON_HIPS, aim(0, 90, out=(0, 35))), (spread(82), spread(-87)), tilt=-76, bend=37,
)
