"""The pictures of the fruit bowl."""

from . import add
from .kit.card import CARD_HEIGHT, CARD_WIDTH, card
from .kit.fruit import grapes
from .kit.palette import PURPLE
from .kit.svg import at

add("BT_Level_6.png", CARD_WIDTH, CARD_HEIGHT, card("Fruit bowl", PURPLE, at(0, 0, grapes(), scale=3)))
