"""The served rolls, their card in the chooser and their nutrition board."""

from .. import add
from ..kit import board
from ..kit.card import CARD_HEIGHT, CARD_WIDTH, card
from ..kit.crockery import leftovers, serving_plate
from ..kit.greens import coriander
from ..kit.palette import ORANGE
from ..kit.pantry import bread_slice, milk, paneer
from ..kit.svg import at, join, scatter
from . import centred
from .filling import FLECK, LEAF, SPICED, crumbs
from .rolls import FRIED, roll

CANVAS = (660, 400)


def _plate():
    return at(0, 28, serving_plate(312, 146))


def _served_rolls():
    fried = roll(FRIED[-1], 350, 108, 0.8)
    garnish = at(-34, -14, scatter([FLECK], 5, 96, 18, 3))
    places = ((50, -52), (-4, 2), (-52, 62))
    return join(
        at(-204, -34, coriander(), turn=-48, scale=1.15),
        (at(x, y, fried, garnish, turn=9) for x, y in places),
        at(192, 84, scatter([LEAF], 3, 24, 12, 1, 1.3, 60)),
    )


_ROWS = (
    (paneer(), "Paneer: protein"),
    (bread_slice(), "Bread: energy"),
    (milk(), "Milk: calcium"),
    (coriander(), "Coriander: vitamin K"),
)

# Bites uncover the plate with what the rolls leave on it.
_EATEN = at(0, 22, leftovers(190, 70, SPICED[2], (*crumbs(SPICED)[:4], FLECK, LEAF), 7))
centred("PR_screen4_plate.png", *CANVAS, _plate(), _EATEN)
centred("PR_screen4_plate_paneer_roll.png", *CANVAS, _served_rolls())
add(
    "BT_Level_3.png", CARD_WIDTH, CARD_HEIGHT,
    card("Paneer roll", ORANGE, at(0, 0, _plate(), _served_rolls(), scale=0.77)),
)
add("nutrition_panner_roll.png", board.WIDTH, board.HEIGHT, board.nutrition("Paneer roll", _ROWS))
