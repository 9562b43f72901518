"""The colours of the exercise pictures."""

from ..interface import palette

PAPER = palette.PAPER
FLOOR = palette.FLOOR
ORANGE = palette.ORANGE

SUIT = palette.DARK_TEAL
SKIN = "#1489a1"
HAZE = "#b4cdd4"  # what the far arm and leg fade into

IRON = palette.IRON
STEEL = palette.STEEL
PAD = "#62737a"
PANEL = "#c2cfd3"
BAND = "#7a5cd0"
WATER = "#b5dfea"


def mix(first: str, second: str, share: float) -> str:
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()
