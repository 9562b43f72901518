"""Buttons and labels that carry words."""

from collections.abc import Iterator

from . import glyphs, svg
from .buttons import RIM_WEIGHT
from .image import Image
from .palette import LIGHT_BLUE, WHITE

PAIR_WIDTH = 136  # of a button that stands beside another

PRIMARY = {"fill": LIGHT_BLUE}
SECONDARY = {
    "fill": WHITE,
    "fill_opacity": 0.05,
    "stroke": WHITE,
    "stroke_opacity": 0.65,
    "stroke_width": RIM_WEIGHT,
}


def images() -> Iterator[Image]:
    yield _pill("menustart.png", 172, 54, PRIMARY, svg.capitals("START", 20, spacing=1))

    make_own = _captioned(glyphs.PENCIL, "MAKE OWN", "PLAN")
    generate = _captioned(glyphs.SPARKLES, "GENERATE", "PLAN")
    yield _pill("build.png", PAIR_WIDTH, 52, SECONDARY, make_own)
    yield _pill("generatenew.png", PAIR_WIDTH, 52, PRIMARY, generate)

    yield _pill("viewplan.png", PAIR_WIDTH, 46, SECONDARY, svg.capitals("VIEW PLAN", 17))
    yield _pill("start.png", PAIR_WIDTH, 46, PRIMARY, svg.capitals("START", 17))

    yield _pill("startbutton.png", PAIR_WIDTH, 44, PRIMARY, svg.capitals("START", 17), scale=0.25)
    yield _pill("skipbutton.png", PAIR_WIDTH, 44, SECONDARY, svg.capitals("SKIP", 17), scale=0.25)

    yield _state("donetext.png", glyphs.TICK, "DONE", words_width=68)
    yield _state("skippedtext.png", glyphs.SKIP, "SKIPPED", words_width=102)


def _pill(name: str, width: int, height: int, style: dict, label: str, scale: float = 1) -> Image:
    """A button that is width by height points on the screen."""
    inset = 2
    face = svg.box(width - inset, height - inset, corner=(height - inset) / 2, **style)
    return Image(name, round(width / scale), round(height / scale), face + label, scale)


def _captioned(glyph: str, first_line: str, second_line: str) -> str:
    return svg.placed(svg.line(glyph), at=(-42, 0)) + "".join(
        svg.capitals(words, 13, at=(-23, y), spacing=0.3, text_anchor="start")
        for words, y in ((first_line, -7.5), (second_line, 7.5))
    )


def _state(name: str, glyph: str, words: str, words_width: float) -> Image:
    """A glyph and a word, centred together."""
    glyph_width, gap = 20, 10
    left = -(glyph_width + gap + words_width) / 2
    drawing = svg.placed(svg.line(glyph), at=(left + glyph_width / 2, 0)) + svg.capitals(
        words, 22, at=(left + glyph_width + gap, 0), spacing=1, text_anchor="start"
    )
    return Image(name, 640, 176, drawing, scale=0.25)
