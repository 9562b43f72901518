"""Presses, push-ups and flies."""

from collections.abc import Iterator

from .. import furniture as room
from .. import stances as st
from .. import weights as held
from ..exercise import Exercise
from ..muscles import CHEST, LOWER_CHEST, UPPER_CHEST, right
from ..pose import Pose, aim, at, off, spread
from ..space import RIGHT, SIDES, X, Y, Z
from ..view import FROM_FEET, FRONT, NEAR_FRONT, RAISED, SIDE, View

FLAT_BENCH = room.bench(-92, 16)
INCLINE_BENCH = room.backrest(st.ON_INCLINE) + room.seat(st.ON_INCLINE)

LOCKED_OUT = off(2, 61.5, 30)
ABOVE_CHEST = off(3, 61.5, 10, joint=(0, 0, 1))
FLY_OPEN = off(3, 14, 76, joint=(0, -1, 0))
FLY_LOW = aim(-5, 8, out=(32, 26))
FLY_HIGH = off(59, 14, 7, joint=(0, -1, 1))
ELBOWS_OUT = (-1, 0.6, 0.6)


def exercises() -> Iterator[Exercise]:
    yield from _presses()
    yield from _push_ups()
    yield from _flies()


def _presses() -> Iterator[Exercise]:
    yield Exercise(
        "barbell-bench-press", CHEST, SIDE, [FLAT_BENCH, held.barbell()],
        st.ON_BENCH.but(arms=LOCKED_OUT),
        st.ON_BENCH.but(arms=off(12, 18, 36, joint=(0.4, -1, 0.8))),
    )
    yield Exercise(
        "dumbbell-bench-press", CHEST, RAISED, [FLAT_BENCH, held.dumbbells(Z)],
        st.ON_BENCH.but(arms=off(2, 62.5, 21)),
        st.ON_BENCH.but(arms=off(8, 20, 44, joint=(0.4, -1, 0.8))),
    )
    upright = st.SEATED.but(lean=-8)
    yield Exercise(
        "machine-chest-press", CHEST, View(22, 4),
        [
            room.weight_stack(-48, height=170), room.tube((-48, 166), (34, 166)),
            room.tube((34, 166, -31), (34, 166, 31)), room.backrest(upright), room.seat(upright),
            *(held.lever((34, 166, 31 * side), held.hand(side)) for side in SIDES), held.handles(),
        ],
        upright.but(arms=at(14, 94, 31, joint=(-1, -0.6, 0.7))),
        upright.but(arms=at(54, 94, 31)),
    )
    yield Exercise(
        "dumbbell-floor-press", CHEST, RAISED, [held.dumbbells(Z)],
        st.ON_BACK.but(arms=off(2, 62.5, 21)),
        st.ON_BACK.but(arms=aim(70, 180, out=(50, 0))),
    )
    yield Exercise(
        "incline-bench-press", UPPER_CHEST, SIDE, [INCLINE_BENCH, held.barbell()],
        st.ON_INCLINE.but(arms=LOCKED_OUT),
        st.ON_INCLINE.but(arms=off(13, 13, 38, joint=(0.1, -1, 0.6))),
    )
    yield Exercise(
        "incline-dumbbell-press", UPPER_CHEST, View(18, 30), [INCLINE_BENCH, held.dumbbells(Z)],
        st.ON_INCLINE.but(arms=off(8, 16, 44, joint=(0.2, -1, 0.6))),
        st.ON_INCLINE.but(arms=off(2, 62.5, 21)),
    )
    low = (-85, 18)
    yield Exercise(
        "incline-band-press", UPPER_CHEST, SIDE,
        [room.anchor(low), held.in_front(held.band(low, held.hand(RIGHT)))],
        st.STAGGERED.but(arms=off(15, -16, 27, joint=(-1, -1, 0.4))),
        st.STAGGERED.but(arms=aim(112)),
    )
    yield Exercise(
        "decline-bench-press", LOWER_CHEST, SIDE,
        [room.sit_up_bench(st.ON_DECLINE), held.roller((61, 50)), held.barbell()],
        st.ON_DECLINE.but(arms=LOCKED_OUT),
        st.ON_DECLINE.but(arms=off(13, 23, 36, joint=(0.5, -1, 0.8))),
    )
    on_bars = at(8, 109, 27)
    yield Exercise(
        "chest-dip", LOWER_CHEST, SIDE, [room.parallel_bars(104)],
        Pose((-6, 123), on_bars, aim(2, -70), lean=18),
        Pose((-4, 95), on_bars, aim(-2, -78), lean=36, nod=-15), cover=2,
    )
    yield Exercise(
        "dumbbell-pullover", LOWER_CHEST, SIDE, [room.bench(-84, 16), held.one_dumbbell(Y, -6)],
        st.ON_BENCH.but(arms=off(4, 60, 4, joint=(1, 0, 1))),
        st.ON_BENCH.but(arms=off(-58, 12, 4, joint=(0, 1, 1))), cover=2,
    )


def _push_ups() -> Iterator[Exercise]:
    hands = st.palm(124, 28, joint=ELBOWS_OUT)
    yield Exercise(
        "push-up", CHEST, SIDE, [],
        st.plank(st.PLANK_FEET, 66, hands), st.plank(st.PLANK_FEET, 23, hands),
    )
    hands = st.palm(75, 26, joint=ELBOWS_OUT)
    yield Exercise(
        "knee-push-up", CHEST, SIDE, [],
        st.from_knees(50.5, hands, shins=-115), st.from_knees(78, hands, shins=-115),
    )
    hands = at(86, 132, 26, tip=-90, joint=(-0.3, -1, 0.8))
    yield Exercise(
        "wall-push-up", CHEST, SIDE, [room.wall(90)],
        st.rigid(st.flat(0), 10.5, hands), st.rigid(st.flat(0), 24.5, hands),
    )
    feet, hands = st.toes(0, 85, y=room.SEAT_HEIGHT), st.palm(130, 28, joint=ELBOWS_OUT)
    yield Exercise(
        "decline-push-up", UPPER_CHEST, SIDE, [room.chair(14)],
        st.plank(feet, 66, hands), st.plank(feet, 27, hands).but(nod=-25),
    )
    feet, hands = st.toes(-17, 58), st.palm(107, 20, y=room.SEAT_HEIGHT, joint=(-1, 0, 0.5))
    yield Exercise(
        "incline-push-up", LOWER_CHEST, SIDE, [room.chair(104, facing=-1)],
        st.plank(feet, 102, hands), st.plank(feet, 72, hands),
    )


def _flies() -> Iterator[Exercise]:
    yield Exercise(
        "dumbbell-fly", CHEST, FROM_FEET, [FLAT_BENCH, held.dumbbells(X)],
        st.ON_BENCH.but(arms=ABOVE_CHEST), st.ON_BENCH.but(arms=FLY_OPEN), cover=2,
    )
    yield Exercise(
        "dumbbell-floor-fly", CHEST, View(-62, 14), [held.dumbbells(X)],
        st.ON_BACK.but(arms=ABOVE_CHEST), st.ON_BACK.but(arms=off(3, 8, 77, joint=(0, -1, 0))),
        cover=2,
    )
    yield Exercise(
        "incline-dumbbell-fly", UPPER_CHEST, View(68, 12), [INCLINE_BENCH, held.dumbbells(X)],
        st.ON_INCLINE.but(arms=ABOVE_CHEST), st.ON_INCLINE.but(arms=FLY_OPEN), cover=2,
    )
    yield Exercise(
        "pec-deck", CHEST, View(72, 6),
        [
            room.weight_stack(-36, height=156), room.tube((-36, 152), (0, 152)),
            room.backrest(st.SEATED), room.seat(st.SEATED), *held.swing_arms(0, 152),
        ],
        st.SEATED.but(arms=off(12, -6, 77, joint=(-1, -0.3, 0))),
        st.SEATED.but(arms=off(59, -6, 6, joint=(0, -0.3, 1))),
    )
    yield Exercise(
        "low-to-high-cable-fly", UPPER_CHEST, View(76), room.twin_cables(14),
        st.STANDING.but(arms=FLY_LOW), st.STANDING.but(arms=FLY_HIGH),
    )
    yield Exercise(
        "low-to-high-band-fly", UPPER_CHEST, NEAR_FRONT, [held.BAND_UNDERFOOT],
        st.STANDING.but(arms=FLY_LOW), st.STANDING.but(arms=FLY_HIGH),
    )
    yield Exercise(
        "cable-crossover", LOWER_CHEST, FRONT, room.twin_cables(178),
        st.STAGGERED.but(arms=aim(0, 20, out=(88, 108))),
        st.STAGGERED.but(arms=off(28, -53, 5, joint=(0, 0, 1))),
    )
    high = (0, 180, 112)
    yield Exercise(
        "high-to-low-band-fly", right(LOWER_CHEST), FRONT,
        [room.anchor(high), held.band(high, held.hand(RIGHT))],
        st.STANDING.but(arms=(spread(96, 108), st.ON_HIPS)),
        st.STANDING.but(arms=(off(26, -48, -10, joint=(0, -1, 1)), st.ON_HIPS)),
    )
