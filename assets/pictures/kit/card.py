"""The big button of a chooser, which shows a finished dish above its name."""

from .ornaments import fitting_size, lettering, rays, sparkle, star
from .palette import CREAM, INK, WHITE
from .svg import at, clipped, down, ellipse, highlight, join, path, rect

CARD_WIDTH = 600
CARD_HEIGHT = 560
DISH_WIDTH = 480
DISH_HEIGHT = 380

_DISH_CENTRE = (300, 236)


def _window(fill, line=0):
    return rect(46, 34, 508, 456, fill, line, rx=48)


def _ribbon(title, colours):
    tail = path("M200-24H290L268 12L290 48H200Z", colours[1], 5)
    fold = path("M200 34H246L200 48Z", INK, 3)
    size = fitting_size(title, 450, 58)
    return join(
        [at(0, 0, tail, fold, scale=(side, 1)) for side in (-1, 1)],
        rect(-248, -46, 496, 84, down(*colours), 5, rx=20),
        highlight("M-228-33H228", 6, 0.45),
        lettering(title, 0, size * 0.3 - 4, size),
    )


def card(title, colours, *dish):
    """A whole CARD_WIDTH by CARD_HEIGHT picture in a palette pair's colours.

    The dish is drawn around the origin and has DISH_WIDTH by DISH_HEIGHT to itself.
    """
    glow = at(*_DISH_CENTRE, rays(14, 420, colours[0]), opacity=0.3)
    return join(
        rect(22, 20, 556, 510, INK, rx=70, opacity=0.25),
        rect(22, 10, 556, 506, WHITE, 5, rx=70),
        rect(32, 20, 536, 486, down(*colours), rx=61),
        _window(CREAM),
        clipped(_window(WHITE), glow, ellipse(*_DISH_CENTRE, 190, 170, WHITE, opacity=0.5)),
        at(96, 84, star(24), turn=-15),
        at(512, 76, sparkle(18, colours[1])),
        at(488, 58, sparkle(9, colours[1])),
        at(*_DISH_CENTRE, *dish),
        at(300, 496, _ribbon(title, colours)),
    )
