"""Pull-downs, rows, deadlifts and back raises."""

from collections.abc import Iterator

from .. import furniture as room
from .. import stances as st
from .. import weights as held
from ..colours import IRON
from ..exercise import Exercise
from ..muscles import LATS, LOWER_BACK, MID_BACK, TRAPS
from ..pose import Pose, aim, at, off, on, spread
from ..skeleton import Body
from ..solids import Solid
from ..space import RIGHT, SIDES, Frame, Vec, X, Y
from ..view import SIDE, View

ROWED = aim(-72, 8, out=(14, 0))
WIDE_PULL = (0, -1, 0.7)


def exercises() -> Iterator[Exercise]:
    yield from _pull_downs()
    yield from _pull_ups()
    yield from _rows()
    yield from _deadlifts()
    yield from _raises()


def _pull_downs() -> Iterator[Exercise]:
    top = (12, 186)
    station = room.weight_stack(66, height=190) + room.tube((66, 187), top) + room.disc(top, 5)
    station += room.seat(st.SEATED) + room.tube((66, 69), (32, 69))
    yield Exercise(
        "lat-pulldown", LATS, View(-62, 3),
        [station, room.thigh_pads(32, 69), held.cable(top, held.grip), held.handlebar(116)],
        st.SEATED.but(arms=off(10, 57, 42, joint=WIDE_PULL)),
        st.SEATED.but(lean=-8, arms=off(16, 2, 42, joint=WIDE_PULL)),
    )
    yield Exercise(
        "close-grip-pulldown", LATS, SIDE,
        [station, held.roller((32, 69)), held.cable(top, held.grip), held.handles(X)],
        st.SEATED.but(arms=off(14, 59, 6)), st.SEATED.but(lean=-16, arms=off(21, -2, 6)),
    )
    high = (84, 168)
    yield Exercise(
        "band-pulldown", LATS, View(-22, 3),
        [room.anchor(high), *(held.band(high, held.hand(side)) for side in SIDES)],
        st.KNEELING.but(lean=6, arms=aim(138)),
        st.KNEELING.but(arms=aim(2, 140, out=(24, 4))),
    )
    high, leaning = (104, 184), st.STANDING.but(hip=(-14, 89), lean=28, nod=-12)
    yield Exercise(
        "straight-arm-pulldown", LATS, View(-22),
        [room.pulley(high), held.cable(high, held.grip), held.handlebar(76)],
        leaning.but(arms=aim(120)), leaning.but(arms=aim(6)),
    )
    yield Exercise(
        "floor-pullover", LATS, SIDE, [held.one_dumbbell(Y, -6)],
        st.ON_BACK.but(arms=off(4, 60, 4, joint=(1, 0, 1))),
        st.ON_BACK.but(arms=off(-58, 14, 4, joint=(0, 1, 1))), cover=2,
    )
    standing = st.STANDING.but(arms=spread(8))
    yield Exercise(
        "dumbbell-shrug", TRAPS, View(-74, 3), [held.dumbbells(X)],
        standing,
        standing.but(shrug=8, gear=tuple(room.arrow((0, 142, 42 * side)) for side in SIDES)),
        cover=2,
    )


def _pull_ups() -> Iterator[Exercise]:
    wide, crossed = at(6, 200, 42, joint=WIDE_PULL), aim(4, -72, out=(2, -6))
    yield Exercise(
        "pull-up", LATS, View(-72), [room.high_bar(6, 200, 140)],
        Pose((2, 92), wide, crossed), Pose((-8, 140), wide, crossed),
    )
    narrow = at(0, 200, 19)
    yield Exercise(
        "chin-up", LATS, View(-40), [room.high_bar(0, 200, 130)],
        Pose((-3, 87.5), narrow, crossed), Pose((-10, 141), narrow, crossed, lean=-8),
    )

    def knee_pad(body: Body) -> list[Solid]:
        level = body.legs[RIGHT].joint.y - 10
        return room.tube((0, level), (56, level)) + room.pad((-36, level), (10, level), 42)

    handles = at(14, 196, 32, joint=(0.3, -1, 0.6))
    yield Exercise(
        "assisted-pull-up", LATS, View(-26),
        [
            room.weight_stack(58, height=202), room.tube((58, 196), (14, 196)), knee_pad,
            room.tube((14, 196, -42), (14, 196, 42), colour=IRON),
        ],
        Pose((2, 86), handles, st.KNEES_DOWN), Pose((-2, 136), handles, st.KNEES_DOWN),
    )


def _rows() -> Iterator[Exercise]:
    yield Exercise(
        "barbell-row", MID_BACK, SIDE, [held.barbell()],
        st.HINGED, st.HINGED.but(arms=off(-14, -24, 26, joint=(-1, 1, 0.4))),
    )
    yield Exercise(
        "bent-over-dumbbell-row", MID_BACK, View(-22, 6), [held.dumbbells(X)],
        st.HINGED, st.HINGED.but(arms=ROWED),
    )
    support = st.palm(38, 19, y=room.SEAT_HEIGHT)
    braced = st.HINGED.but(legs=(st.flat(-42, 16), st.flat(-2)), hip=(-20, 87), lean=68)
    yield Exercise(
        "one-arm-dumbbell-row", MID_BACK, SIDE, [room.bench(26, 96), held.dumbbells(X, [RIGHT])],
        braced.but(arms=(aim(-3), support)), braced.but(arms=(aim(-82, -4), support)),
    )
    low, seated = (110, 62), Pose((0, 42), aim(0), at(80, 30, 12, tip=-68))
    yield Exercise(
        "seated-cable-row", MID_BACK, SIDE,
        [
            room.pulley(low), room.bench(-26, 44, 31), room.tube((88, 20), (112, 3)),
            room.pad((86, 16), (99, 50)), held.cable(low, held.grip), held.handles(),
        ],
        seated.but(lean=12, arms=aim(68, out=(-12, -12))),
        seated.but(lean=-6, arms=at(16, 62, 8, joint=(-1, -0.3, 0.4))),
    )
    upright = st.SEATED.but(lean=8, legs=st.flat(30, 20))
    yield Exercise(
        "machine-row", MID_BACK, SIDE,
        [
            room.weight_stack(92, height=150), room.seat(upright), room.tube((92, 86), (22, 86)),
            room.pad((19, 70), (24, 106)), room.tube((92, 3), (52, 3)),
            held.lever((52, 3, 30), held.hand(RIGHT)), held.handles(),
        ],
        upright.but(arms=at(67, 90, 26)), upright.but(arms=at(16, 83, 28)),
    )
    straddling = st.HINGED.but(hip=(-24, 80), lean=58, legs=st.flat(0, 22))
    yield Exercise(
        "t-bar-row", MID_BACK, SIDE, [room.block(-112, -96, 8), held.hinged_bar((-104, 6))],
        straddling.but(arms=at(20, 46, 6)), straddling.but(arms=at(10, 72, 6, joint=(-1, 1, 0.5))),
    )
    sitting = Pose((0, 12), aim(0), at(84.6, 7, 10, tip=-80))
    yield Exercise(
        "seated-band-row", MID_BACK, SIDE,
        [held.band(held.hand(side), held.sole(side)) for side in SIDES],
        sitting.but(lean=6, arms=aim(66)), sitting.but(lean=-4, arms=aim(-42, 78, out=(8, 0))),
    )
    prone = Pose((0, 76), aim(0), st.toes(-50, 50, 16), lean=54)
    chest_pad = Frame(Vec(0, 76)).turned(54).moved(15, 20)
    yield Exercise(
        "chest-supported-row", MID_BACK, SIDE,
        [room.post(22, 72), room.slab(chest_pad, 76), held.dumbbells(X)],
        prone, prone.but(arms=aim(-74, 2, out=(14, 0))),
    )
    heels, on_bar = at(0, 7, 10, tip=-60), at(-108, 96, 30, joint=(0.4, -1, 0.6))
    yield Exercise(
        "inverted-row", MID_BACK, View(-20, 6), [room.high_bar(-108, 96, 130)],
        st.rigid(heels, -76.4, on_bar), st.rigid(heels, -58, on_bar),
    )
    planted = at(121, 8, 19)
    rowing = st.plank(st.toes(0, 78, 20), 70, (aim(-104, -4, out=(10, 0)), planted))
    yield Exercise(
        "renegade-row", MID_BACK, View(0, 8), [held.dumbbells(X)], rowing, rowing.switched(),
    )


def _deadlifts() -> Iterator[Exercise]:
    tall = st.STANDING.but(arms=st.BAR_AT_THIGHS)
    yield Exercise(
        "deadlift", LOWER_BACK, SIDE, [held.barbell(22)],
        Pose((-28, 68), at(10, 22, 24), st.flat(0), lean=71, nod=-26),
        Pose((-25, 83), at(11, 53, 24), st.flat(0), lean=50, nod=-18),
        tall,
    )
    sumo = st.flat(0, 42, splay=45, joint=(0.7, 0, 1))
    yield Exercise(
        "sumo-deadlift", LOWER_BACK, View(-58, 8), [held.barbell(22, 180)],
        Pose((-26, 50), at(9, 22, 16), sumo, lean=46, nod=-22), Pose((0, 86), aim(13), sumo),
    )
    feet = st.flat(0, 22)
    yield Exercise(
        "kettlebell-deadlift", LOWER_BACK, View(44, 8), [held.kettlebell],
        Pose((-30, 68), at(19, 31.5, 4), feet, lean=61, nod=-20),
        Pose((0, 91.9), aim(16, out=(-14, -14)), feet),
    )
    yield Exercise(
        "dumbbell-deadlift", LOWER_BACK, View(-50, 6), [held.dumbbells(X)],
        st.STANDING, Pose((-30, 62), aim(-3, out=(8, 8)), st.flat(0, 12), lean=54, nod=-22),
        cover=2,
    )


def _raises() -> Iterator[Exercise]:
    straight = st.rigid(at(0, 26, 10, tip=45), 45, st.CROSSED)
    yield Exercise(
        "back-extension", LOWER_BACK, SIDE,
        [
            room.tube((-14, 3), (70, 3)), room.tube((0, 3), (58, 62), (58, 3)),
            room.pad((-14, 24), (14, 4)), room.pad((48, 56), (66, 74)), held.roller((2, 44)),
        ],
        straight.but(lean=122, curl=14), straight,
    )
    bowed = st.HINGED.but(hip=(-28, 86), lean=78)
    yield Exercise(
        "good-morning", LOWER_BACK, SIDE, [held.barbell(15)],
        st.STANDING.but(arms=st.BAR_ON_BACK), bowed.but(arms=st.BAR_ON_BACK), cover=2,
    )
    holding = on(12, -2, 17, joint=(0.3, -1, 0.2))
    loop = held.band(held.sole(RIGHT), held.hand(RIGHT), lambda body: body.chest.point(-7, 8, 22))
    yield Exercise(
        "band-good-morning", LOWER_BACK, SIDE, [held.in_front(loop)],
        st.STANDING.but(arms=holding), bowed.but(arms=holding, lean=68), cover=2,
    )
    reaching = st.ALL_FOURS.but(arms=(aim(94), st.ALL_FOURS.arms), legs=(st.KNEES_DOWN, aim(-90)))
    yield Exercise(
        "bird-dog", LOWER_BACK, SIDE, [], st.ALL_FOURS, reaching, st.ALL_FOURS, reaching.switched(),
        cover=2,
    )
    yield Exercise(
        "superman", LOWER_BACK, View(0, 18), [],
        st.ON_FRONT,
        st.ON_FRONT.but(curl=-26, nod=14, arms=aim(110, out=(12, 12)), legs=aim(-103, tip=175)),
        cover=2,
    )
