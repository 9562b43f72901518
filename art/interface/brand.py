"""The logo and the app's icon: a kettlebell that bears a K."""

from collections.abc import Iterator

from . import svg
from .image import Image
from .palette import DARK_TEAL, LIGHT_BLUE, ORANGE, TEAL, WHITE

KETTLEBELL_FOOT = 56  # below the origin; the handle reaches as far above it


def images() -> Iterator[Image]:
    name = svg.capitals("KOVELTA", 32, at=(0, 72), spacing=5, font_weight="bold")
    yield Image("logouus.png", 480, 440, svg.placed(_badge(), at=(0, -27)) + name, scale=0.45)
    yield app_icon()


def app_icon() -> Image:
    return Image("appicon.png", 128, 128, _badge())


def kettlebell(colour: str) -> str:
    handle = "M-25 -12 -31 -33 Q-35 -51 -17 -51 H17 Q35 -51 31 -33 L25 -12"
    body = f"M-22 {KETTLEBELL_FOOT} A44 44 0 1 1 22 {KETTLEBELL_FOOT}Z"
    return svg.line(handle, colour, weight=11) + svg.path(body, fill=colour)


def _badge() -> str:
    stem_and_leg = svg.line("M-13 -2 V36 M0 17 16 36", DARK_TEAL, weight=9)
    arm = svg.line("M0 17 16 -2", ORANGE, weight=9)
    return (
        svg.downward_gradient("tile", (0, LIGHT_BLUE, 1), (1, TEAL, 1))
        + svg.box(118, 118, corner=27, fill="url(#tile)")
        + svg.placed(kettlebell(WHITE), stem_and_leg, arm, scale=0.76)
    )
