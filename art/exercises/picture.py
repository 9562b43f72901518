"""Frames the scenes of an exercise with one camera and writes each as SVG."""

from itertools import pairwise
from typing import NamedTuple

from .colours import FLOOR, PAPER, WATER
from .exercise import Exercise
from .outline import Point, simplified
from .scene import Scene, Shape, scene
from .skeleton import PoseError
from .solids import Layer

WIDTH, HEIGHT = 270, 205
MARGIN = 7
BASELINES = (195, 188, 181, 174)  # for the lowest point; the first that clears the buttons is used
BUTTON_WIDTH, BUTTON_HEIGHT = 50, 30  # these may cover the bottom corners
LARGEST_SCALE = 1.55  # points to the centimetre

GRID = 10  # paths are written in whole tenths of a point
TOLERANCE = 0.11  # points by which an outline may cut a curve
RIM_WIDTH = 1.8


class Framing(NamedTuple):
    scale: float
    left: float
    top: float

    def place(self, point: Point) -> Point:
        return self.left + point[0] * self.scale, self.top - point[1] * self.scale


def pictures(exercise: Exercise) -> dict[str, str]:
    """The documents by file name."""
    scenes = []
    for name, pose in zip(exercise.file_names(), exercise.poses):
        try:
            scenes.append(scene(exercise, pose))
        except PoseError as error:
            raise PoseError(f"{name}: {error}") from None

    framing = _framing([shape for each in scenes for shape in each.shapes])
    if exercise.water_level is None:
        ground = _ground(framing, max(each.horizon for each in scenes), FLOOR)
    else:
        ground = _ground(framing, exercise.water_level, WATER)
    documents = (_document(each, framing, ground) for each in scenes)
    return dict(zip(exercise.file_names(), documents))


def _framing(shapes: list[Shape]) -> Framing:
    xs, ys = zip(*_points(shapes))
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    essential = _points([shape for shape in shapes if shape.solid.layer is Layer.AMONG])
    for baseline in BASELINES:
        scale = min((WIDTH - 2 * MARGIN) / width, (baseline - MARGIN) / height, LARGEST_SCALE)
        bottom = min(baseline, HEIGHT * 0.58 + height * scale / 2)
        left = (WIDTH - (min(xs) + max(xs)) * scale) / 2
        framing = Framing(scale, left, bottom + min(ys) * scale)
        if not any(_under_button(framing.place(point)) for point in essential):
            break
    return framing


def _points(shapes: list[Shape]) -> list[Point]:
    return [point for shape in shapes for polygon in shape.polygons for point in polygon]


def _under_button(point: Point) -> bool:
    x, y = point
    return y > HEIGHT - BUTTON_HEIGHT and not BUTTON_WIDTH < x < WIDTH - BUTTON_WIDTH


def _ground(framing: Framing, level: float, colour: str) -> str:
    top = max(0, round(framing.place((0, level))[1]))
    return f'<rect y="{top}" width="{WIDTH}" height="{HEIGHT - top}" fill="{colour}"/>'


def _document(drawn: Scene, framing: Framing, ground: str) -> str:
    lines = (
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
        f' width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{PAPER}"/>',
        ground,
        f'<g transform="scale({1 / GRID})" fill-rule="nonzero"'
        f' stroke-width="{RIM_WIDTH * GRID:.0f}" stroke-linejoin="round">',
        *(_path(shape, framing) for shape in drawn.shapes),
        "</g></svg>\n",
    )
    return "\n".join(lines)


def _path(shape: Shape, framing: Framing) -> str:
    data = "".join(_subpath(polygon, framing) for polygon in shape.polygons)
    paint = f'fill="{shape.solid.colour}"'
    if shape.solid.rim:
        paint += f' stroke="{shape.solid.colour}"'
    return f'<path {paint} d="{data}"/>'


def _subpath(polygon: list[Point], framing: Framing) -> str:
    placed = map(framing.place, simplified(polygon, TOLERANCE / framing.scale))
    corners = [(round(x * GRID), round(y * GRID)) for x, y in placed]
    steps = " ".join(f"{x - from_x} {y - from_y}" for (from_x, from_y), (x, y) in pairwise(corners))
    return f"M{corners[0][0]} {corners[0][1]}l{steps}z".replace(" -", "-")
