"""The face of the number editor."""

from collections.abc import Iterator

from . import svg
from .image import Image
from .palette import LIGHT_BLUE, NIGHT, WHITE

KNOB_PATH_RADIUS = 100

# Wide enough to meet the ends of the editor's dividing lines and, with the opaque face, to hide
# the corners of its black "+" and "-" areas.
TRACK_WIDTH = 20


def images() -> Iterator[Image]:
    face = svg.circle(KNOB_PATH_RADIUS, fill=NIGHT, stroke=LIGHT_BLUE, stroke_width=TRACK_WIDTH)
    notches = "".join(_notch(degrees) for degrees in range(0, 360, 10))
    drawing = face + svg.line(notches, WHITE, weight=1.2, opacity=0.45)
    yield Image("suurring.png", 300, 304, drawing, scale=0.75)


def _notch(degrees: int) -> str:
    return svg.through(*(svg.on_dial(KNOB_PATH_RADIUS + reach, degrees) for reach in (-3, 3)))
