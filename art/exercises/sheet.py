"""Many pictures on one page, for looking them over."""

import math

from .picture import HEIGHT, WIDTH

COLUMNS = 6
CELL_WIDTH, CELL_HEIGHT = WIDTH + 6, HEIGHT + 22


def contact_sheet(documents: dict[str, str]) -> str:
    cells = []
    for index, (name, document) in enumerate(documents.items()):
        row, column = divmod(index, COLUMNS)
        cells.append(
            f'<g transform="translate({column * CELL_WIDTH} {row * CELL_HEIGHT})">'
            f'{document}<text x="4" y="{HEIGHT + 14}">{name}</text></g>'
        )
    size = f'width="{COLUMNS * CELL_WIDTH}"'
    size += f' height="{math.ceil(len(documents) / COLUMNS) * CELL_HEIGHT}"'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" {size} font-family="sans-serif" font-size="12">'
        f'<rect {size} fill="white"/>{"".join(cells)}</svg>\n'
    )
