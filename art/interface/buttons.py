"""Round buttons and arrows. An image is its own touch area, hence the margins of small glyphs."""

from collections.abc import Iterator

from . import glyphs, svg
from .image import Image
from .palette import GREY, LIGHT_BLUE, TEAL, WHITE

RADIUS = 23.5
RIM_WEIGHT = 1.2

OUTLINED = {
    "backnew.png": glyphs.BACK,
    "calendarnew.png": glyphs.CALENDAR,
    "customnew.png": glyphs.NEW_EXERCISE,
    "deletenew.png": glyphs.BIN,
    "editnew.png": glyphs.PENCIL,
    "finishnew.png": glyphs.FLAG,
    "menuadd.png": glyphs.PLUS,
    "menuprofile.png": glyphs.PERSON,
    "statsnew.png": glyphs.BARS,
}

# These lie partly over a pale picture and partly over a teal panel, so they need a fill and a rim.
OVER_PICTURES = {
    "cancelnew.png": glyphs.CROSS,
    "clock.png": glyphs.STOPWATCH,
    "question.png": glyphs.QUESTION,
}


def images() -> Iterator[Image]:
    for name, glyph in OUTLINED.items():
        yield _round(name, svg.circle(RADIUS, fill=WHITE, opacity=0.05) + rim(RADIUS), glyph)
    for name, glyph in OVER_PICTURES.items():
        yield _round(name, svg.circle(RADIUS, fill=TEAL) + rim(RADIUS), glyph)
    yield _round("checkvalge.png", svg.circle(RADIUS, fill=LIGHT_BLUE), glyphs.TICK)
    yield _round("addgrey.png", svg.circle(RADIUS, fill=GREY) + rim(RADIUS), glyphs.PLUS)

    yield _arrow("suurnoolvasak.png", turn=0, scale=0.25)
    yield _arrow("suurnoolparem.png", turn=180, scale=0.25)
    yield _arrow("ulesnool.png", turn=90, scale=0.2)
    yield _arrow("allanool.png", turn=270, scale=0.2)


def rim(radius: float) -> str:
    """A thin, pale outline just inside the radius."""
    return svg.circle(
        radius - RIM_WEIGHT / 2, fill="none", stroke=WHITE, stroke_width=RIM_WEIGHT, opacity=0.65
    )


def _round(name: str, face: str, glyph: str) -> Image:
    return Image(name, 140, 140, face + svg.line(glyph), scale=0.35, largest_scale=0.4)


def _arrow(name: str, turn: int, scale: float) -> Image:
    drawing = svg.placed(svg.line(glyphs.CHEVRON), turn=turn)
    return Image(name, 220, 220, drawing, scale, largest_scale=0.3)
