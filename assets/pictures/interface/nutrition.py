"""The board on which each recipe lists its ingredients, and the button that calls it."""

from .. import add
from ..kit.fruit import APPLE_OUTLINE
from ..kit.morsels import leaf, sprout
from ..kit.ornaments import HEART
from ..kit.palette import CREAM, GREEN, INK, RED, WHITE, WOOD
from ..kit.svg import at, circle, down, highlight, join, path, rect, stroke
from .buttons import disc


def _board():
    pins = (circle(x, y, 6, WOOD[0], 3) for x in (40, 600) for y in (36, 756))
    return join(
        rect(8, 16, 624, 780, INK, rx=56, opacity=0.3),
        rect(8, 4, 624, 784, down("#e9ac68", "#c98a4b"), 5, rx=56),
        highlight("M20 150V100M104 17H260", 5, 0.5),
        rect(32, 34, 576, 728, down(WHITE, CREAM), 4, rx=60),
        pins,
    )


def _healthy_apple():
    return join(
        path(APPLE_OUTLINE, WHITE),
        stroke("M0-22Q-1-36-7-44", WHITE, 7),
        sprout(2, -32, 60, 0.34, leaf((WHITE, WHITE), vein=WHITE, edge=WHITE)),
        at(0, 9, path(HEART, down(*RED))),
    )


add("nutrition_board.png", 640, 800, _board())
add("nutrition_board_icon.png", 100, 106,
    at(50, 53, disc(GREEN, at(0, 1, _healthy_apple(), scale=0.58))))
