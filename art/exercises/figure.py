"""Puts flesh on a solved body."""

from collections.abc import Iterator

from .colours import HAZE, ORANGE, PAPER, SKIN, SUIT, mix
from .muscles import Muscles, Part
from .skeleton import Body, Bone, Chain
from .solids import Ellipsoid, Layer, Lump, Solid, ball, chain, egg
from .space import SIDES, Frame, Vec

# Share of the spine, offset forward, and the radii in depth, height and width.
TRUNK_GIRTH = (
    (0, -1, (11, 12.5, 17)),
    (0.4, 0, (10.2, 9, 14.5)),
    (0.7, 1, (13, 13, 17.5)),
    (0.9, 0, (11.8, 12, 20)),
    (1, -0.5, (8, 7, 21)),
)
# Share of the bone, and the radius there.
UPPER_ARM_GIRTH = ((0, 7.2), (0.5, 6.6), (1, 4.9))
FOREARM_GIRTH = ((0, 4.9), (0.25, 5.3), (0.8, 3.4), (0.97, 4.6))
THIGH_GIRTH = ((0, 10.2), (0.45, 9.8), (1, 6.6))
SHIN_GIRTH = ((0, 6.6), (0.35, 7.3), (0.7, 5), (0.95, 4.1))

TOE = Vec(17, -5)  # from the ankle
TOE_RADIUS = 3
FAR_FADE = 0.62


def solids(body: Body, muscles: Muscles, eye: Vec) -> Iterator[Solid]:
    """`eye` points at the camera. Solids that share a place are drawn in the order yielded."""
    yield from _trunk(body, muscles, eye)
    for side in SIDES:
        turned_away = max(0, -side * body.pelvis.right.dot(eye))
        limbs = _Limbs(muscles, side, eye, fade=FAR_FADE * turned_away**4)
        yield from limbs.leg(body.legs[side])
        yield from limbs.arm(body.arms[side])


def _trunk(body: Body, muscles: Muscles, eye: Vec) -> Iterator[Solid]:
    def solid(lumps: list[Lump], colour: str) -> Solid:
        return Solid(lumps, colour, Layer.AMONG, body.spine(0.5).origin)

    head = body.head
    girth = (egg(body.spine(at).moved(ahead, 0), *radii) for at, ahead, radii in TRUNK_GIRTH)
    neck = [ball(body.chest.origin, 5.6), ball(head.point(-2, -4), 5)]
    face = [egg(head, 10.2, 11.2, 9.2), ball(head.point(4, -7), 5.4)]
    nose = [ball(head.point(10.2, -2), 1.6), ball(head.point(6.5, 0), 3.6)]

    yield solid([neck], SKIN)
    yield solid(chain(girth), SUIT)
    for side in SIDES:
        yield solid(list(_marks(muscles, Part.TRUNK, side, body.spine, eye, -0.25)), ORANGE)
    yield solid([face, nose], SKIN)
    yield solid([_hair(head, eye)], SUIT)


def _hair(head: Frame, eye: Vec) -> Lump:
    """The visible part of a cap on the crown and the back of the head: it shows the gaze."""
    skull = Frame(head.point(-0.3, 0.8), head.forward * 10.9, head.up * 11.4, head.right * 9.8)
    cap = Frame(Vec(0, 0)).turned(-46)
    rays = (
        cap.turned(twist=around).turned(down).up
        for down in range(0, 85, 6)
        for around in range(0, 360, 8)
    )
    visible = (ray for ray in rays if head.direction(ray).dot(eye) > -0.1)
    return [Ellipsoid(skull.point(*ray), ()) for ray in visible]


def _marks(muscles: Muscles, part: Part, side: int, frame_at, eye: Vec, limit: float):
    """The muscles on a part, but for those that face away from the camera beyond the limit."""
    for muscle in muscles:
        if muscle.part is not part or side not in muscle.sides:
            continue
        first = muscle.swells[0]
        facing = frame_at(first.along).direction(Vec(first.forward, 0, first.out * side * 0.7))
        if facing.unit().dot(eye) > limit:
            yield [
                egg(frame_at(along).moved(forward, 0, out * side), *radii)
                for along, forward, out, radii in muscle.swells
            ]


class _Limbs:
    """The arm and the leg of one side, fading as that side turns away from the camera."""

    def __init__(self, muscles: Muscles, side: int, eye: Vec, fade: float):
        self._muscles, self._side, self._eye, self._fade = muscles, side, eye, fade

    def arm(self, arm: Chain) -> Iterator[Solid]:
        upper, lower = _flesh(arm.upper, UPPER_ARM_GIRTH), _flesh(arm.lower, FOREARM_GIRTH)
        if arm.tip:
            lower.append([ball(arm.tip.point(0, -0.5), 3.6), ball(arm.tip.point(10, -2), 2)])
        elbow = _joint(arm, UPPER_ARM_GIRTH[-1][1])
        # Arms win a tie in depth with the trunk and the legs.
        high = max(arm.upper.start, arm.upper.frame(0.6).origin, key=self._eye.dot) + self._eye * 5
        low = arm.lower.frame(0.6).origin + self._eye * 5

        yield self._rim(upper, high)
        yield self._solid(upper + elbow, SKIN, high)
        yield self._marked(Part.UPPER_ARM, arm.upper, high)
        yield self._rim(lower, low)
        yield self._solid(lower + elbow, SKIN, low)

    def leg(self, leg: Chain) -> Iterator[Solid]:
        upper, lower = _flesh(leg.upper, THIGH_GIRTH), _flesh(leg.lower, SHIN_GIRTH)
        foot = leg.tip
        shoe = [
            ball(foot.point(0, 0), 4.3),
            ball(foot.point(-2, -4), 4),
            egg(foot.moved(*TOE), TOE_RADIUS, TOE_RADIUS, 4.8),
        ]
        knee = _joint(leg, THIGH_GIRTH[-1][1])
        high, low = (bone.frame(0.5).origin + self._eye for bone in (leg.upper, leg.lower))

        yield self._rim(upper[1:], high)
        yield self._solid(upper + knee, SUIT, high)
        yield self._marked(Part.THIGH, leg.upper, high)
        yield self._rim(lower, low)
        yield self._solid(lower + knee, SUIT, low)
        yield self._solid([shoe], SKIN, low)
        yield self._marked(Part.SHIN, leg.lower, low)

    def _solid(self, lumps: list[Lump], colour: str, place: Vec) -> Solid:
        return Solid(lumps, mix(colour, HAZE, self._fade), Layer.AMONG, place)

    def _rim(self, lumps: list[Lump], place: Vec) -> Solid:
        """A faded limb stands out without one."""
        return Solid(lumps if self._fade < 0.25 else [], PAPER, Layer.AMONG, place, rim=True)

    def _marked(self, part: Part, bone: Bone, place: Vec) -> Solid:
        marks = _marks(self._muscles, part, self._side, bone.frame, self._eye, -0.9)
        return Solid(list(marks), mix(ORANGE, PAPER, self._fade * 0.7), Layer.AMONG, place)


def _flesh(bone: Bone, girth) -> list[Lump]:
    return chain(ball(bone.frame(share).origin, radius) for share, radius in girth)


def _joint(limb: Chain, radius: float) -> list[Lump]:
    """Covers the rim that either bone would draw across the other."""
    stubs = (limb.joint - limb.upper.axis() * 2, limb.joint, limb.joint + limb.lower.axis() * 2)
    return chain(ball(place, radius + 0.1) for place in stubs)
