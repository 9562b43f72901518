"""What everything is modelled from. A lump is the tightest skin around a few ellipsoids."""

from dataclasses import dataclass
from enum import IntEnum
from itertools import pairwise, product
from typing import NamedTuple

from .space import Frame, Vec, X, Y, Z


class Ellipsoid(NamedTuple):
    centre: Vec
    axes: tuple[Vec, ...]


Lump = list[Ellipsoid]


class Layer(IntEnum):
    BEHIND = 0  # behind the figure, in the order given
    AMONG = 1  # sorted by depth, together with the parts of the figure
    BEFORE = 2


@dataclass(frozen=True)
class Solid:
    lumps: list[Lump]
    colour: str
    layer: Layer = Layer.BEHIND
    place: Vec | None = None  # where its depth is measured, if not at its middle
    rim: bool = False  # drawn slightly larger, as an edge for the next solid
    cut_away: bool = False  # left out of a side view, where it would hide the figure

    def anchor(self) -> Vec:
        centres = [ellipsoid.centre for lump in self.lumps for ellipsoid in lump]
        return self.place or sum(centres, Vec(0, 0)) * (1 / len(centres))


def ball(centre, radius: float) -> Ellipsoid:
    return Ellipsoid(Vec(*centre), (X * radius, Y * radius, Z * radius))


def egg(frame: Frame, depth: float, height: float, width: float) -> Ellipsoid:
    """With these radii along the frame's axes."""
    return Ellipsoid(frame.origin, (frame.forward * depth, frame.up * height, frame.right * width))


def chain(ellipsoids) -> list[Lump]:
    """A lump from each ellipsoid to the next."""
    return [list(pair) for pair in pairwise(ellipsoids)]


def cylinder(centre, axis: Vec, radius: float, length: float) -> Lump:
    """With slightly domed ends."""
    first = (Y if abs(axis.y) < 0.9 else X).square_to(axis)
    axes = (first * radius, axis.cross(first) * radius, axis * 1.2)
    return [Ellipsoid(Vec(*centre) + axis * (end * (length / 2 - 1.2)), axes) for end in (-1, 1)]


def cuboid(frame: Frame, depth: float, height: float, width: float, corner: float = 2) -> Lump:
    """Centred on the frame."""
    halves = [(corner - size / 2, size / 2 - corner) for size in (depth, height, width)]
    return [ball(frame.point(*place), corner) for place in product(*halves)]
