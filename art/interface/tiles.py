"""The icons of the statistics tiles."""

from collections.abc import Iterator

from . import glyphs, svg
from .image import Image
from .palette import LIGHT_BLUE

ICONS = {
    # A trained day
    "icon1.png": glyphs.FLAME,
    "icon2.png": glyphs.STOPWATCH,
    "icon3.png": glyphs.DUMBBELL,
    "icon4.png": glyphs.TROPHY,
    "icon5.png": glyphs.SCALES,
    # A plan
    "generated.png": glyphs.SPARKLES,
    "updated.png": glyphs.REFRESH,
    "workouts.png": glyphs.COMPLETED,
    "skipsmall.png": glyphs.SKIP,
    "time.png": glyphs.CLOCK,
    # An exercise
    "performed.png": glyphs.REPEAT,
    "weight.png": glyphs.KETTLEBELL,
    "RM.png": glyphs.FIRST_PLACE,
    "improvement.png": glyphs.TREND,
    "last_training.png": glyphs.HISTORY,
    "adddate.png": glyphs.CALENDAR,
    "muscle-group.png": glyphs.FLEXED_ARM,
}


def images() -> Iterator[Image]:
    for name, glyph in ICONS.items():
        yield Image(name, 28, 28, svg.line(glyph, LIGHT_BLUE))
