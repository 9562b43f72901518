"""Squats, lunges, leg machines, hip work and calf raises."""

from collections.abc import Iterator
from dataclasses import replace

from .. import furniture as room
from .. import stances as st
from .. import weights as held
from ..colours import PAD, PAPER
from ..exercise import Exercise, Gear
from ..muscles import CALVES, GLUTES, HAMSTRINGS, OUTER_HIPS, QUADS, right
from ..pose import Pose, aim, at, off, on, spread
from ..skeleton import Body
from ..solids import Layer, Solid, cylinder
from ..space import RIGHT, Vec, X, Y, Z, heading
from ..view import FRONT, SIDE, View

AT_CHEST = on(22, -7, 4, joint=(0, -1, 0.5))
ON_SEAT_HANDLES = on(6, -56, 27)
ON_SHOULDER_PADS = on(22, 2, 22, joint=(0, -1, 0.2))


def exercises() -> Iterator[Exercise]:
    yield from _squats()
    yield from _lunges()
    yield from _machines()
    yield from _hip_extensions()
    yield from _kicks_and_steps()
    yield from _calves()


def _squats() -> Iterator[Exercise]:
    yield Exercise(
        "back-squat", QUADS, SIDE, [held.barbell()],
        st.STANDING.but(arms=st.BAR_ON_BACK, lean=4), st.SQUATTING.but(arms=st.BAR_ON_BACK),
        cover=2,
    )
    rack, upright = aim(82, 248, out=(-6, 46)), st.SQUATTING.but(hip=(-20, 42), lean=20)
    yield Exercise(
        "front-squat", QUADS, View(40, 5), [held.barbell()],
        st.STANDING.but(arms=rack), upright.but(arms=aim(72, 236, out=(-6, 46)), nod=-12), cover=2,
    )
    wide = st.flat(0, 20, splay=18, joint=(1, 0, 0.4))
    yield Exercise(
        "goblet-squat", QUADS, View(52, 4), [held.one_dumbbell(Y, -5)],
        Pose((0, 92), AT_CHEST, wide), upright.but(arms=AT_CHEST, legs=wide, lean=26), cover=2,
    )
    yield Exercise(
        "bodyweight-squat", QUADS, SIDE, [], st.STANDING, st.SQUATTING.but(arms=aim(90)), cover=2,
    )
    yield Exercise(
        "chair-squat", QUADS, SIDE, [room.chair(-20)],
        st.STANDING.but(arms=st.CROSSED), st.SQUATTING.but(hip=(-32, 54), arms=st.CROSSED), cover=2,
    )
    yield Exercise(
        "jump-squat", QUADS, SIDE, [],
        st.SQUATTING.but(hip=(-26, 54), lean=42, arms=aim(-42, -30)),
        Pose((0, 124), aim(60, 140), aim(2, -4, tip=55), gear=(room.arrow((-28, 12)),)), cover=2,
    )
    yield Exercise(
        "pistol-squat", right(QUADS), SIDE, [],
        st.STANDING.but(arms=aim(88), legs=(st.flat(0), aim(38))),
        Pose((-20, 29), aim(88), (st.flat(0), aim(88)), lean=30, curl=16, nod=-28), cover=2,
    )
    yield Exercise(
        "wall-sit", QUADS, SIDE, [room.wall(-55)],
        Pose((-43, 81), st.HANGING, st.flat(0)), Pose((-43, 50), st.CROSSED, st.flat(0)), cover=2,
    )
    sumo, between = st.flat(0, 40, splay=50, joint=(0.6, 0, 1)), off(17, -58, 4)
    yield Exercise(
        "sumo-squat", OUTER_HIPS + QUADS, FRONT, [held.one_dumbbell(Y, -9)],
        Pose((0, 86.5), between, sumo), Pose((-12, 52), between, sumo, lean=14), cover=2,
    )


def _lunges() -> Iterator[Exercise]:
    yield Exercise(
        "dumbbell-lunge", right(QUADS), SIDE, [held.dumbbells()],
        st.STANDING,
        Pose(
            (42, 51), aim(-6, -4), (st.flat(82), st.toes(2, 72)),
            gear=(room.arrow((98, 14), X, 26),),
        ),
        cover=2,
    )
    yield Exercise(
        "reverse-lunge", right(QUADS), SIDE, [],
        st.STANDING.but(arms=st.ON_HIPS),
        Pose(
            (-38, 52), st.ON_HIPS, (st.flat(0), st.toes(-80, 72)), lean=8,
            gear=(room.arrow((-100, 14), X * -1, 26),),
        ),
        cover=2,
    )
    stepped = (st.flat(0, 92, splay=30, joint=(1, 0, 0.7)), st.flat(0, 12))
    yield Exercise(
        "side-lunge", right(QUADS), FRONT, [],
        st.STANDING.but(arms=AT_CHEST), Pose((-16, 60, 63), AT_CHEST, stepped, lean=26, nod=-20),
        cover=2,
    )
    split = (st.flat(0), at(-78, room.SEAT_HEIGHT + 4.5, 10, tip=165))
    yield Exercise(
        "bulgarian-split-squat", right(QUADS), SIDE, [room.bench(-122, -70), held.dumbbells()],
        Pose((-20, 89), aim(0), split, lean=8), Pose((-34, 54), aim(-4), split, lean=12), cover=2,
    )
    on_box = st.flat(34, y=40)
    yield Exercise(
        "step-up", right(GLUTES + QUADS), SIDE, [room.block(20, 66, 40), held.dumbbells()],
        Pose((-2, 92), aim(0), (on_box, st.flat(-10)), lean=12),
        Pose((33, 132.8), aim(8), (on_box, aim(-10, -32))),
    )


def _machines() -> Iterator[Exercise]:
    lying = Pose((0, 42), ON_SEAT_HANDLES, aim(0), lean=-56, nod=20)
    pressed = (Vec(0, 42) + heading(128) * reach for reach in (83.5, 60))
    yield Exercise(
        "leg-press", QUADS, SIDE,
        [
            room.tube((10, 3), (118, 88), (118, 3), (-40, 3)), room.backrest(lying),
            room.pad((-6, 27), (20, 37)), room.tube((6, 28), (6, 3)), _sled,
        ],
        *(lying.but(legs=at(ankle.x, ankle.y, 14, tip=-128)) for ankle in pressed),
    )
    standing = Pose((0, 92), ON_SHOULDER_PADS, at(48, 24, 14, tip=-20), lean=-30)
    yield Exercise(
        "hack-squat", QUADS, SIDE,
        [
            room.tube((26, 3), (-64, 159), (-64, 3), (74, 3), (74, 18)),
            room.pad((34, 7), (78, 23)), _back_pad, _shoulder_pads,
        ],
        standing, standing.but(hip=(18, 61)),
    )
    seated = Pose((0, 66), ON_SEAT_HANDLES, aim(90, -4), lean=-12)
    chair = room.weight_stack(-50, height=140) + room.backrest(seated) + room.seat(seated)
    chair += room.pad((10, 52), (38, 52))
    yield Exercise(
        "leg-extension", QUADS, SIDE, [chair, *_shin_roller(11, (43, 62))],
        seated, seated.but(legs=aim(90, 86)), cover=2,
    )
    reclined = seated.but(lean=-26, nod=14)
    chair = room.weight_stack(-74, height=140) + room.backrest(reclined) + room.seat(reclined)
    thigh_pad = room.tube((40, 75), (43, 62)) + _before(room.pad((16, 77), (42, 77), 42))
    yield Exercise(
        "seated-leg-curl", HAMSTRINGS, View(24, 8),
        [chair, thigh_pad, *map(_behind, _shin_roller(-11, (43, 62)))],
        reclined.but(legs=aim(90, 88)), reclined.but(legs=aim(90, -36)), cover=2,
    )
    prone = Pose((0, 72), off(26, -30, 22), aim(-82, -86), lean=97, nod=-18)
    yield Exercise(
        "lying-leg-curl", HAMSTRINGS, SIDE,
        [
            room.post(-26, 52), room.post(48, 50), room.pad((-42, 54), (2, 58)),
            room.pad((-2, 58), (64, 50)), room.tube((48, 36), (76, 36)),
            *_shin_roller(-11, (-43, 62)),
        ],
        prone, prone.but(legs=aim(-82, -192)), cover=2,
    )


def _sled(body: Body) -> list[Solid]:
    foot = body.legs[RIGHT].tip
    platform, load = foot.point(6, -11.5), foot.point(-12, -32)
    across = foot.forward * 28
    return (
        room.weight_plate(load)
        + room.tube(platform, load, foot.point(-37, -32))
        + room.pad((platform - across)._replace(z=0), (platform + across)._replace(z=0))
    )


def _back_pad(body: Body) -> list[Solid]:
    return room.slab(body.pelvis.moved(-15, 34), 88)


def _shoulder_pads(body: Body) -> list[Solid]:
    rear, front = body.chest.point(-10, 10), body.chest.point(9, 10)
    handle = room.tube(front, body.chest.point(22, 10), body.chest.point(22, -6), radius=2)
    return handle + room.tube(rear, front, radius=4, colour=PAD, layer=Layer.BEFORE)


def _shin_roller(ahead: float, pivot: tuple) -> list[Gear]:
    """In front of the lower shins or behind them, on an arm that turns beside the knee."""

    def spot(body: Body) -> Vec:
        return body.legs[RIGHT].lower.frame(0.82).point(ahead, 0)._replace(z=0)

    return [lambda body: room.tube(pivot, spot(body)), held.roller(spot)]


def _bar_pad(body: Body) -> list[Solid]:
    """A foam sleeve round the middle of the bar, over the near thigh and under the near hand."""
    sleeve, place = [cylinder(body.grip(), Z, 7.5, 36)], body.grip() + Z * 14
    edge = Solid(sleeve, PAPER, Layer.AMONG, place, rim=True)
    return [edge, Solid(sleeve, PAD, Layer.AMONG, place)]


def _before(solids: list[Solid]) -> list[Solid]:
    """For a pad that lies on the body."""
    return [replace(solid, layer=Layer.BEFORE) for solid in solids]


def _behind(gear: Gear) -> Gear:
    """For a roller behind the legs, which a camera in front of them sees past them."""
    return lambda body: [replace(solid, layer=Layer.BEHIND) for solid in gear(body)]


def _hip_extensions() -> Iterator[Exercise]:
    on_bar = on(17, -48, 32)
    yield Exercise(
        "barbell-hip-thrust", GLUTES, SIDE,
        [room.bench(-100, -42, 40), held.barbell(), _bar_pad],
        Pose((-6, 20), on_bar, st.flat(44), lean=-48, nod=36),
        Pose((0, 51), on_bar, st.flat(44), lean=-89, nod=64), cover=2,
    )
    tall = st.STANDING.but(arms=st.BAR_AT_THIGHS)
    hinged = st.HINGED.but(hip=(-27, 85), lean=70, arms=aim(-9))
    yield Exercise(
        "romanian-deadlift", GLUTES + HAMSTRINGS, SIDE, [held.barbell()], tall, hinged, cover=2,
    )
    yield Exercise(
        "dumbbell-rdl", GLUTES + HAMSTRINGS, View(36, 6), [held.dumbbells(Z)],
        tall, hinged.but(arms=aim(-4)), cover=2,
    )
    down = st.ON_BACK.but(legs=st.flat(42))
    up = down.but(hip=(-6, 36), lean=-119, nod=32)
    yield Exercise("glute-bridge", GLUTES, SIDE, [], down, up, cover=2)
    yield Exercise(
        "single-leg-glute-bridge", right(GLUTES), SIDE, [],
        down.but(legs=(st.flat(42), aim(122))), up.but(legs=(st.flat(42), aim(120))), cover=2,
    )
    feet = st.flat(0, 22)
    yield Exercise(
        "kettlebell-swing", GLUTES + HAMSTRINGS, SIDE, [held.kettlebell],
        Pose((-27, 78), aim(-36, out=(-14, -14)), feet, lean=66, nod=-22),
        Pose((0, 91.9), aim(84, out=(-14, -14)), feet, lean=-2), cover=2,
    )


def _kicks_and_steps() -> Iterator[Exercise]:
    low, leaning = (62, 12), Pose((-4, 92), at(62, 122, 12), st.flat(0), lean=26, nod=-12)
    yield Exercise(
        "cable-kickback", right(GLUTES), SIDE,
        [room.pulley(low), held.cable(low, held.ankle(RIGHT)), held.ankle_strap],
        leaning.but(legs=(aim(30, -16, tip=15), st.flat(0))),
        leaning.but(legs=(aim(-40, -48), st.flat(0))), cover=2,
    )
    yield Exercise(
        "donkey-kick", right(GLUTES), SIDE, [],
        st.ALL_FOURS, st.ALL_FOURS.but(legs=(aim(-92, -178), st.KNEES_DOWN)), cover=2,
    )
    crouch = Pose((-12, 83), st.ON_HIPS, st.flat(0, 15), lean=16, nod=-12)
    stepping = crouch.but(
        hip=(-12, 78, 21), legs=(st.flat(0, 57), st.flat(0, 15)),
        gear=(room.arrow((0, 14, 68), Z, 26),),
    )
    # The left foot follows to the right of where the figure stood.
    followed = crouch.but(hip=(-12, 83, 42), legs=(st.flat(0, 57), st.flat(0, -27)))
    yield Exercise(
        "band-side-step", OUTER_HIPS, FRONT, [held.shin_band], crouch, stepping, followed, cover=2,
    )
    yield Exercise(
        "side-lying-leg-raise", right(OUTER_HIPS), FRONT, [],
        st.ON_SIDE, st.ON_SIDE.but(legs=(spread(126), st.ON_SIDE.legs[1])), cover=2,
    )


def _calves() -> Iterator[Exercise]:
    def rise(pose: Pose, step: float = 0, low: float = 0) -> tuple[Pose, Pose]:
        """Straight-legged on the same toes, with the heels low and then high."""
        down, up = (st.toes(17, heel, y=step) for heel in (low, 46))
        return (
            pose.but(hip=down.target._replace(z=0) + Y * 84.9, legs=down),
            pose.but(
                hip=up.target._replace(z=0) + Y * 84.9, legs=up,
                gear=(room.arrow((-20, step + 12)),),
            ),
        )

    def pad_arm(body: Body) -> list[Solid]:
        return room.tube((66, 168), body.chest.point(-1, 10))

    yield Exercise(
        "standing-calf-raise", CALVES, SIDE,
        [room.weight_stack(66), room.block(11, 40, 14), pad_arm, _shoulder_pads],
        *rise(st.STANDING.but(arms=ON_SHOULDER_PADS), step=14, low=-18),
    )
    yield Exercise(
        "dumbbell-calf-raise", CALVES, SIDE, [held.dumbbells()], *rise(st.STANDING), cover=2,
    )
    yield Exercise(
        "bodyweight-calf-raise", CALVES, SIDE, [room.chair(80)],
        *rise(st.STANDING.but(arms=at(35, 98, 17), lean=10)),
    )
    at_wall = st.STANDING.but(arms=(at(54, 140, tip=-90), st.HANGING))
    yield Exercise(
        "single-leg-calf-raise", right(CALVES), SIDE, [room.wall(58)],
        *(pose.but(legs=(pose.legs, aim(4, -85))) for pose in rise(at_wall)),
    )

    def knee_pad(body: Body) -> Vec:
        return body.legs[RIGHT].upper.frame(0.86).point(13, 0)._replace(z=0)

    def loaded_arm(body: Body) -> list[Solid]:
        load = knee_pad(body) + (44, -14)
        return room.weight_plate(load) + room.tube((8, 22), load, knee_pad(body))

    seated = st.SEATED.but(hip=(0, 58))
    yield Exercise(
        "seated-calf-raise", CALVES, SIDE,
        [room.seat(seated), room.block(52, 76, 12), loaded_arm, held.roller(knee_pad)],
        seated.but(arms=at(33, 79, 16), legs=st.toes(58, -18, y=12)),
        seated.but(arms=at(31, 93, 16), legs=st.toes(58, 44, y=12)),
    )
