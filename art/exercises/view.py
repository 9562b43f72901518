"""Where the camera stands. Its rays are parallel, so nothing shrinks with distance."""

from typing import NamedTuple

from .space import Frame, Vec


class View(NamedTuple):
    around: float  # 0 sees the figure's right side, 90 its front and -90 its back
    above: float = 0

    def frame(self) -> Frame:
        """Forward points at the camera, up is the picture's up and right is the picture's left."""
        return Frame(Vec(0, 0)).turned(twist=90 - self.around).turned(-self.above)


SIDE = View(0)
NEAR_FRONT = View(62, 4)
FRONT = View(90)
NEAR_BACK = View(-58, 4)
RAISED = View(28, 20)
FROM_FEET = View(58, 28)
