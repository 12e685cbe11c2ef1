"""The pictures of the vegetable soup."""

from . import add
from .kit.card import CARD_HEIGHT, CARD_WIDTH, card
from .kit.vegetables import tomato
from .kit.palette import RED
from .kit.svg import at

add("BT_Level_4.png", CARD_WIDTH, CARD_HEIGHT, card("Soup", RED, at(0, 0, tomato(), scale=3)))
