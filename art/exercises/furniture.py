"""What stands in the room: benches, chairs, walls and the frames of machines."""

from .colours import IRON, ORANGE, PAD, PANEL, STEEL
from .exercise import Gear
from .pose import Pose
from .solids import Layer, Solid, ball, chain, cuboid, cylinder
from .space import SIDES, Frame, Vec, X, Y, Z, heading
from .weights import cable, hand

SEAT_HEIGHT = 43
PAD_THICKNESS = 7
TUBE = 2.5


def tube(*points, radius: float = TUBE, colour: str = STEEL, layer=Layer.BEHIND) -> list[Solid]:
    return [Solid(chain(ball(point, radius) for point in points), colour, layer)]


def post(x: float, height: float, z: float = 0) -> list[Solid]:
    """An upright on a round foot."""
    foot = Vec(x, TUBE, z)
    return [Solid([cylinder(foot, Y, 12, 2 * TUBE)], STEEL), *tube(foot, (x, height, z))]


def block(start: float, end: float, height: float, width: float = 50, z: float = 0) -> list[Solid]:
    middle = Frame(Vec((start + end) / 2, height / 2, z))
    return [Solid([cuboid(middle, end - start, height, width, corner=1.5)], STEEL)]


def wall(face: float, height: float = 185) -> list[Solid]:
    """Its face is at an x, turned to the middle of the room."""
    middle = Frame(Vec(face + (6 if face > 0 else -6), height / 2))
    return [Solid([cuboid(middle, 12, height, 60, corner=0.5)], PANEL)]


def disc(centre, radius: float, colour: str = PAD) -> list[Solid]:
    return [Solid([cylinder(centre, Z, radius, 5)], colour)]


def weight_plate(centre) -> list[Solid]:
    return disc(centre, 15, IRON) + disc(centre, 11.5)


def wheel(centre: tuple, radius: float) -> list[Solid]:
    rim = (Vec(*centre) + heading(angle) * radius for angle in range(0, 361, 10))
    return tube(*rim, radius=2.2, colour=IRON)


def slab(frame: Frame, length: float, width: float = 30) -> list[Solid]:
    """A pad that lies along the frame's up, centred on it."""
    return [Solid([cuboid(frame, PAD_THICKNESS, length, width, corner=3)], PAD)]


def pad(start: tuple, end: tuple, width: float = 30) -> list[Solid]:
    """A pad whose middle runs from one point to the other."""
    first, last = Vec(*start), Vec(*end)
    along = (last - first).unit()
    middle = Frame(first.towards(last, 0.5), along.cross(Z), along)
    return slab(middle, (last - first).length(), width)


def bench(start: float, end: float, height: float = SEAT_HEIGHT) -> list[Solid]:
    level = height - PAD_THICKNESS / 2
    return post(start + 14, level) + post(end - 14, level) + pad((start, level), (end, level))


def seat(pose: Pose) -> list[Solid]:
    """Under the hips of a pose."""
    x, level = pose.hip[0], pose.hip[1] - 14
    return post(x + 6, level) + pad((x - 14, level), (x + 26, level), 34)


def backrest(pose: Pose, length: float = 84) -> list[Solid]:
    """Along the back of a pose."""
    middle = Frame(Vec(*pose.hip)).turned(pose.lean).moved(-15, length / 2 - 4)
    return post(middle.origin.x, middle.origin.y) + slab(middle, length)


def thigh_pads(x: float, height: float) -> list[Solid]:
    return [Solid([cylinder((x, height), Z, 6.5, 58)], IRON)]


def sit_up_bench(pose: Pose) -> list[Solid]:
    """A decline bench, from the head of a pose to under its knees."""
    hip = Frame(Vec(*pose.hip)).turned(pose.lean)
    low, high = hip.point(-15, 62), hip.point(-15, -22)
    frame = post(low.x, low.y) + post(high.x, high.y) + tube(high, hip.point(-32, -56))
    return frame + slab(hip.moved(-15, 27), 114)


def chair(front: float, facing: int = 1) -> list[Solid]:
    """With the edge of its seat at an x, facing along x or against it."""
    near, rear, level = front - facing * 4, front - facing * 40, SEAT_HEIGHT - 3.5
    parts = []
    for z in (-18, 18):
        parts += tube((near, 2, z), (near, level, z), radius=2)
        parts += tube((rear, 2, z), (rear, level, z), (rear - facing * 4, 90, z), radius=2)
    rest = pad((rear - facing * 2, 66), (rear - facing * 4, 94), 42)
    return parts + rest + pad((front, level), (rear - facing * 2, level), 42)


def weight_stack(x: float, z: float = 0, height: float = 180) -> list[Solid]:
    housing = Solid([cuboid(Frame(Vec(x, height / 2, z)), 22, height, 22)], PANEL)
    plates = [cylinder((x, y, z), Y, 8.5, 6) for y in range(12, 62, 8)]
    return [housing, *tube((x, 60, z), (x, height - 6, z), radius=0.8), Solid(plates, PAD)]


def pulley(place: tuple) -> list[Solid]:
    """With its weight stack on the side away from the middle of the room."""
    at = Vec(*place)
    stack = at + at._replace(y=0).unit() * 13
    tower = weight_stack(stack.x, stack.z, max(at.y + 7, 170))
    return tower + [Solid([[ball(at, 5.5)]], IRON), Solid([[ball(at, 2)]], STEEL)]


def twin_cables(height: float) -> list[Gear]:
    """A pulley on either side, each with a cable to the hand on that side."""
    places = {side: (-6, height, 102 * side) for side in SIDES}
    return [*map(pulley, places.values()), *(cable(places[side], hand(side)) for side in SIDES)]


def anchor(place: tuple) -> list[Solid]:
    """A door post with a band's fastening."""
    at = Vec(*place)
    height = max(at.y + 10, 170)
    upright = cuboid(Frame(at._replace(y=height / 2)), 10, height, 10, corner=0.5)
    return [Solid([upright], PANEL), Solid([[ball(at, 3.6)]], IRON)]


def high_bar(x: float, height: float, width: float = 120) -> list[Solid]:
    """On two uprights, of which a side view shows only the far one."""
    left, right = Vec(x, height, -width / 2), Vec(x, height, width / 2)
    near = [Solid(s.lumps, s.colour, cut_away=True) for s in post(x, height, right.z)]
    return post(x, height, left.z) + near + tube(left, right, radius=2.2, colour=IRON)


def parallel_bars(height: float) -> list[Solid]:
    """Among the figure, so that the near bar passes in front of the body and under the hand."""
    parts = []
    for z in (27 * side for side in SIDES):
        rail = ((-38, TUBE, z), (-38, height, z), (42, height, z), (42, TUBE, z))
        parts += tube(*rail, layer=Layer.AMONG)
    return parts


def arrow(start: tuple, way: Vec = Y, length: float = 22) -> list[Solid]:
    """Points out a movement that is too small to see at a glance, or the way a step goes."""
    tip = Vec(*start) + way * length
    across = (X + Y + Z).square_to(way) * 8
    barbs = (tip - way * 7 - across, tip, tip - way * 7 + across)
    return tube(start, tip, radius=1.6, colour=ORANGE) + tube(*barbs, radius=1.6, colour=ORANGE)
