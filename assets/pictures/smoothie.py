"""The pictures of the smoothie."""

from . import add
from .kit.card import CARD_HEIGHT, CARD_WIDTH, card
from .kit.fruit import strawberry
from .kit.palette import PINK
from .kit.svg import at

add("BT_Level_5.png", CARD_WIDTH, CARD_HEIGHT, card("Smoothie", PINK, at(0, 0, strawberry(), scale=3)))
