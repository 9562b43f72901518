"""Line drawings as path outlines, each within about 24 points square around the origin."""


def _ring(radius: float, x: float = 0, y: float = 0) -> str:
    half = f"a{radius} {radius} 0 0 0"
    return f"M{x - radius:g} {y} {half} {2 * radius} 0 {half} {-2 * radius} 0Z"


def _frame(left: float, top: float, width: float, height: float, corner: float) -> str:
    across, down = width - 2 * corner, height - 2 * corner
    bend = f"a{corner} {corner} 0 0 1"
    return (
        f"M{left + corner:g} {top} h{across:g} {bend} {corner} {corner} "
        f"v{down:g} {bend} {-corner} {corner} h{-across:g} {bend} {-corner} {-corner} "
        f"v{-down:g} {bend} {corner} {-corner}Z"
    )


def _dots(*points: tuple[float, float]) -> str:
    return "".join(f"M{x} {y} h.01" for x, y in points)


PLUS = "M-9.5 0 H9.5 M0 -9.5 V9.5"
CROSS = "M-7.5 -7.5 7.5 7.5 M7.5 -7.5 -7.5 7.5"
TICK = "M-10 1 -3.5 7.5 10 -7"
SMALL_TICK = "M-7 .7 -2.4 5.3 7 -4.8"
CHEVRON = "M4.5 -10 -5 0 4.5 10"
BACK = "M10 0 H-10 M-2 -8 -10 0 -2 8"
QUESTION = "M-5.8 -5 a5.8 5.8 0 1 1 8.7 5 C1 1.2 0 2.3 0 4.6" + _dots((0, 9.7), (0, 10.1))
PERSON = _ring(4.8, 0, -6) + "M-9.5 10 C-9.5 5 -5.5 2.8 0 2.8 S9.5 5 9.5 10"
PENCIL = "M-9.5 9.5 -8 3 4 -9 a2.2 2.2 0 0 1 3 0 l2 2 a2.2 2.2 0 0 1 0 3 L-3 8Z M1.5 -6.5 6.5 -1.5"
BIN = (
    "M-9.5 -6.5 H9.5 M-3.5 -6.5 v-2.5 q0 -1.5 1.5 -1.5 h4 q1.5 0 1.5 1.5 v2.5"
    "M-7.3 -6.5 -6.3 8.5 q.1 2 2.1 2 h8.4 q2 0 2.1 -2 L7.3 -6.5 M-2.3 -1.5 V5.5 M2.3 -1.5 V5.5"
)
FLAG = "M-7.5 11 V-10 H9.5 L5.5 -4 9.5 2 H-7.5"
BARS = "M-10 9.5 H10 M-6.5 5 V-1 M0 5 V-10 M6.5 5 V-5.5"
NEW_EXERCISE = (
    _frame(-8.6, -0.5, 4.2, 12, 1.4) + _frame(4.4, -0.5, 4.2, 12, 1.4)
    + "M-4.4 5.5 H4.4 M-12 3.3 V7.7 M12 3.3 V7.7 M0 -13 v9 M-4.5 -8.5 h9"
)
SPARKLES = (
    "M-2.5 -7 Q-1.3 .8 6.5 2 Q-1.3 3.2 -2.5 11 Q-3.7 3.2 -11.5 2 Q-3.7 .8 -2.5 -7Z"
    "M7 -10.5 v7 M3.5 -7 h7"
)

_CALENDAR_PAGE = _frame(-10, -8.5, 20, 19, 2.5) + "M-10 -3 H10 M-5 -11 v4 M5 -11 v4"
CALENDAR = _CALENDAR_PAGE + _dots((-5, 1.7), (0, 1.7), (5, 1.7), (-5, 6), (0, 6))

STOPWATCH = _ring(9, 0, 1.8) + "M-3 -11 H3 M0 -11 v3.5 M0 2 V-3 M6.7 -4.9 8.6 -6.8"
CLOCK = _ring(10) + "M0 -5.5 V0 L4 2.7"
HISTORY = "M-9.3 3.7 A10 10 0 1 0 -8.7 -5 M-9.7 -10 -9 -4.5 -3.6 -5 M.3 -5 V.3 L4 2.7"
REFRESH = (
    "M-9.3 -2 A9.5 9.5 0 0 1 8.4 -4.5 M9.3 -9.5 8.7 -4 3.3 -4.5"
    "M9.3 2 A9.5 9.5 0 0 1 -8.4 4.5 M-9.3 9.5 -8.7 4 -3.3 4.5"
)
REPEAT = (
    "M-9.5 -.5 V-2 q0 -4 4 -4 H9.5 M5.5 -10 9.5 -6 5.5 -2"
    "M9.5 .5 V2 q0 4 -4 4 H-9.5 M-5.5 10 -9.5 6 -5.5 2"
)
COMPLETED = _ring(10) + "M-4.7 .5 -1.5 3.7 4.7 -3.2"
SKIP = "M-8 -8 3.5 0 -8 8Z M8 -8 V8"
TREND = "M-11 7 -3.7 -.8 1 3.8 10.5 -6.5 M4 -6.5 H10.5 V0"
FLAME = (
    "M0 -11 C1 -6 8 -3.5 8 3 A8 8 0 0 1 -8 3 C-8 .5 -7 -1.7 -5.3 -3.5"
    "C-5 -1.5 -4 -.3 -2.5 0 C-3.7 -4 -3 -8 0 -11Z"
)
DUMBBELL = (
    _frame(-9, -7, 4.6, 14, 1.5) + _frame(4.4, -7, 4.6, 14, 1.5)
    + "M-4.4 0 H4.4 M-12.3 -3 V3 M12.3 -3 V3"
)
KETTLEBELL = (
    "M-4.5 10.5 A8.5 8.5 0 1 1 4.5 10.5Z"
    "M-5.5 -3.3 -6.5 -7 Q-7.2 -10.5 -3.5 -10.5 H3.5 Q7.2 -10.5 6.5 -7 L5.5 -3.3"
)
TROPHY = (
    "M-6 -10 H6 V-3 A6 6 0 0 1 -6 -3Z M0 3 V10 M-5 10 H5"
    "M-6 -7.5 H-10.7 Q-11 -1.5 -5.7 -.8 M6 -7.5 H10.7 Q11 -1.5 5.7 -.8"
)
SCALES = _frame(-10, -10, 20, 20, 4) + "M-5.5 -3.7 Q0 -8 5.5 -3.7 M0 1 1.6 -2.5"
FIRST_PLACE = "M0 -11 9.5 -5.5 V5.5 L0 11 -9.5 5.5 V-5.5Z M-2.6 -2.5 .7 -4.8 V4.8"
FLEXED_ARM = (
    "M-10.5 7.5 C-10.5 1 -8.5 -6 -5.5 -10 L-.5 -10.5 Q1.8 -8.5 .3 -5.7 H-3.3 L-3.7 2"
    "C-1 -2.3 6.5 -3 10 1.5 Q12 5 9.5 7.7 C4.5 11.5 -5 11 -10.5 7.5Z"
)
