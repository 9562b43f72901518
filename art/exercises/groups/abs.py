"""Crunches, holds, leg raises and twists."""

from collections.abc import Iterator

from .. import furniture as room
from .. import stances as st
from .. import weights as held
from ..exercise import Exercise
from ..muscles import ABS, LOWER_ABS, OBLIQUES, UPPER_ABS
from ..pose import Pose, aim, at, off, on, spread
from ..space import RIGHT, X, Y
from ..view import FRONT, SIDE, View

ON_FOREARMS = aim(0, 90, out=(0, -10))
BEYOND_HEAD = aim(266, 268)
TABLE_TOP = aim(180, 90)
STRETCHED_OUT = st.ON_BACK.but(arms=BEYOND_HEAD, legs=aim(87))
# Flat on the floor, where they leave the belly in view.
ARMS_DOWN = aim(77, 90, out=(14, 8))


def exercises() -> Iterator[Exercise]:
    yield from _crunches()
    yield from _whole_trunk()
    yield from _leg_raises()
    yield from _obliques()


def _crunches() -> Iterator[Exercise]:
    lying = st.ON_BACK.but(arms=st.AT_EARS)
    yield Exercise("crunch", UPPER_ABS, SIDE, [], lying, lying.but(curl=44, nod=8), cover=2)
    crossed = st.ON_BACK.but(arms=st.CROSSED)
    yield Exercise("sit-up", UPPER_ABS, SIDE, [], crossed, crossed.but(lean=-40, curl=30), cover=2)
    legs_up = st.ON_BACK.but(arms=aim(176), legs=aim(178))
    yield Exercise(
        "toe-touch-crunch", UPPER_ABS, SIDE, [], legs_up, legs_up.but(curl=58, arms=aim(146)),
        cover=2,
    )
    high, kneeling = (88, 156), st.KNEELING.but(arms=on(10, 20, 13, joint=(1, -1, 0)))
    yield Exercise(
        "cable-crunch", UPPER_ABS, SIDE, [room.pulley(high), held.rope(high)],
        kneeling.but(lean=16), kneeling.but(lean=34, curl=66),
    )
    declined = st.ON_DECLINE.but(arms=st.CROSSED)
    yield Exercise(
        "decline-sit-up", UPPER_ABS, SIDE, [room.sit_up_bench(declined), held.roller((61, 50))],
        declined, declined.but(lean=-36, curl=32),
    )


def _whole_trunk() -> Iterator[Exercise]:
    plank = st.plank(st.PLANK_FEET, 34.5, ON_FOREARMS)
    yield Exercise(
        "plank", ABS, SIDE, [],
        plank.but(hip=(93, 12), legs=st.toes(10, 64), lean=76, curl=-24, nod=22), plank, cover=2,
    )
    plank = st.from_knees(72.5, ON_FOREARMS, shins=-112)
    yield Exercise(
        "knee-plank", ABS, SIDE, [],
        plank.but(hip=(43, 12), legs=aim(-83, -92, tip=165), lean=76, curl=-24, nod=22), plank,
        cover=2,
    )
    yield Exercise(
        "ab-wheel-rollout", ABS, SIDE, [held.ab_wheel],
        st.ALL_FOURS.but(arms=at(50, 11, 10), lean=56, curl=14),
        st.from_knees(62, at(140, 11, 10)).but(legs=aim(-62, -90, tip=165), lean=70),
    )
    yield Exercise(
        "v-up", ABS, SIDE, [],
        STRETCHED_OUT, STRETCHED_OUT.but(lean=-48, curl=22, arms=aim(116), legs=aim(142)), cover=2,
    )
    yield Exercise(
        "hollow-hold", ABS, SIDE, [],
        STRETCHED_OUT, STRETCHED_OUT.but(curl=28, nod=22, arms=aim(250), legs=aim(108)), cover=2,
    )
    climbing = Pose((80, 52), st.palm(126), (at(66, 28, 11, tip=105), st.PLANK_FEET), lean=74)
    yield Exercise("mountain-climber", ABS, SIDE, [], climbing, climbing.switched())


def _leg_raises() -> Iterator[Exercise]:
    bug = st.ON_BACK.but(arms=aim(180), legs=TABLE_TOP)
    reaching = bug.but(arms=(aim(260), aim(180)), legs=(TABLE_TOP, aim(97)))
    yield Exercise(
        "dead-bug", LOWER_ABS, SIDE, [], bug, reaching, bug, reaching.switched(), cover=2,
    )
    lying = st.ON_BACK.but(arms=ARMS_DOWN)
    yield Exercise(
        "reverse-crunch", LOWER_ABS, SIDE, [],
        lying.but(legs=TABLE_TOP),
        lying.but(hip=(-7, 31), lean=-140, curl=48, legs=aim(228, 128)), cover=2,
    )
    yield Exercise(
        "lying-leg-raise", LOWER_ABS, SIDE, [], lying.but(legs=aim(95)), lying.but(legs=aim(178)),
        cover=2,
    )
    bar, hanging = [room.high_bar(0, 218, 130)], Pose((0, 105.5), at(0, 218, 25), aim(2, -2))
    yield Exercise(
        "hanging-knee-raise", LOWER_ABS, View(48), bar,
        hanging.but(legs=aim(6, -22)),
        hanging.but(hip=(4, 107), lean=-20, curl=20, legs=aim(108, 0)), cover=2,
    )
    yield Exercise(
        "hanging-leg-raise", LOWER_ABS, View(38), bar,
        hanging, hanging.but(hip=(2, 107), lean=-22, curl=22, legs=aim(94)), cover=2,
    )
    propped = Pose((0, 12), st.palm(-44, 24, joint=(-1, 0, 0)), aim(102), lean=-46, nod=24)
    yield Exercise(
        "seated-knee-tuck", LOWER_ABS, SIDE, [], propped, propped.but(lean=-32, legs=aim(156, 66)),
        cover=2,
    )
    kicking = lying.but(curl=14, nod=22, arms=aim(68, 86, out=(14, 8)), legs=(aim(114), aim(96)))
    yield Exercise("flutter-kicks", LOWER_ABS, SIDE, [], kicking, kicking.switched())


def _obliques() -> Iterator[Exercise]:
    yield Exercise(
        "side-plank", OBLIQUES, FRONT, [],
        st.ON_SIDE,
        st.ON_SIDE.but(hip=(0, 35, -2), legs=(spread(70), spread(-76)), tilt=-70, bend=0), cover=2,
    )
    loaded = st.STANDING.but(arms=(spread(6), on(-7, 22, 7, joint=(0, 0, 1))))
    yield Exercise(
        "dumbbell-side-bend", OBLIQUES, View(80, 3), [held.dumbbells(X, [RIGHT])],
        loaded, loaded.but(bend=36), cover=2,
    )
    braced, level = Pose((-4, 88), aim(0), st.flat(0, 22), lean=4), (20, 124, -130)
    yield Exercise(
        "pallof-press", OBLIQUES, View(56, 24),
        [room.pulley(level), held.cable(level, held.grip), held.handles(sides=[RIGHT])],
        braced.but(arms=off(21, -9, 3, joint=(0, -1, 0.6))), braced.but(arms=off(59, -9, 3)),
    )
    turned = Pose((0, 12), on(36, -30, 5, joint=(0, -1, 1)), st.flat(62), lean=-32, curl=14)
    yield Exercise(
        "russian-twist", OBLIQUES, View(90, 24), [held.one_dumbbell(Y, 0)],
        turned.but(twist=76), turned.but(twist=-76),
    )
    pedalling = st.ON_BACK.but(arms=st.AT_EARS, legs=(aim(106), aim(204, 96)), curl=46, twist=-36)
    yield Exercise("bicycle-crunch", OBLIQUES, View(0, 10), [], pedalling, pedalling.switched())
    high, wide = (20, 186, 92), Pose((0, 89), aim(0), st.flat(0, 28, splay=20))
    yield Exercise(
        "cable-woodchop", OBLIQUES, FRONT, [room.pulley(high), held.cable(high, held.grip)],
        wide.but(twist=48, arms=(off(24, 24, 44), off(24, 24, -40))),
        wide.but(hip=(-6, 84, -6), lean=14, twist=-48, arms=(off(22, -44, -28), off(22, -44, 32))),
    )
