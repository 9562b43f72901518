"""The frames shown while a plan is generated: one overhead press inside a filling ring.

The screen plays them forwards and then backwards, which lowers the bar again.
"""

import math
from collections.abc import Iterator

from . import svg
from .image import Image
from .palette import DARK_TEAL, FLOOR, IRON, LIGHT_BLUE, ORANGE, PAPER, STEEL, TEAL, WHITE

FRAMES = 22
RING_RADIUS = 84
STAGE_RADIUS = 76
FLOOR_LEVEL = 54

SHOULDER = (10.5, -19)
GRIP = 20  # from the middle of the bar
BAR_LOW, BAR_HIGH = -22, -51


def images() -> Iterator[Image]:
    for frame in range(FRAMES):
        eased = (1 - math.cos(math.pi * frame / (FRAMES - 1))) / 2
        yield Image(f"loading{frame + 1}.png", 176, 176, _ring(eased) + _stage() + _lifter(eased))


def _ring(progress: float) -> str:
    track = svg.circle(RING_RADIUS, fill="none", stroke=WHITE, stroke_width=4, opacity=0.12)
    halfway, end = (svg.on_dial(RING_RADIUS, degrees * progress) for degrees in (180, 360))
    arcs = "".join(f"A{RING_RADIUS} {RING_RADIUS} 0 0 1 {x:.3f} {y:.3f}" for x, y in (halfway, end))
    return track + svg.line(f"M0 {-RING_RADIUS} h.01 {arcs}", LIGHT_BLUE, weight=4)


def _stage() -> str:
    edge = math.sqrt(STAGE_RADIUS**2 - FLOOR_LEVEL**2)
    arc = f"A{STAGE_RADIUS} {STAGE_RADIUS} 0 0 1 {-edge:.3f} {FLOOR_LEVEL}"
    floor = svg.path(f"M{edge:.3f} {FLOOR_LEVEL} {arc}Z", fill=FLOOR)
    return svg.circle(STAGE_RADIUS, fill=PAPER) + floor


def _lifter(lift: float) -> str:
    bar_height = BAR_LOW + (BAR_HIGH - BAR_LOW) * lift
    trunk = svg.path(
        "M-10 -20 H10 L6 2 6.5 11 H-6.5 L-6 2Z",
        fill=DARK_TEAL,
        stroke=DARK_TEAL,
        stroke_width=5,
        stroke_linejoin="round",
    )
    head = svg.circle(7, at=(0, -31), fill=DARK_TEAL)
    body = trunk + head + _both_sides(_leg() + _arm(lift, bar_height))
    return body + _both_sides(_half_barbell(bar_height))


def _both_sides(right: str) -> str:
    return right + svg.group(right, transform="scale(-1 1)")


def _limb(start: svg.Point, end: svg.Point, radii: tuple[float, float], colour: str) -> str:
    """Two round joints and the taper between them."""
    length = math.dist(start, end)
    across_x, across_y = (start[1] - end[1]) / length, (end[0] - start[0]) / length
    corners = ((start, radii[0]), (end, radii[1]), (end, -radii[1]), (start, -radii[0]))
    taper = svg.through(*((x + across_x * out, y + across_y * out) for (x, y), out in corners))
    joints = svg.circle(radii[0], at=start) + svg.circle(radii[1], at=end)
    return svg.group(svg.path(taper), joints, fill=colour)


def _leg() -> str:
    hip, knee, ankle, toes = (4, 11), (8.5, 31), (11, 51.4), (16.5, 52.3)
    return (
        _limb(hip, knee, (5.2, 3.9), DARK_TEAL)
        + _limb(knee, ankle, (3.9, 2.6), DARK_TEAL)
        + _limb(ankle, toes, (2.6, 1.7), DARK_TEAL)
    )


def _arm(lift: float, bar_height: float) -> str:
    """The upper arm swings out and up from the ribs; the forearm joins it to the bar."""
    reach_x, reach_y = svg.on_dial(16, 150 - 130 * lift)
    elbow = (SHOULDER[0] + reach_x, SHOULDER[1] + reach_y)
    upper_arm = _limb(SHOULDER, elbow, (4, 3.1), TEAL)
    forearm = _limb(elbow, (GRIP, bar_height), (3.1, 2.3), TEAL)
    return upper_arm + svg.circle(4.2, at=SHOULDER, fill=ORANGE) + forearm


def _half_barbell(height: float) -> str:
    return (
        svg.line(f"M0 {height:.3f} H44", STEEL, weight=2.4)
        + svg.circle(3.2, at=(GRIP, height), fill=TEAL)
        + svg.box(4.5, 22, at=(33, height), corner=1.5, fill=IRON)
        + svg.box(4, 15, at=(38, height), corner=1.5, fill=IRON)
    )
