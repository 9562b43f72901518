"""The picture of every custom exercise: equipment waiting on the floor."""

from collections.abc import Iterator

from . import svg
from .brand import KETTLEBELL_FOOT, kettlebell
from .image import Image
from .palette import DARK_TEAL, FLOOR, ORANGE, PAPER, STEEL, TEAL

WIDTH, HEIGHT = 270, 205
FLOOR_DEPTH = 17
FLOOR_LEVEL = HEIGHT / 2 - FLOOR_DEPTH
PLATE_HEIGHT = 62


def images() -> Iterator[Image]:
    room = svg.box(WIDTH, HEIGHT, fill=PAPER) + svg.box(
        WIDTH, FLOOR_DEPTH, at=(0, FLOOR_LEVEL + FLOOR_DEPTH / 2), fill=FLOOR
    )
    size = 1.15
    bell = svg.placed(
        kettlebell(DARK_TEAL),
        svg.circle(15, at=(0, 17), fill=ORANGE),
        at=(-58, FLOOR_LEVEL - KETTLEBELL_FOOT * size),
        scale=size,
    )
    dumbbell = svg.placed(_dumbbell(), at=(58, FLOOR_LEVEL - PLATE_HEIGHT / 2))
    yield Image("custompic.jpg", WIDTH, HEIGHT, room + bell + dumbbell)


def _dumbbell() -> str:
    plates = (
        svg.box(13, PLATE_HEIGHT, at=(side * 25, 0), corner=4, fill=TEAL)
        + svg.box(11, 44, at=(side * 38.5, 0), corner=4, fill=TEAL)
        for side in (-1, 1)
    )
    return svg.box(102, 10, corner=3, fill=STEEL) + "".join(plates)
