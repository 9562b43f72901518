"""What the tool knows about one image."""

import math
from dataclasses import dataclass

from . import svg

PIXELS_PER_POINT = 1080 / 320


@dataclass(frozen=True)
class Image:
    """A drawing, its file name and its full size in points.

    Screens show most images scaled down. The drawing is made in points as they appear at the
    usual `scale`, with the origin in the middle, so that a line is equally thick in every image.
    """

    name: str
    width: int
    height: int
    drawing: str
    scale: float = 1
    largest_scale: float | None = None  # where some screen shows it larger than usual
    smooth: bool = False  # without edges, so that few pixels will do

    def pixels(self) -> tuple[int, int]:
        density = 0.5 if self.smooth else PIXELS_PER_POINT * (self.largest_scale or self.scale)
        return math.ceil(self.width * density), math.ceil(self.height * density)

    def document(self) -> str:
        width, height = self.width * self.scale, self.height * self.scale
        return svg.element(
            "svg",
            self.drawing,
            xmlns="http://www.w3.org/2000/svg",
            viewBox=f"{-width / 2:g} {-height / 2:g} {width:g} {height:g}",
            preserveAspectRatio="none",
        )
