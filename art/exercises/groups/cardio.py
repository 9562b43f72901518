"""Running, riding, rowing and the rest of the endurance work."""

from collections.abc import Iterator

from .. import furniture as room
from .. import stances as st
from .. import weights as held
from ..colours import IRON, STEEL
from ..exercise import Exercise, Gear
from ..muscles import CALVES, DELTOIDS, GLUTES, LATS, MID_BACK, QUADS
from ..pose import Pose, Reach, aim, at, spread
from ..skeleton import Body
from ..solids import Layer, Solid, egg
from ..space import SIDES, Vec, X, heading
from ..view import FRONT, SIDE, View

LEGS = QUADS + CALVES
WALKING_ARMS = (aim(-24, -6), aim(20, 52))
CRANK = Vec(0, 30)


def exercises() -> Iterator[Exercise]:
    yield from _on_foot()
    yield from _riding()
    yield from _machines()
    yield from _whole_body()


def _on_foot() -> Iterator[Exercise]:
    flying = Pose((0, 96), (aim(-52, 30), aim(36, 132)), (aim(52, -8), aim(-28, -58)), lean=9)
    landing = Pose((0, 88), (aim(-14, 76), aim(4, 98)), (st.flat(2), aim(8, -92)), lean=9)
    yield Exercise(
        "running", LEGS, SIDE, [], flying, landing, flying.switched(), landing.switched(),
    )
    stride = Pose((0, 88.5), WALKING_ARMS, (at(28, 8.5, 10, tip=-16), st.toes(-22, 34)), lean=2)
    yield Exercise("walking", LEGS, SIDE, [], stride, stride.switched())
    uphill = Pose((0, 104), WALKING_ARMS, (at(26, 28, 10, tip=-6), st.toes(-22, 28, y=15)), lean=8)
    treadmill = (
        room.tube((62, 3), (62, 20), (76, 122), (30, 112))
        + room.tube((-72, 5), (70, 19.5), radius=5, colour=IRON)
        + room.pad((70, 118), (86, 140))
    )
    yield Exercise(
        "incline-treadmill-walk", GLUTES + CALVES, SIDE, [treadmill], uphill, uphill.switched(),
    )
    stairs = [room.block(-14 + 30 * step, 106, 17 * (step + 1)) for step in range(4)]
    yield Exercise(
        "stair-climbing", GLUTES + QUADS, SIDE, stairs,
        Pose((-22, 91), WALKING_ARMS, (st.flat(-6, y=17), st.flat(-36)), lean=10),
        Pose((5, 108), WALKING_ARMS[::-1], (st.flat(-6, y=17), st.flat(24, y=34)), lean=10),
    )


def _riding() -> Iterator[Exercise]:
    rear, front, saddle, stem = (-44, 34), (62, 34), (-21, 92), (42, 88)
    bicycle = (
        room.wheel(rear, 32) + room.wheel(front, 32)
        + room.tube(rear, CRANK, saddle, rear) + room.tube(saddle, stem, CRANK)
        + room.tube(front, (39, 98), (52, 100)) + room.pad((-35, 93), (-10, 93))
    )
    riding = Pose((-23, 106), at(52, 101, 21), aim(0), lean=42, curl=14, nod=-34)
    yield Exercise(
        "cycling", QUADS, SIDE, [bicycle, _cranks, _helmet],
        riding.but(legs=_pedals(100)), riding.but(legs=_pedals(10)),
    )
    trainer = (
        room.tube((-46, 3), (66, 3)) + room.disc((42, 30), 23, IRON) + room.disc((42, 30), 17)
        + room.tube((8, 3), saddle) + room.tube(CRANK, (42, 30))
        + room.tube((50, 3), (34, 108), (46, 116)) + room.pad((-35, 93), (-10, 93))
        + room.pad((46, 116), (56, 132))
    )
    sitting = Pose((-23, 106), at(36, 112, 21), aim(0), lean=18, nod=-8)
    yield Exercise(
        "stationary-bike", QUADS, SIDE, [trainer, _cranks],
        sitting.but(legs=_pedals(100)), sitting.but(legs=_pedals(10)),
    )


def _pedals(turn: float) -> tuple[Reach, Reach]:
    """The feet when the right crank is at a heading."""
    ankles = (CRANK + heading(turn) * (16 * side) + (-9, 11) for side in SIDES)
    return tuple(at(ankle.x, ankle.y, 12, tip=12) for ankle in ankles)


def _cranks(body: Body) -> list[Solid]:
    pedals = (body.legs[side].end - (-9, 11) for side in SIDES)
    return room.disc(CRANK, 9) + room.tube(*pedals, radius=1.8, colour=IRON)


def _helmet(body: Body) -> list[Solid]:
    shell = [egg(body.head.turned(-12).moved(-1, 7), 14, 7.5, 11)]
    return [Solid([shell], STEEL, Layer.BEFORE)]


def _machines() -> Iterator[Exercise]:
    fan, feet = (118, 44), at(62, 28, 11, tip=-48)
    rower = (
        room.tube((-44, 3), (-44, 24), (90, 24), fan, (126, 3)) + room.pad((60, 12), (86, 40))
        + room.disc(fan, 22, IRON) + room.disc(fan, 16)
    )

    def sliding_seat(body: Body) -> list[Solid]:
        x = body.pelvis.origin.x
        return room.pad((x - 15, 29), (x + 15, 29))

    yield Exercise(
        "rowing-machine", QUADS + MID_BACK, SIDE,
        [rower, sliding_seat, held.cable((116, 64), held.grip), held.handlebar(52)],
        Pose((22, 43), aim(66, out=(6, 6)), feet, lean=22, nod=-14),
        Pose((-16, 43), aim(66), feet, lean=4),
        Pose((-21, 43), at(-14, 70, 22), feet, lean=-22, nod=14),
    )
    striding = Pose(
        (0, 108), (at(24, 132, 26), at(56, 132, 26)), (st.flat(22, y=26), st.flat(-26, y=20)), 5,
    )
    frame = room.tube((-78, 3), (66, 3)) + room.tube((56, 3), (44, 100), (62, 140))
    frame += room.disc((-62, 26), 21, IRON) + room.disc((-62, 26), 15)
    yield Exercise(
        "elliptical-trainer", GLUTES + QUADS, SIDE,
        [frame, room.pad((58, 138), (68, 156)), *map(_linkage, SIDES), held.handles()],
        striding, striding.switched(),
    )


def _linkage(side: int) -> Gear:
    """From the flywheel under a foot to the bottom of the lever that ends in the hand."""

    def solids(body: Body) -> list[Solid]:
        pivot, foot = Vec(42, 96), body.legs[side].tip
        pedal = foot.point(7, -11)._replace(z=0)
        crank = Vec(-62, 26) + X * (pedal.x * 0.4)
        bars = room.tube(crank, pedal, pedal + (36, 6), pivot, body.arms[side].end, radius=2)
        return bars + room.pad(pedal - X * 17, pedal + X * 17)

    return solids


def _whole_body() -> Iterator[Exercise]:
    kick = (aim(-80, -92, tip=165), aim(-94, -102, tip=175))
    swimming = Pose((0, 76), aim(90), kick, lean=87, nod=-6)
    yield Exercise(
        "swimming", LATS + DELTOIDS, SIDE, [],
        swimming.but(arms=(aim(205, 66), aim(48, 4))),
        swimming.but(arms=(aim(28, -24), aim(92)), legs=kick[::-1], twist=25),
        water_level=82,
    )
    turning = aim(-4, 62, out=(14, 42))
    yield Exercise(
        "jump-rope", CALVES, View(58, 3), [],
        Pose((2, 93), turning, st.toes(17, 16, 8), gear=(held.skipping_rope(196, 96),)),
        Pose((2, 108), turning, aim(9, -12, tip=38), gear=(held.skipping_rope(-6, 108),)),
    )
    yield Exercise(
        "jumping-jacks", DELTOIDS + QUADS, FRONT, [],
        st.STANDING.but(legs=st.flat(0, 8)),
        Pose((0, 86), spread(138, 156), st.flat(0, 42, splay=25)), cover=2,
    )
    hands = st.palm(126, 24)
    crouch = Pose((80, 30), hands, st.toes(102, 45, 14), lean=40, curl=20, nod=-35)
    yield Exercise(
        "burpees", QUADS, SIDE, [],
        crouch, st.plank(st.PLANK_FEET, 66, hands), crouch,
        Pose(
            (90, 110), aim(150, 160), aim(2, -4, tip=50), gear=(room.arrow((62, 2), length=24),),
        ),
    )
