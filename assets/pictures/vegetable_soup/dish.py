"""The served soup with its spoon, its card on the chooser, and its nutrition board."""

from .. import add
from ..kit import board
from ..kit.card import CARD_HEIGHT, CARD_WIDTH, card
from ..kit.crockery import bowl_back, bowl_front, napkin, spoon
from ..kit.greens import cabbage
from ..kit.palette import BLUE, INK, PINK, RED
from ..kit.svg import at, circle, clipped, ellipse, highlight, join, radial, stroke
from ..kit.vegetables import carrot, corn, peas, tomato
from .broth import CARROT, CORN, PEA, SOUP, SOUP_EDGE, centred, finished_top

_BOWL = (410, 166, BLUE, 0.36)
# The middle of the bowl's opening lies this far above the middle of its pictures.
_OPENING = -101
_BOWL_SIZE = (640, 360)
_SPOON_SIZE = (370, 130)
_SPOON_BOWL = (85, 86)


def _surface():
    """The top of the soup, as far as it shows in the opening."""
    soup = join(
        ellipse(0, 0, 190, 61, radial(*SOUP), 3, stroke=SOUP_EDGE),
        highlight("M-160-20Q-130-44-70-51", 4, 0.5),
        at(0, 0, finished_top(166, 64, 40, 0.98), scale=(1, 0.72)),
    )
    return clipped(ellipse(0, 0, 196, 66.5, INK), at(0, 9, soup))


def _declare_bowl():
    back, front = bowl_back(*_BOWL), bowl_front(*_BOWL)
    mat = at(0, 50, napkin(620, 330, "#ff8a80", 31), scale=(1, 0.7))
    # The photo is taken without the front picture, so the back one is the whole bowl.
    centred("Jq_screen4_ready_bowl.png", *_BOWL_SIZE, mat, at(0, _OPENING, back, front))
    centred("Jq_screen4_ready_bowl_image.png", *_BOWL_SIZE, at(0, _OPENING, _surface()))
    # Steam starts at a fixed height of this canvas; a lower canvas has it rise from the soup.
    centred("Jq_screen4_ready_bowl1.png", 420, 216, at(0, _OPENING, front))

    wisp = stroke("M0 0c-20-22 20-36 0-62", "#e8b79a", 9, opacity=0.7)
    steam = (at(x, y, wisp) for x, y in ((-72, -84), (0, -92), (72, -84)))
    dish = at(0, -6, back, _surface(), front, steam, scale=1.14)
    add("BT_Level_4.png", CARD_WIDTH, CARD_HEIGHT, card("Soup", RED, dish))


def _declare_spoon():
    spoonful = join(
        ellipse(0, 1, 21, 29, radial(*SOUP), 2.5, stroke=SOUP_EDGE),
        at(-2, 11, CARROT, scale=0.62),
        at(8, -10, PEA, scale=0.8),
        at(-8, -13, CORN, scale=0.75),
    )
    for name, part in (("1", spoon(278, 52, handle=PINK)), ("1_1", spoonful)):
        add(f"Jq_spoon{name}.png", *_SPOON_SIZE, at(*_SPOON_BOWL, part, turn=78))


def _declare_nutrition():
    rows = (
        (carrot(), "Carrot: vitamin A"),
        (tomato(), "Tomato: vitamin C"),
        (peas(), "Peas: protein"),
        (cabbage(), "Cabbage: vitamin K"),
        (corn(), "Corn: fibre"),
    )
    drawing = board.nutrition("Vegetable soup", rows)
    add("nutrition_vegetable_soup.png", board.WIDTH, board.HEIGHT, drawing)


_declare_bowl()
_declare_spoon()
_declare_nutrition()
# Its outline is that of the girl's mouth, with room to spare. It is never shown.
centred("detect_hotizontal.png", 140, 140, ellipse(0, 15, 66, 50, "none", 3), circle(0, 0, 4, INK))
