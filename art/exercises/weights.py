"""What the figure holds. These follow the body, so a hand is never off its bar."""

from collections.abc import Callable
from dataclasses import replace
from itertools import pairwise

from .colours import BAND, IRON, PAD, PAPER, STEEL
from .exercise import Gear
from .skeleton import Body
from .solids import Layer, Solid, ball, chain, cylinder
from .space import LEFT, RIGHT, SIDES, Vec, Y, Z, heading

Spot = Callable[[Body], Vec]

grip: Spot = Body.grip


def hand(side: int) -> Spot:
    return lambda body: body.arms[side].end


def ankle(side: int) -> Spot:
    return lambda body: body.legs[side].end


def sole(side: int) -> Spot:
    return lambda body: body.legs[side].tip.point(8, -6.5, 5 * side)


def locate(spot: Spot | tuple, body: Body) -> Vec:
    """A spot follows the body, while a tuple is a place in the room."""
    return spot(body) if callable(spot) else Vec(*spot)


def rod(start: Vec, end: Vec, radius: float, colour: str, pieces: int = 1) -> list[Solid]:
    """Each piece finds its own depth, so that a rod can pass behind one limb and over another."""
    balls = (ball(start.towards(end, step / pieces), radius) for step in range(pieces + 1))
    return [Solid([lump], colour, Layer.AMONG) for lump in chain(balls)]


def barbell(plate: float = 20, length: float = 150) -> Gear:
    def solids(body: Body) -> list[Solid]:
        middle = body.grip()
        parts = rod(middle - Z * (length / 2), middle + Z * (length / 2), 1.8, STEEL, pieces=7)
        for side in SIDES:
            centre = middle + Z * (side * (length / 2 - 11))
            parts += _plate(centre, plate, cut_away=side == RIGHT)
        return parts

    return solids


def _plate(centre: Vec, radius: float, cut_away: bool) -> list[Solid]:
    """Seen from the right, as every plate is."""
    lumps = (
        (cylinder(centre, Z, radius, 7), IRON),
        (cylinder(centre + Z * 2.4, Z, radius * 0.76, 2.4), PAD),
        (cylinder(centre + Z * 7, Z, 2.4, 9), STEEL),
    )
    return [Solid([lump], tone, Layer.AMONG, centre, cut_away=cut_away) for lump, tone in lumps]


def dumbbells(axis: Vec | None = None, sides=SIDES) -> Gear:
    """The handles lie along the axis. Without one, the palms face each other."""

    def solids(body: Body) -> list[Solid]:
        parts = []
        for side in sides:
            forearm = body.arms[side].lower
            along = axis.on_side(side) if axis else Z.cross(forearm.axis())
            parts += _dumbbell(forearm.end, along.unit(), behind=forearm.frame(0.6).origin)
        return parts

    return solids


def one_dumbbell(axis: Vec | None = None, shift: float = 7) -> Gear:
    """Cupped by one end in both hands. Without an axis it continues the forearms."""

    def solids(body: Body) -> list[Solid]:
        along = axis or body.arms[RIGHT].lower.axis()._replace(z=0).unit()
        return _dumbbell(body.grip() + along * shift, along)

    return solids


def _dumbbell(centre: Vec, axis: Vec, behind: Vec | None = None) -> list[Solid]:
    """The handle takes the depth of `behind`, so that the fist covers it."""
    parts = [Solid([cylinder(centre, axis, 1.9, 20)], STEEL, Layer.AMONG, behind)]
    for end in (-1, 1):
        head = centre + axis * (end * 10.5)
        place = centre + axis * (end * 22)
        weight = [cylinder(head, axis, 8.6, 8.5)]
        parts.append(Solid(weight, PAPER, Layer.AMONG, place, rim=True))
        parts.append(Solid(weight, IRON, Layer.AMONG, place))
        cap = cylinder(head + axis * (end * 4.2), axis, 2.4, 2.4)
        parts.append(Solid([cap], STEEL, Layer.AMONG, place + axis * end))
    return parts


def kettlebell(body: Body) -> list[Solid]:
    top, down = body.grip(), body.arms[RIGHT].lower.axis()._replace(z=0).unit()
    across = (Z + Z.cross(down)).unit()
    bends = ((-7, 13), (-8, 3), (-5, 0), (5, 0), (8, 3), (7, 13))
    handle = chain(ball(top + across * aside + down * drop, 1.8) for aside, drop in bends)
    return [Solid([*handle, [ball(top + down * 20, 11.5)]], IRON, Layer.AMONG)]


def ab_wheel(body: Body) -> list[Solid]:
    tyre, hub = (cylinder(body.grip(), Z, radius, 6) for radius in (11, 7.5))
    return [Solid([tyre], IRON), Solid([hub], STEEL)]


def hinged_bar(hinge: tuple) -> Gear:
    """A bar with one end on the floor and a plate on the other, just beyond the hands."""

    def solids(body: Body) -> list[Solid]:
        axis = (body.grip() - hinge).unit()
        plates = [cylinder(body.grip() + axis * beyond, axis, 17, 5) for beyond in (21, 27)]
        bar = chain([ball(hinge, 2), ball(body.grip() + axis * 40, 2)])
        return [Solid(bar, STEEL), Solid(plates, IRON)]

    return solids


def handlebar(length: float) -> Gear:
    """A straight bar through both hands."""
    half = Z * (length / 2)
    return lambda body: rod(body.grip() - half, body.grip() + half, 2, IRON, pieces=5)


def handles(axis: Vec = Y, sides=SIDES) -> Gear:
    def solids(body: Body) -> list[Solid]:
        hands = (body.arms[side].end for side in sides)
        return [part for at in hands for part in rod(at - axis * 9, at + axis * 9, 2.2, IRON)]

    return solids


def band(*spots: Spot | tuple) -> Gear:
    return _line(spots, 1.5, BAND)


def cable(*spots: Spot | tuple) -> Gear:
    return _line(spots, 0.9, IRON)


def lever(*spots: Spot | tuple) -> Gear:
    return _line(spots, 2.5, STEEL)


def in_front(gear: Gear) -> Gear:
    """For a band that runs along a limb, which would otherwise hide it."""
    return lambda body: [replace(solid, layer=Layer.BEFORE) for solid in gear(body)]


def _line(spots, radius: float, colour: str) -> Gear:
    def solids(body: Body) -> list[Solid]:
        points = [locate(spot, body) for spot in spots]
        runs = pairwise(points)
        return [part for start, end in runs for part in rod(start, end, radius, colour, pieces=3)]

    return solids


def rope(pulley: tuple) -> Gear:
    """A cable that forks into a rope for each hand."""

    def solids(body: Body) -> list[Solid]:
        fork = body.grip() + (Vec(*pulley) - body.grip()).unit() * 24
        ends = [part for side in SIDES for part in rod(fork, body.arms[side].end, 1.8, IRON)]
        return cable(pulley, fork)(body) + ends

    return solids


def swing_arms(x: float, height: float) -> list[Gear]:
    """The handles of a fly machine, which hang from arms that turn about a pivot overhead."""

    def corner(side: int) -> Spot:
        return lambda body: body.arms[side].end._replace(y=height)

    return [*(lever((x, height), corner(side), hand(side)) for side in SIDES), handles()]


def roller(spot: Spot | tuple, radius: float = 6.5, width: float = 40) -> Gear:
    """A padded roll that lies across the body."""

    def solids(body: Body) -> list[Solid]:
        centre = locate(spot, body)._replace(z=0)
        hub = cylinder(centre + Z * (width / 2), Z, 2, 2.4)
        return [
            Solid([cylinder(centre, Z, radius, width)], IRON, Layer.BEFORE),
            Solid([hub], STEEL, Layer.BEFORE),
        ]

    return solids


def ankle_strap(body: Body) -> list[Solid]:
    shin = body.legs[RIGHT].lower
    return [Solid([cylinder(shin.frame(0.88).origin, shin.axis(), 5.4, 7)], IRON, Layer.BEFORE)]


def shin_band(body: Body) -> list[Solid]:
    ends = (body.legs[side].lower.frame(0.6).origin + Z * (4.5 * side) for side in SIDES)
    return [Solid(chain(ball(end, 2.4) for end in ends), BAND, Layer.BEFORE)]


def skipping_rope(swing: float, reach: float) -> Gear:
    """A loop from hand to hand that bellies out in a heading."""

    def solids(body: Body) -> list[Solid]:
        half = body.arms[RIGHT].end - body.grip()
        arc = (heading(0, out) for out in range(-90, 91, 6))
        points = (
            body.grip() + half * way.z + heading(swing) * (reach * abs(way.y) ** 0.7) for way in arc
        )
        return [Solid([lump], BAND, Layer.AMONG) for lump in chain(ball(p, 1.2) for p in points)]

    return solids


BAND_UNDERFOOT = in_front(band(hand(RIGHT), sole(RIGHT), sole(LEFT), hand(LEFT)))
