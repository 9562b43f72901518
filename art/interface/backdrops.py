"""The background of every screen, and the bottom bar with the fade above it."""

from collections.abc import Iterator

from . import svg
from .image import Image
from .palette import BAR, DUSK, MIDNIGHT, NIGHT

WIDTH = 600


def images() -> Iterator[Image]:
    yield _wash("taust5.png", 800, (0, DUSK, 1), (0.5, NIGHT, 1), (1, MIDNIGHT, 1))
    yield _wash("fade.png", 40, (0, BAR, 0), (0.3, BAR, 0.18), (0.75, BAR, 0.8), (0.97, BAR, 1))
    yield Image("allukas10.png", WIDTH, 230, svg.box(WIDTH, 230, fill=BAR), smooth=True)


def _wash(name: str, height: int, *stops: tuple[float, str, float]) -> Image:
    drawing = svg.downward_gradient("wash", *stops) + svg.box(WIDTH, height, fill="url(#wash)")
    return Image(name, WIDTH, height, drawing, smooth=True)
