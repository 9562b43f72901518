"""The colours of the exercise pictures."""

from ..interface.palette import DARK_TEAL, FLOOR, IRON, ORANGE, PAPER, STEEL

__all__ = ["FLOOR", "IRON", "ORANGE", "PAPER", "STEEL"]

SUIT = DARK_TEAL
SKIN = "#1489a1"
HAZE = "#b4cdd4"  # what the far arm and leg fade into

PAD = "#62737a"
PANEL = "#c2cfd3"
BAND = "#7a5cd0"
WATER = "#b5dfea"


def mix(first: str, second: str, share: float) -> str:
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()
