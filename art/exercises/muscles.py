"""The muscles that can be marked, each as a shape just under the skin of its bone."""

from dataclasses import dataclass, replace
from enum import Enum, auto
from typing import NamedTuple

from .space import RIGHT, SIDES


class Part(Enum):
    TRUNK = auto()
    UPPER_ARM = auto()
    THIGH = auto()
    SHIN = auto()


class Swell(NamedTuple):
    """One of the ellipsoids of a muscle of the right side."""

    along: float  # share of the bone's length
    forward: float
    out: float
    radii: tuple[float, float, float]  # depth, length, width


@dataclass(frozen=True)
class Muscle:
    part: Part
    swells: tuple[Swell, ...]
    sides: tuple[int, ...] = SIDES


Muscles = tuple[Muscle, ...]


def right(muscles: Muscles) -> Muscles:
    """For an exercise that works one side at a time."""
    return tuple(replace(muscle, sides=(RIGHT,)) for muscle in muscles)


def _muscle(part: Part, *swells) -> Muscles:
    return (Muscle(part, tuple(Swell(*swell) for swell in swells)),)


CHEST = _muscle(Part.TRUNK, (0.9, 6, 8.8, (5.4, 3.5, 8.4)), (0.7, 7, 7.8, (6.6, 6.5, 7.4)))
UPPER_CHEST = _muscle(Part.TRUNK, (0.9, 5.5, 9, (5.6, 5, 8.4)), (0.8, 7, 7.6, (6.4, 7, 7)))
LOWER_CHEST = _muscle(Part.TRUNK, (0.8, 7, 8.8, (6, 3, 8.4)), (0.7, 7, 7.6, (6.6, 8.5, 7.2)))
ABS = _muscle(Part.TRUNK, (0.6, 6.3, 4.8, (5.4, 6, 4.4)), (0.3, 4.8, 4.3, (5, 6, 3.9)))
UPPER_ABS = _muscle(Part.TRUNK, (0.6, 6.3, 4.8, (5.2, 6, 4.4)), (0.3, 4.6, 4.6, (4.8, 5, 4.2)))
LOWER_ABS = _muscle(Part.TRUNK, (0.5, 5.2, 4.8, (5.2, 5, 4.4)), (0.2, 4.8, 4.2, (5, 5, 3.8)))
OBLIQUES = _muscle(Part.TRUNK, (0.5, 3, 9.8, (6.5, 7, 4.6)), (0.2, 3, 9.8, (6, 6, 4.4)))
LATS = _muscle(Part.TRUNK, (0.7, -5, 10, (6, 9, 6.8)), (0.4, -5, 6, (4, 8, 4)))
MID_BACK = _muscle(Part.TRUNK, (0.8, -5.5, 8, (5.6, 9, 7)), (0.5, -5.5, 5, (4.8, 10, 4)))
LOWER_BACK = _muscle(Part.TRUNK, (0.5, -5.4, 4.6, (5, 7, 4)), (0.3, -5.4, 4.6, (5, 6, 4)))
TRAPS = _muscle(Part.TRUNK, (1, -4, 8, (5, 6.5, 7.4)), (0.7, -8, 3, (3, 5, 2.4)))

BICEPS = _muscle(Part.UPPER_ARM, (0.45, 1.8, 0, (4.7, 10, 5.2)))
TRICEPS = _muscle(Part.UPPER_ARM, (0.42, -1.8, 0, (4.7, 11, 5.2)))
DELTOIDS = _muscle(Part.UPPER_ARM, (0.02, 0, 0, (6.4, 6.4, 6.4)), (0.33, 0, 0, (4, 4, 4)))

QUADS = _muscle(Part.THIGH, (0.44, 2.8, 0, (6.4, 16, 7.2)))
HAMSTRINGS = _muscle(Part.THIGH, (0.46, -3.2, 0, (5.8, 15, 6.6)))
GLUTES = _muscle(Part.THIGH, (0, -4, 0, (7.6, 10, 8)))
OUTER_HIPS = _muscle(Part.THIGH, (0.08, 0, 3, (7, 12, 6)))
CALVES = _muscle(Part.SHIN, (0.42, -2, 0, (5.2, 11.5, 5.6)))
