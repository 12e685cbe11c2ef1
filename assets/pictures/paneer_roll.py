"""The pictures of the paneer roll."""

from . import add
from .kit.card import CARD_HEIGHT, CARD_WIDTH, card
from .kit.pantry import paneer
from .kit.palette import ORANGE
from .kit.svg import at

add("BT_Level_3.png", CARD_WIDTH, CARD_HEIGHT, card("Paneer roll", ORANGE, at(0, 0, paneer(), scale=3)))
