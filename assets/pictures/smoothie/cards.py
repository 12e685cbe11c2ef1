"""The smoothies on the two choosers and on the nutrition board."""

from .. import add
from ..kit import board
from ..kit.card import CARD_HEIGHT, CARD_WIDTH, card
from ..kit.palette import PINK
from ..kit.svg import at
from .flavours import FLAVOURS
from .glass import beside, served


def _three_glasses():
    return (at(x, y, served(FLAVOURS[number]), scale=scale)
            for number, x, y, scale in ((3, -124, 46, 0.52), (5, 160, 46, 0.52), (4, 14, 52, 0.68)))


add("BT_Level_5.png", CARD_WIDTH, CARD_HEIGHT, card("Smoothie", PINK, _three_glasses()))
for _number, _flavour in FLAVOURS.items():
    _dish = at(0, 34, served(_flavour), beside(_flavour), scale=0.72)
    add(f"BT_smoothie{_number}.png", CARD_WIDTH, CARD_HEIGHT,
        card(_flavour.title, _flavour.card, _dish))
    add(f"nutrition_smoothie{_number}.png", board.WIDTH, board.HEIGHT,
        board.nutrition(_flavour.title, _flavour.nutrition))
