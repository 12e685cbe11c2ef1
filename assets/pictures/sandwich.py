"""The pictures of the sandwich."""

from . import add
from .kit.card import CARD_HEIGHT, CARD_WIDTH, card
from .kit.pantry import bread_slice
from .kit.palette import SUN
from .kit.svg import at

add("BT_Level_2.png", CARD_WIDTH, CARD_HEIGHT, card("Sandwich", SUN, at(0, 0, bread_slice(), scale=3)))
