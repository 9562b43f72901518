"""The outline of a lump as the camera sees it."""

import math

from .solids import Ellipsoid, Lump
from .space import Frame, cos_sin

Point = tuple[float, float]

BEARINGS = [cos_sin(degrees) for degrees in range(0, 360, 5)]


def outline(lump: Lump, camera: Frame) -> list[Point]:
    """A convex polygon in centimetres, anticlockwise, with y up."""
    points = sorted({point for ellipsoid in lump for point in _edge(ellipsoid, camera)})
    return _half_hull(points) + _half_hull(points[::-1])


def simplified(polygon: list[Point], tolerance: float) -> list[Point]:
    """Without the corners that stick out by less than the tolerance."""

    def between(run: list[Point]) -> list[Point]:
        if len(run) < 3:
            return run[:1]
        first, last = run[0], run[-1]
        corner = max(range(1, len(run) - 1), key=lambda index: _turn(first, run[index], last))
        if _turn(first, run[corner], last) <= tolerance * math.dist(first, last):
            return [first]
        return between(run[: corner + 1]) + between(run[corner:])

    half = len(polygon) // 2
    return between(polygon[: half + 1]) + between(polygon[half:] + polygon[:1])


def _edge(ellipsoid: Ellipsoid, camera: Frame) -> list[Point]:
    """The ellipsoid's outermost point in each bearing."""
    (x, y), *axes = [
        (-vector.dot(camera.right), vector.dot(camera.up))
        for vector in (ellipsoid.centre, *ellipsoid.axes)
    ]
    if not axes:
        return [(x, y)]
    xx, xy, yy = (sum(axis[i] * axis[j] for axis in axes) for i, j in ((0, 0), (0, 1), (1, 1)))
    points = []
    for cos, sin in BEARINGS:
        across, up = xx * cos + xy * sin, xy * cos + yy * sin
        reach = math.sqrt(across * cos + up * sin)
        points.append((round(x + across / reach, 4), round(y + up / reach, 4)))
    return points


def _half_hull(points: list[Point]) -> list[Point]:
    hull: list[Point] = []
    for point in points:
        while len(hull) > 1 and _turn(hull[-2], hull[-1], point) <= 0:
            hull.pop()
        hull.append(point)
    return hull[:-1]


def _turn(a: Point, b: Point, c: Point) -> float:
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
