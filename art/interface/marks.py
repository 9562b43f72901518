"""What shows a state: page dots, routine indicators, ticks, and the discs under figures."""

from collections.abc import Iterator

from . import glyphs, svg
from .buttons import rim
from .image import Image
from .palette import DARK_TEAL, LIGHT_BLUE, NIGHT, TEAL, WHITE

MOST_ROUTINES = 7
INDICATOR_RADIUS = 17


def images() -> Iterator[Image]:
    yield Image("tumering.png", 14, 14, svg.circle(3.8, fill=WHITE, opacity=0.3))
    yield Image("helering.png", 14, 14, svg.circle(4.2, fill=WHITE))
    yield from _routine_indicators()

    yield Image("ring.png", 220, 220, rim(15.5), scale=0.2)
    yield Image("ok.png", 220, 220, _ticked(16, glyphs.SMALL_TICK), scale=0.2, largest_scale=0.3)
    yield Image("bluedone.png", 160, 160, _ticked(23), scale=0.3)
    yield Image("bluetick.png", 240, 240, svg.placed(_ticked(24), scale=1.3), scale=0.4)

    touchable = svg.circle(57.5, fill=DARK_TEAL, stroke=LIGHT_BLUE, stroke_width=4)
    yield Image("bluecircle.png", 200, 200, svg.circle(59.5, fill=TEAL), scale=0.6)
    yield Image("sininering.png", 300, 300, touchable, scale=0.4)
    yield Image("statstaust.png", 120, 120, svg.circle(59.5, fill=NIGHT))


def _ticked(radius: float, tick: str = glyphs.TICK) -> str:
    return svg.circle(radius, fill=LIGHT_BLUE) + svg.line(tick)


def _routine_indicators() -> Iterator[Image]:
    """Each has a plain image and a white one, which stands for the current routine."""
    white = svg.circle(INDICATOR_RADIUS + 1, fill=WHITE)
    for number in map(str, range(1, MOST_ROUTINES + 1)):
        plain = svg.capitals(number, 18, spacing=0)
        current = svg.capitals(number, 19, spacing=0, fill=DARK_TEAL, font_weight="bold")
        yield _indicator(f"{number}.png", rim(INDICATOR_RADIUS) + plain)
        yield _indicator(f"{number}_valge.png", white + current)

    teal = svg.circle(INDICATOR_RADIUS, fill=TEAL)
    yield _indicator("linnukepassiivne.png", teal + svg.line(glyphs.SMALL_TICK))
    yield _indicator("linnukeaktiivne.png", white + svg.line(glyphs.SMALL_TICK, DARK_TEAL))


def _indicator(name: str, drawing: str) -> Image:
    return Image(name, 42, 42, drawing)  # seven stand 43 points apart
