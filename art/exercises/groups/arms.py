"""Curls, triceps work and shoulder work."""

from collections.abc import Iterator

from .. import furniture as room
from .. import stances as st
from .. import weights as held
from ..exercise import Exercise
from ..muscles import BICEPS, DELTOIDS, TRICEPS, right
from ..pose import Pose, aim, at, off, on, spread
from ..space import LEFT, RIGHT, Vec, X, Y, Z
from ..view import FRONT, NEAR_BACK, SIDE, View

UNCURLED = aim(2, 14, out=(7, 10))
CURLED = aim(8, 138, out=(7, 10))
PUSHED_DOWN = aim(6, 14, out=(0, -5))
BEFORE_PUSHDOWN = aim(2, 112, out=(0, -5))
OVERHEAD = off(0, 62, 27, joint=(0, 0, 1))
AT_EAR_HEIGHT = spread(72, 178)
RAISED_SIDEWAYS = aim(0, 20, out=(88, 82))


def exercises() -> Iterator[Exercise]:
    yield from _biceps()
    yield from _triceps()
    yield from _presses()
    yield from _raises()
    yield from _rear_shoulders()


def _biceps() -> Iterator[Exercise]:
    curl = st.STANDING.but(arms=UNCURLED), st.STANDING.but(arms=CURLED)
    yield Exercise("barbell-curl", BICEPS, View(52, 4), [held.barbell(14, 130)], *curl, cover=2)
    yield Exercise(
        "dumbbell-curl", BICEPS, View(76, 3), [held.dumbbells(Z)],
        curl[0], st.STANDING.but(arms=aim(6, 160, out=(4, 30))), cover=2,
    )
    one_up = st.STANDING.but(arms=(aim(6, 125, out=(4, 4)), UNCURLED))
    yield Exercise(
        "hammer-curl", BICEPS, View(84, 4), [held.dumbbells()], one_up, one_up.switched(),
    )
    low = (84, 14)
    yield Exercise(
        "cable-curl", BICEPS, View(30),
        [room.pulley(low), held.cable(low, held.grip), held.handlebar(76)], *curl, cover=2,
    )
    yield Exercise("band-curl", BICEPS, View(46, 4), [held.BAND_UNDERFOOT], *curl, cover=2)
    braced = st.SEATED.but(lean=36, legs=st.flat(38, 32, splay=25, joint=(1, 0, 0.7)))
    on_knee = at(33, 60, 29, joint=(-0.3, 0, 1))
    yield Exercise(
        "concentration-curl", right(BICEPS), View(66, 6),
        [room.chair(18), held.dumbbells(X, [RIGHT])],
        braced.but(arms=(aim(8, out=(0, -8)), on_knee)),
        braced.but(arms=(aim(8, 140, out=(0, -48)), on_knee)),
    )
    across = st.STANDING.but(arms=(aim(14, 135, out=(0, -50)), st.HANGING))
    yield Exercise(
        "cross-body-curl", BICEPS, FRONT, [held.dumbbells(Vec(0.5, 0.7, 0.5))],
        across, across.switched(),
    )
    leaning = st.SEATED.but(lean=12)
    yield Exercise(
        "preacher-curl", BICEPS, SIDE,
        [room.seat(leaning), room.post(30, 72), room.pad((14, 87), (36, 68)), held.barbell(13)],
        leaning.but(arms=aim(50, 60)), leaning.but(arms=aim(50, 160)),
    )
    reclined = st.SEATED.but(lean=-32)
    yield Exercise(
        "incline-dumbbell-curl", BICEPS, View(44, 4),
        [room.backrest(reclined), room.seat(reclined), held.dumbbells(Z)],
        reclined.but(arms=st.HANGING), reclined.but(arms=aim(0, 125, out=(9, 9))),
    )
    yield Exercise(
        "high-cable-curl", BICEPS, FRONT, room.twin_cables(172),
        st.STANDING.but(arms=spread(92, 102)), st.STANDING.but(arms=spread(94, 212)), cover=2,
    )


def _triceps() -> Iterator[Exercise]:
    ready = st.STANDING.but(hip=(-5, 92), lean=10)
    pushdown = ready.but(arms=BEFORE_PUSHDOWN), ready.but(arms=PUSHED_DOWN)
    high = (60, 182)
    yield Exercise(
        "triceps-pushdown", TRICEPS, View(-28),
        [room.pulley(high), held.cable(high, held.grip), held.handlebar(70)], *pushdown,
    )
    yield Exercise(
        "band-pushdown", TRICEPS, SIDE,
        [room.anchor((60, 178)), held.band((60, 178), held.hand(RIGHT))], *pushdown,
    )
    bench = room.bench(-92, 16)
    yield Exercise(
        "close-grip-bench-press", TRICEPS, View(-25, 22), [bench, held.barbell(17, 170)],
        st.ON_BENCH.but(arms=off(3, 62.5, 17)), st.ON_BENCH.but(arms=off(22, 19, 17)),
    )
    yield Exercise(
        "skull-crusher", TRICEPS, SIDE, [bench, held.barbell(13)],
        st.ON_BENCH.but(arms=aim(188)), st.ON_BENCH.but(arms=aim(198, 282)), cover=2,
    )
    yield Exercise(
        "machine-dip", TRICEPS, SIDE,
        [
            room.weight_stack(-62, height=140), room.backrest(st.SEATED), room.seat(st.SEATED),
            held.lever((-58, 72, 28), held.hand(RIGHT)), held.handles(X),
        ],
        st.SEATED.but(lean=6, arms=at(12, 76, 28)), st.SEATED.but(lean=6, arms=at(6, 42, 28)),
    )
    yield Exercise(
        "overhead-extension", TRICEPS, View(-74, 3),
        [room.seat(st.SEATED), held.one_dumbbell(Y, -6)],
        st.SEATED.but(arms=aim(186, out=(0, -24))),
        st.SEATED.but(arms=aim(180, 296, out=(6, -34))), cover=2,
    )
    yield Exercise(
        "lying-triceps-extension", TRICEPS, SIDE, [held.dumbbells()],
        st.ON_BACK.but(arms=aim(182)), st.ON_BACK.but(arms=aim(188, 300)), cover=2,
    )
    hands = st.palm(120, 5, joint=(-1, 0.4, 0.25))
    yield Exercise(
        "diamond-push-up", TRICEPS, View(48, 14), [],
        st.plank(st.PLANK_FEET, 64, hands), st.plank(st.PLANK_FEET, 29, hands),
    )
    yield Exercise(
        "triceps-kickback", TRICEPS, SIDE, [held.dumbbells()],
        st.HINGED.but(arms=aim(-78, 4)), st.HINGED.but(arms=aim(-82, -84)), cover=2,
    )
    hands, feet = st.palm(-8, 21, y=room.SEAT_HEIGHT, joint=(-1, 0, 0)), st.flat(76)
    yield Exercise(
        "chair-dip", TRICEPS, SIDE, [room.chair(0)],
        Pose((13, 59), hands, feet, lean=-12, nod=10), Pose((14, 33), hands, feet, lean=-4),
        cover=2,
    )
    split, behind = st.STAGGERED.but(hip=(-2, 88), lean=32), (-62, 176)
    yield Exercise(
        "cable-french-press", TRICEPS, SIDE, [room.pulley(behind), held.rope(behind)],
        split.but(arms=aim(140, 262, out=(0, -15))), split.but(arms=aim(134, 130)),
    )
    heel = (-27, 2, 14)
    yield Exercise(
        "band-french-press", TRICEPS, SIDE, [held.band(heel, held.grip)],
        st.STAGGERED.but(arms=aim(176, 292, out=(0, -25))),
        st.STAGGERED.but(arms=aim(184, out=(-8, -18))),
    )


def _presses() -> Iterator[Exercise]:
    racked = st.STANDING.but(arms=st.BAR_IN_FRONT)
    pressed = st.STANDING.but(arms=OVERHEAD)
    yield Exercise(
        "overhead-press", DELTOIDS, View(66, 3), [held.barbell(17)],
        racked.but(arms=on(13, 4, 33, joint=(0.3, -1, 0.3))), pressed.but(arms=off(2, 61, 33)),
        cover=2,
    )
    yield Exercise(
        "push-press", DELTOIDS, View(46, 3), [held.barbell(17)],
        racked, racked.but(hip=(-6, 79)), pressed.but(hip=(2, 98), legs=st.toes(17, 22)), cover=2,
    )
    yield Exercise(
        "seated-shoulder-press", DELTOIDS, View(72, 4), [room.chair(24), held.dumbbells(Z)],
        st.SEATED.but(arms=AT_EAR_HEIGHT), st.SEATED.but(arms=OVERHEAD),
    )
    upright = st.SEATED.but(lean=-8)
    yield Exercise(
        "machine-shoulder-press", DELTOIDS, SIDE,
        [
            room.weight_stack(-72, height=155), room.backrest(upright), room.seat(upright),
            held.lever((-68, 140, -34), held.hand(LEFT)), held.handles(X),
        ],
        upright.but(arms=at(14, 112, 34, joint=(0.3, -1, 0.4))), upright.but(arms=at(8, 162, 30)),
    )
    yield Exercise(
        "band-overhead-press", DELTOIDS, FRONT, [held.BAND_UNDERFOOT],
        st.STANDING.but(arms=spread(40, 168)), st.STANDING.but(arms=spread(160, 166)),
    )
    yield Exercise(
        "arnold-press", DELTOIDS, View(80, 10), [],
        st.STANDING.but(arms=aim(38, 176, out=(-2, 2)), gear=(held.dumbbells(Z),)),
        st.STANDING.but(arms=spread(86, 178), gear=(held.dumbbells(Vec(1, 0, -0.9)),)),
        st.STANDING.but(arms=OVERHEAD, gear=(held.dumbbells(Z),)),
    )
    feet, hands = st.toes(0, 42), st.palm(104, 26, joint=(-1, 0.3, 0.5))
    yield Exercise(
        "pike-push-up", DELTOIDS, SIDE, [],
        Pose((36, 90), hands, feet, lean=132), Pose((58, 70), hands, feet, lean=130),
    )


def _raises() -> Iterator[Exercise]:
    yield Exercise(
        "front-raise", DELTOIDS, View(42, 3), [held.dumbbells(Z)],
        st.STANDING.but(arms=aim(16)), st.STANDING.but(arms=aim(88, 92)), cover=2,
    )
    lateral = st.STANDING.but(arms=spread(12, 9)), st.STANDING.but(arms=RAISED_SIDEWAYS)
    yield Exercise("lateral-raise", DELTOIDS, View(66, 4), [held.dumbbells(X)], *lateral, cover=2)
    yield Exercise("band-lateral-raise", DELTOIDS, FRONT, [held.BAND_UNDERFOOT], *lateral, cover=2)
    low = (22, 14, -66)
    yield Exercise(
        "cable-lateral-raise", right(DELTOIDS), FRONT,
        [room.pulley(low), held.cable(low, held.hand(RIGHT))],
        st.STANDING.but(arms=(aim(16, out=(-6, -16)), st.ON_HIPS)),
        st.STANDING.but(arms=(RAISED_SIDEWAYS, st.ON_HIPS)), cover=2,
    )
    yield Exercise(
        "upright-row", DELTOIDS, View(80), [held.barbell(14, 130)],
        st.STANDING.but(arms=aim(14)), st.STANDING.but(arms=off(18, -16, 19, joint=(0, 0.6, 1))),
        cover=2,
    )


def _rear_shoulders() -> Iterator[Exercise]:
    stance, level = st.STAGGERED.but(lean=-3), (112, 162)
    yield Exercise(
        "face-pull", DELTOIDS, View(-46, 6), [room.pulley(level), held.rope(level)],
        stance.but(arms=off(59, 14, 7)), stance.but(arms=off(14, 22, 25, joint=(-0.5, -0.1, 1))),
    )
    yield Exercise(
        "bent-over-reverse-fly", DELTOIDS, View(58, 8), [held.dumbbells(X)],
        st.HINGED.but(arms=aim(4, out=(2, -6))), st.HINGED.but(arms=spread(90, 76)), cover=2,
    )
    yield Exercise(
        "band-pull-apart", DELTOIDS, View(58, 10),
        [held.in_front(held.band(held.hand(RIGHT), held.hand(LEFT)))],
        st.STANDING.but(arms=aim(84, out=(3, 3))), st.STANDING.but(arms=aim(66, out=(74, 74))),
        cover=2,
    )
    yield Exercise(
        "reverse-pec-deck", DELTOIDS, NEAR_BACK,
        [
            room.weight_stack(72, height=156), room.tube((72, 152), (4, 152)), room.post(18, 80),
            room.pad((18, 66), (18, 112), 36), room.seat(st.SEATED), *held.swing_arms(4, 152),
        ],
        st.SEATED.but(arms=aim(90, out=(-6, -6))), st.SEATED.but(arms=aim(90, out=(80, 74))),
        cover=2,
    )
    yield Exercise(
        "prone-y-raise", DELTOIDS, View(28, 28), [],
        st.ON_FRONT.but(arms=aim(81, 82, out=(36, 36))),
        st.ON_FRONT.but(
            arms=aim(92, out=(36, 36)), gear=(room.arrow((111, 1, 58), length=18),),
        ),
        cover=2,
    )
