"""The plates, the big bowl from four heaps to well mixed, the served dish and its boards."""

import random

from .. import add
from ..kit import board, fruit
from ..kit.card import CARD_HEIGHT, CARD_WIDTH, card
from ..kit.crockery import bowl_above, bowl_back, bowl_front, hollow, leftovers, plate
from ..kit.mixing import wound
from ..kit.morsels import DARK_LEAF, grains, leaf, sprout
from ..kit.palette import BLUE, PURPLE, WHITE
from ..kit.svg import at, blurred, circle, ellipse, join, scatter
from . import pieces
from .pieces import GROUPS, centred

# Where each plate's heap lies in the big bowl, in degrees from straight up.
_HEAP_ANGLES = (270, 180, 0, 90)
_JUICE = {1: "#ffb48a", 2: "#e9b6d8", 3: "#ffb878"}
_SALT = (WHITE, WHITE, "#dfe9f2")
_PEPPER = ("#3b2a20", "#5f4634", "#2a1d16")

_MIX_SIZE = (430, 430)
_DISH_SIZE = (570, 480)
_DISH_ORIGIN = (285, 205)
_DISH_SHAPE = (530, 252, PURPLE, 0.5)

_KIWI_ROW = (fruit.kiwi(), "Kiwi: vitamin C")
_BLACKBERRY_ROW = (fruit.blackberry(), "Blackberry: fibre")
_NUTRITION = {
    1: (_KIWI_ROW, (fruit.mango(), "Mango: vitamin A"), (fruit.watermelon(), "Watermelon: water"),
        (fruit.blueberries(), "Blueberry: antioxidants")),
    2: ((fruit.pineapple(), "Pineapple: vitamin C"), (fruit.grapes(), "Grapes: vitamin K"),
        (fruit.banana(), "Banana: potassium"), _BLACKBERRY_ROW),
    3: ((fruit.strawberry(), "Strawberry: folate"), (fruit.orange(), "Orange: vitamin C"),
        _KIWI_ROW, _BLACKBERRY_ROW),
}


def _strewn(group, twist=0, strays=0):
    """Every bite in the big bowl with its heap, wound by `twist` degrees and a share astray."""
    chance = random.Random(group)
    bites = []
    for i, (heap, x, y, _) in enumerate(wound(_HEAP_ANGLES, 96, 166, twist, strays, chance)):
        kinds = GROUPS[group][heap]
        bites.append((heap, at(x, y, kinds[i // 4 % len(kinds)], turn=chance.uniform(-50, 50))))
    chance.shuffle(bites)
    return bites


def _stirred(group, twist, strays):
    juice = blurred(6, circle(0, 0, 172, _JUICE[group], opacity=0.3 + 0.6 * strays))
    return join(juice, (bite for _, bite in _strewn(group, twist, strays)))


def _declare_mixing():
    centred("FB2_bowl.png", 500, 500, bowl_above(234, PURPLE))
    centred("FB2_bowl1.png", 220, 220, plate(98, BLUE))
    for number, bites in enumerate(pieces.PLATEFULS, 1):
        centred(f"FB2_bowl1_{number}.png", 190, 190, scatter(bites, 13, 52, 52, number, 0.92, 50))
    for group in GROUPS:
        heaps = [[bite for heap, bite in _strewn(group) if heap == i] for i in range(4)]
        stages = [_stirred(group, *stage) for stage in ((25, 0.08), (170, 0.4), (360, 1))]
        for number, layer in enumerate(heaps + stages, 1):
            centred(f"FB2_set{group}_{number}.png", *_MIX_SIZE, layer)
    centred("FB2_bowl_salt.png", *_MIX_SIZE, grains(_SALT, 220, 160, 160, 5, 2.8))
    centred("FB2_bowl_pepper.png", *_MIX_SIZE, grains(_PEPPER, 130, 160, 160, 6, 2.2))


def _served(fruits, juice):
    """A mound that fills the serving bowl, with a sprig of mint."""
    chance = random.Random(4)
    rounds = (chance.sample(fruits, len(fruits)) for _ in range(18))
    bites = [chance.choice(kinds) for each_once in rounds for kinds in each_once]
    sprig = (sprout(0, 0, turn, 0.62, leaf(DARK_LEAF, 38)) for turn in (-58, 52, -4))
    return join(
        ellipse(0, 8, 242, 122, juice),
        at(0, 6, scatter(bites, 72, 222, 112, 3, 1.25, 45)),
        at(0, -26, scatter(bites, 36, 172, 104, 8, 1.35, 45)),
        at(6, -104, sprig),
    )


def _eaten(juice):
    """The inside of the serving bowl once the fruit has gone: some juice and a few bits."""
    bits = (pieces.KIWI[1], pieces.MANGO[0], pieces.BLUEBERRY[2], pieces.WATERMELON[0])
    inside = hollow(_DISH_SHAPE[0], _DISH_SHAPE[3])
    return join(inside, at(0, 24, leftovers(200, 86, juice, bits, 5)))


def _declare_dish():
    front = bowl_front(*_DISH_SHAPE)
    # Bites uncover what is beneath the fruit; the front lies over both.
    back = bowl_back(*_DISH_SHAPE) + _eaten(_JUICE[1])
    seasoning = grains(_SALT, 50, 190, 100, 7, 1.8) + grains(_PEPPER, 36, 190, 100, 9, 1.5)
    layers = {"back": back, "salt": at(0, -10, seasoning), "frant": front}
    for group, fruits in GROUPS.items():
        layers[f"fruit_{group}"] = _served(fruits, _JUICE[group])
    for name, layer in layers.items():
        add(f"FB_screen3_bowl_{name}.png", *_DISH_SIZE, at(*_DISH_ORIGIN, layer))
    favourites = (pieces.KIWI, pieces.STRAWBERRY, pieces.BANANA, pieces.ORANGE, pieces.BLUEBERRY,
                  pieces.WATERMELON, pieces.GRAPES)
    dish = at(0, -26, back, _served(favourites, _JUICE[1]), front, scale=0.84)
    add("BT_Level_6.png", CARD_WIDTH, CARD_HEIGHT, card("Fruit bowl", PURPLE, dish))


def _declare_nutrition():
    for group, rows in _NUTRITION.items():
        add(f"nutrition_fruit_bowl{group}.png", board.WIDTH, board.HEIGHT,
            board.nutrition("Fruit bowl", rows))


_declare_mixing()
_declare_dish()
_declare_nutrition()
