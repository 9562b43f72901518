"""The colours of the interface images."""

# The house colours, which the screens also draw with.
TEAL = "#117489"
DARK_TEAL = "#094754"
LIGHT_BLUE = "#059cbb"
WHITE = "#ffffff"

# The background, from the top of the display to the bottom bar.
DUSK = "#17363f"
NIGHT = "#10282f"
MIDNIGHT = "#09191e"
BAR = "#08161b"

GREY = "#4d5c61"

# Shared with the exercise pictures.
PAPER = "#eef4f5"
FLOOR = "#d5e2e5"
STEEL = "#9aa7ab"
IRON = "#272727"
ORANGE = "#ff7a45"
