"""Points and directions in the room, in centimetres and degrees.

The floor is y = 0. An upright figure faces along x, and z points to its right.
"""

import math
from typing import NamedTuple


class Vec(NamedTuple):
    x: float
    y: float
    z: float = 0

    def __add__(self, other) -> "Vec":
        other = Vec(*other)
        return Vec(self.x + other.x, self.y + other.y, self.z + other.z)

    def __sub__(self, other) -> "Vec":
        return self + Vec(*other) * -1

    def __mul__(self, factor: float) -> "Vec":
        return Vec(self.x * factor, self.y * factor, self.z * factor)

    def dot(self, other: "Vec") -> float:
        return self.x * other.x + self.y * other.y + self.z * other.z

    def cross(self, other: "Vec") -> "Vec":
        x, y, z = other
        return Vec(self.y * z - self.z * y, self.z * x - self.x * z, self.x * y - self.y * x)

    def length(self) -> float:
        return math.sqrt(self.dot(self))

    def unit(self) -> "Vec":
        return self * (1 / (self.length() or 1))

    def square_to(self, axis: "Vec") -> "Vec":
        """The direction nearest to this one at a right angle to a unit axis."""
        return (self - axis * self.dot(axis)).unit()

    def towards(self, other: "Vec", share: float) -> "Vec":
        return self * (1 - share) + other * share

    def on_side(self, side: int) -> "Vec":
        """Unchanged for the right side and mirrored for the left."""
        return Vec(self.x, self.y, self.z * side)


X, Y, Z = Vec(1, 0, 0), Vec(0, 1, 0), Vec(0, 0, 1)
RIGHT, LEFT = SIDES = 1, -1


def cos_sin(degrees: float) -> tuple[float, float]:
    return math.cos(math.radians(degrees)), math.sin(math.radians(degrees))


def heading(swing: float, out: float = 0) -> Vec:
    """Straight down, swung forward (90 is ahead, 180 is up) and then out to the right."""
    (down, ahead), (rest, right) = cos_sin(swing), cos_sin(out)
    return Vec(ahead * rest, -down * rest, right)


class Frame(NamedTuple):
    """A place with axes of its own."""

    origin: Vec
    forward: Vec = X
    up: Vec = Y
    right: Vec = Z

    def direction(self, local: Vec) -> Vec:
        return self.forward * local.x + self.up * local.y + self.right * local.z

    def point(self, x: float, y: float, z: float = 0) -> Vec:
        return self.origin + self.direction(Vec(x, y, z))

    def moved(self, x: float, y: float, z: float = 0) -> "Frame":
        return self._replace(origin=self.point(x, y, z))

    def turned(self, lean: float = 0, tilt: float = 0, twist: float = 0) -> "Frame":
        """Leant forward, then tilted to its right, then twisted to its right."""
        up, forward = _turn(self.up, self.forward, lean)
        up, right = _turn(up, self.right, tilt)
        forward, right = _turn(forward, right, twist)
        return Frame(self.origin, forward, up, right)


def _turn(first: Vec, second: Vec, degrees: float) -> tuple[Vec, Vec]:
    cos, sin = cos_sin(degrees)
    return first * cos + second * sin, second * cos - first * sin
