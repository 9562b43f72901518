"""Flattens one pose of an exercise, with its equipment, into shapes in the order of painting."""

from dataclasses import dataclass

from . import figure
from .exercise import Exercise
from .outline import Point, outline
from .pose import Pose
from .skeleton import Body, PoseError
from .solids import Ellipsoid, Layer, Solid
from .view import SIDE

GIVE = 3  # how far flesh may sink into the floor


@dataclass(frozen=True)
class Shape:
    polygons: list[list[Point]]
    solid: Solid


@dataclass(frozen=True)
class Scene:
    shapes: list[Shape]
    horizon: float  # the height in the picture that the floor must reach to be under everything


def scene(exercise: Exercise, pose: Pose) -> Scene:
    body, camera = Body(pose), exercise.view.frame()
    solids = list(figure.solids(body, exercise.muscles, camera.forward))
    sunk = -min(map(_bottom, _ellipsoids(solids)))
    if sunk > GIVE:
        raise PoseError(f"the figure is {sunk:.0f} cm through the floor")

    for gear in (*exercise.gear, *pose.gear):
        solids += gear(body) if callable(gear) else gear
    solids = [s for s in solids if s.lumps and not (s.cut_away and exercise.view == SIDE)]

    # Depth is measured square to the spine, so that the whole trunk is equally deep.
    spine = (body.chest.origin - body.pelvis.origin).unit()
    nearer = camera.forward.square_to(spine)
    solids.sort(
        key=lambda s: (s.layer, round(s.anchor().dot(nearer), 3) if s.layer is Layer.AMONG else 0)
    )

    grounded = [e.centre._replace(y=0) for e in _ellipsoids(solids) if _bottom(e) < GIVE]
    horizon = max((place.dot(camera.up) for place in grounded), default=0)
    return Scene(
        [Shape([outline(lump, camera) for lump in solid.lumps], solid) for solid in solids],
        horizon + exercise.view.above * 0.7,
    )


def _ellipsoids(solids: list[Solid]) -> list[Ellipsoid]:
    return [ellipsoid for solid in solids for lump in solid.lumps for ellipsoid in lump]


def _bottom(ellipsoid: Ellipsoid) -> float:
    return ellipsoid.centre.y - sum(axis.y**2 for axis in ellipsoid.axes) ** 0.5
