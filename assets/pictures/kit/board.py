"""The list of a dish's ingredients that is shown on the nutrition board."""

from .ornaments import fitting_size, lettering
from .palette import INK, PINK, WHITE
from .svg import at, circle, down, join, rect, text

WIDTH, HEIGHT = 560, 700
_ROW_TINTS = ("#ffe9c2", "#e0f5cd", "#ffe0e6", "#d9f0fc", "#ece0fb")
_ROWS_TOP, _ROW_PITCH, _ROW_HEIGHT = 120, 116, 106


def _row(drawing, words, tint):
    name, benefit = words.split(": ")
    return join(
        rect(10, -_ROW_HEIGHT / 2, WIDTH - 20, _ROW_HEIGHT, tint, rx=_ROW_HEIGHT / 2),
        circle(66, 0, 49, WHITE, opacity=0.8),
        at(66, 0, drawing, scale=0.94),
        text(name, 138, -6, fitting_size(name, 390, 42), INK, anchor="start"),
        text(benefit, 138, 35, fitting_size(benefit, 390, 36), "#c2364f", anchor="start"),
    )


def nutrition(title, rows):
    """The parts of a WIDTH by HEIGHT list: up to five rows like (carrot(), "Carrot: vitamin A")."""
    size = fitting_size(title, 490, 60)
    pitch = min(150, _ROW_PITCH * len(_ROW_TINTS) / len(rows))
    first = (_ROWS_TOP + HEIGHT - pitch * (len(rows) - 1)) / 2
    return join(
        rect(14, 10, WIDTH - 28, 94, down(*PINK), 4, rx=34),
        rect(36, 18, WIDTH - 72, 24, WHITE, rx=12, opacity=0.3),
        lettering(title, WIDTH / 2, 55 + size * 0.32, size),
        (at(0, first + i * pitch, _row(*row, _ROW_TINTS[i])) for i, row in enumerate(rows)),
    )
