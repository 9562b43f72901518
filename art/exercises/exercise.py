"""An exercise as the pose data describes it."""

from collections.abc import Callable

from .muscles import Muscles
from .pose import Pose
from .skeleton import Body
from .solids import Solid
from .view import View

# Equipment either stands still or follows the body.
Gear = list[Solid] | Callable[[Body], list[Solid]]


class Exercise:
    """The poses come in the order of the movement and are shown in a loop.

    The first picture also stands for the exercise in lists. Where the starting position says
    little, `cover` gives the number of the pose with which the loop opens instead.
    """

    def __init__(
        self,
        slug: str,
        muscles: Muscles,
        view: View,
        gear: list[Gear],
        *poses: Pose,
        cover: int = 1,
        water_level: float | None = None,
    ):
        self.slug = slug
        self.muscles = muscles
        self.view = view
        self.gear = gear
        self.poses = poses[cover - 1 :] + poses[: cover - 1]
        self.water_level = water_level  # drawn in place of the floor

    def file_names(self) -> list[str]:
        return [f"{self.slug}-{number}.svg" for number in range(1, len(self.poses) + 1)]
