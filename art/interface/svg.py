"""SVG elements as strings. A keyword such as stroke_width becomes the attribute stroke-width."""

import math

from .palette import WHITE

LINE_WEIGHT = 2.1
FONT = "Liberation Sans"
CAPITAL_HEIGHT = 0.688  # of the font's size

Point = tuple[float, float]


def element(tag: str, *children: str, **attributes) -> str:
    written = "".join(
        f' {name.replace("_", "-")}="{_value(value)}"' for name, value in attributes.items()
    )
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def _value(value) -> str:
    return f"{value:.3f}" if isinstance(value, float) else str(value)


def group(*children: str, **style) -> str:
    return element("g", *children, **style)


def placed(*children: str, at: Point = (0, 0), scale: float = 1, turn: float = 0) -> str:
    """The children scaled and turned clockwise about the origin, which then moves to `at`."""
    x, y = at
    return group(*children, transform=f"translate({x:.3f} {y:.3f}) rotate({turn}) scale({scale})")


def circle(radius: float, at: Point = (0, 0), **style) -> str:
    return element("circle", cx=at[0], cy=at[1], r=radius, **style)


def box(width: float, height: float, at: Point = (0, 0), corner: float = 0, **style) -> str:
    """A rectangle centred on `at`."""
    left, top = at[0] - width / 2, at[1] - height / 2
    return element("rect", x=left, y=top, width=width, height=height, rx=corner, **style)


def path(outline: str, **style) -> str:
    return element("path", d=outline, **style)


def line(outline: str, colour: str = WHITE, weight: float = LINE_WEIGHT, **style) -> str:
    """An unfilled path with round ends and corners."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(outline, fill="none", stroke=colour, stroke_width=weight, **rounded, **style)


def through(*points: Point) -> str:
    """The outline of straight segments through the points."""
    return "M" + " ".join(f"{x:.3f} {y:.3f}" for x, y in points)


def on_dial(radius: float, degrees: float) -> Point:
    """The point at an angle measured clockwise from twelve o'clock."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def capitals(words: str, size: float, at: Point = (0, 0), spacing: float = 0.5, **style) -> str:
    """Capitals or figures, centred on `at` unless the style sets another text_anchor."""
    style = {"fill": WHITE, "text_anchor": "middle", **style}
    font = {"font_family": FONT, "font_size": size, "letter_spacing": spacing}
    return element("text", words, x=at[0], y=at[1] + size * CAPITAL_HEIGHT / 2, **font, **style)


def downward_gradient(name: str, *stops: tuple[float, str, float]) -> str:
    """Defines the fill url(#name) from stops of offset, colour and opacity."""
    written = (
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
        for offset, colour, opacity in stops
    )
    return element("linearGradient", *written, id=name, x2=0, y2=1)
