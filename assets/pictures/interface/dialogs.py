"""The panels of the dialogs. Their buttons are placed over the lowest third."""

from .. import add
from ..kit.ornaments import fitting_size, lettering, rays, star
from ..kit.palette import BLUE, CREAM, INK, PINK, PURPLE, WHITE
from ..kit.svg import at, clipped, down, join, rect
from . import bunny

PANEL_HEIGHT = 500


def panel(width, colours, words, mood, ledge):
    """The bunny looks over a ledge, `ledge` from the top, that carries the words."""
    middle = width / 2
    inside = rect(22, 22, width - 44, PANEL_HEIGHT - 52, CREAM, rx=36)
    size = (ledge - 34) / 300
    return join(
        rect(4, 12, width - 8, PANEL_HEIGHT - 16, INK, rx=54, opacity=0.3),
        rect(4, 4, width - 8, PANEL_HEIGHT - 16, WHITE, 5, rx=54),
        rect(12, 12, width - 24, PANEL_HEIGHT - 32, down(*colours), rx=46),
        inside,
        clipped(
            rect(22, 22, width - 44, ledge, INK, rx=36),
            at(middle, ledge, rays(14, 400, colours[0]), opacity=0.3),
        ),
        at(72, ledge - 84, star(22), turn=-15),
        at(width - 70, ledge - 56, star(16), turn=15),
        at(middle, ledge + 4, bunny.portrait(mood), scale=size),
        rect(14, ledge, width - 28, 66, down(*colours), 4, rx=22),
        [at(middle + x * size, ledge - 4, bunny.paw(), scale=size) for x in (-112, 112)],
        lettering(words, middle, ledge + 47, fitting_size(words, width - 50, 42)),
    )


add("Alert_Exit.png", 414, PANEL_HEIGHT, panel(414, PINK, "Leave the recipe?", "amazed", 232))
add("Alert_Exit2.png", 428, PANEL_HEIGHT, panel(428, PURPLE, "Quit the game?", "amazed", 232))
add("social_media_alert.png", 414, PANEL_HEIGHT, panel(414, BLUE, "Say hello!", "wink", 196))
