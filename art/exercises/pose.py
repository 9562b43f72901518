"""The words in which a pose is written: where the trunk is, and where hands and feet go.

In a limb's position, z counts outward from the middle, so one position serves both sides.
"""

from dataclasses import dataclass, replace
from enum import Enum, auto

from .space import Vec, heading


class Base(Enum):
    """What a limb's position is measured from."""

    ROOM = auto()
    ROOT = auto()  # the point between the shoulders or the hips, along the room's axes
    TRUNK = auto()  # the same point, along the trunk's own axes


@dataclass(frozen=True)
class Reach:
    """A limb whose hand or ankle goes to a place; the elbow or knee follows from that."""

    base: Base
    target: Vec
    joint: tuple | None = None  # the way the elbow or knee points, if not straight back or ahead
    tip: float | None = None  # the foot or open hand: 0 points ahead, 90 down, -90 up
    splay: float = 0  # how far the toes turn out


@dataclass(frozen=True)
class Aim:
    """A limb whose two bones point in given directions."""

    upper: Vec
    lower: Vec
    tip: float | None = None
    splay: float = 0


Limb = Reach | Aim


def at(x: float, y: float, z: float = 19, **style) -> Reach:
    """To a place in the room."""
    return Reach(Base.ROOM, Vec(x, y, z), **style)


def off(x: float, y: float, z: float = 19, **style) -> Reach:
    """To a place so far ahead of and above the shoulders or hips, however the trunk leans."""
    return Reach(Base.ROOT, Vec(x, y, z), **style)


def on(x: float, y: float, z: float = 19, **style) -> Reach:
    """To a place that moves and turns with the trunk."""
    return Reach(Base.TRUNK, Vec(x, y, z), **style)


def aim(upper: float, lower: float | None = None, out=(0, 0), **style) -> Aim:
    """Swung forward from hanging: 90 is ahead, 180 is up. With one angle the limb is straight."""
    lower = upper if lower is None else lower
    return Aim(heading(upper, out[0]), heading(lower, out[1]), **style)


def spread(upper: float, lower: float | None = None, **style) -> Aim:
    """Raised sideways from hanging: 90 is out to the side, 180 is up."""
    return aim(0, out=(upper, upper if lower is None else lower), **style)


@dataclass(frozen=True)
class Pose:
    """Angles are in degrees, and `hip` is the point between the hip joints."""

    hip: tuple
    arms: Limb | tuple[Limb, Limb]  # both alike, or right and left
    legs: Limb | tuple[Limb, Limb]
    lean: float = 0  # of the pelvis: 90 is face down, -90 is on the back
    tilt: float = 0  # of the pelvis, to the right
    curl: float = 0  # of the spine, forward
    bend: float = 0  # of the spine, to the right
    twist: float = 0  # of the spine, to the right
    nod: float = 0
    shrug: float = 0  # centimetres
    gear: tuple = ()  # equipment of this picture alone

    def but(self, **changes) -> "Pose":
        return replace(self, **changes)

    def arm_pair(self) -> tuple[Limb, Limb]:
        return _pair(self.arms)

    def leg_pair(self) -> tuple[Limb, Limb]:
        return _pair(self.legs)

    def switched(self) -> "Pose":
        """The same, with the right limbs doing what the left did and the other way round."""
        return self.but(arms=self.arm_pair()[::-1], legs=self.leg_pair()[::-1], twist=-self.twist)


def _pair(limbs: Limb | tuple[Limb, Limb]) -> tuple[Limb, Limb]:
    return limbs if isinstance(limbs, tuple) else (limbs, limbs)
