"""The salad: its eggs, its five ingredients from plate to mixing bowl, and the served dish."""

import random

from . import add
from .kit import board
from .kit.card import CARD_HEIGHT, CARD_WIDTH, card
from .kit.crockery import bowl_back, bowl_front, cast, chopping_board, hollow, leftovers
from .kit.mixing import wound
from .kit.morsels import grains, sized
from .kit.palette import BLUE, GREEN, INK, WHITE
from .kit.pantry import EGG_OUTLINE, EGG_WHITE, egg, egg_half
from .kit.svg import at, blurred, circle, ellipse, join, path, polar, ring, scatter
from .kit.vegetables import avocado, avocado_slice, capsicum, capsicum_ring, capsicum_strip
from .kit.vegetables import carrot, carrot_slice, onion, onion_ring

EGG = sized(egg_half(), 0.72, 2.6)
CARROT = sized(carrot_slice(), 0.58, 2.4)
AVOCADO = sized(avocado_slice(), 0.9, 2.6)
CAPSICUM = at(0, 0, capsicum_strip(), scale=0.72)
ONION = at(0, 0, onion_ring(), scale=0.6)

# Each piece with where its heap lies in the mixing bowl, in degrees from straight up.
HEAPS = ((EGG, 119), (CARROT, 195), (AVOCADO, 263), (CAPSICUM, 353), (ONION, 58))
PIECES = [piece for piece, _ in HEAPS]
DRESSING = "#cfd873"
SALT = (WHITE, WHITE, "#dfe9f2")
PEPPER = ("#3b2a20", "#5f4634", "#2a1d16")

MIX_SIZE = 400
DISH_SIZE = (570, 480)
DISH_ORIGIN = (285, 205)
DISH_SHAPE = (530, 252, BLUE, 0.5)


def _centred(name, width, height, *parts):
    add(name, width, height, at(width / 2, height / 2, *parts))


def _lying(drawing, scale, turn=0):
    """An egg, whole or halved, with its shadow."""
    silhouette = at(0, 0, path(EGG_OUTLINE, INK), turn=turn, scale=scale)
    return cast(silhouette) + at(0, 0, sized(drawing, scale, 2 + scale * 1.3), turn=turn)


def _platefuls():
    """Each ingredient as it is laid out on its plate."""
    fan = (at(0, y, sized(avocado_slice(), scale)) for y, scale in
           ((-38, 1), (-16, 1.3), (8, 1.36), (30, 1.2), (48, 0.9)))
    strips = (at(-16, y, capsicum_strip(), scale=0.9) for y in range(-42, 50, 18))
    return {
        "egg": ring(4, 36, EGG, 45),
        "carrot": ring(7, 43, CARROT) + ring(3, 17, CARROT),
        "avocado": at(-2, -10, fan, turn=-20),
        "red_capsicum": at(8, 0, strips, at(28, 4, capsicum_ring(), scale=0.8), turn=25),
        "onion": ring(7, 42, ONION) + ring(3, 18, ONION),
    }


def _stirred(twist, strays):
    """The heaps wound into a spiral by `twist` degrees, with a share of the pieces astray."""
    chance = random.Random(twist)
    places = wound([angle for _, angle in HEAPS], 84, 148, twist, strays, chance)
    pieces = [
        at(x, y, PIECES[heap], turn=angle + chance.uniform(-35, 35)) for heap, x, y, angle in places
    ]
    chance.shuffle(pieces)
    return join(blurred(6, circle(0, 0, 160, DRESSING, opacity=0.3 + 0.6 * strays)), pieces)


def _served_salad():
    """A mound that fills the serving bowl, with the eggs laid on top."""
    # The rim of the mound is of the same pieces as the rest: only what was stirred in.
    rim = [at(0, 0, piece, scale=1.2) for piece in (CARROT, AVOCADO, CAPSICUM, ONION)]
    border = at(0, 8, join(at(*polar(204, 360 * i / 20), rim[i % len(rim)], turn=360 * i / 20)
                           for i in range(20)), scale=(1.12, 0.68))
    mound = scatter([CARROT, AVOCADO, CAPSICUM, CARROT, ONION, AVOCADO], 60, 200, 116, 3, 1.25, 40)
    places = ((-62, -84, -30), (66, -80, 35), (-142, -6, -60), (146, 0, 65), (-52, 50, -20),
              (58, 54, 25))
    eggs = (at(x, y, _lying(egg_half(), 0.92, turn)) for x, y, turn in places)
    return join(
        ellipse(0, 8, 240, 124, DRESSING),
        border,
        at(0, 2, mound, eggs, grains(PEPPER, 70, 195, 105, 4, 1.9)),
    )


def _declare_eggs():
    # The wide margin lets an egg reach the pan from where the hand points.
    _centred("S_screen1_egg.png", 144, 120, _lying(egg(), 0.92, 78))
    _centred("S_screen2_egg.png", 224, 176, _lying(egg(EGG_WHITE), 1.55))
    # The halves fall open and lie a little higher than the egg did, so that the hand's finger,
    # which pointed above the whole egg, is on them.
    halves = (at(side * 58, -54, _lying(egg_half(), 1.6, side * 7)) for side in (-1, 1))
    _centred("S_screen2_egg1.png", 250, 284, halves)
    _centred("S_screen2_chopping_board.png", 590, 410, chopping_board(560, 380))


def _declare_mixing():
    # The scene sets each plateful a little above and to the right of the plate's centre.
    for name, plateful in _platefuls().items():
        _centred(f"S_screen3_plate_{name}.png", 170, 170, at(-4, 9, plateful))
    layers = {
        "1": _stirred(20, 0),
        "2": _stirred(130, 0.2),
        "3": _stirred(240, 0.55),
        "4": _stirred(360, 1),
        "_salt": grains(SALT, 230, 145, 145, 1, 2.8),
        "_pepper": grains(PEPPER, 150, 145, 145, 2, 2.3),
    }
    for suffix, layer in layers.items():
        _centred(f"S_screen3_bowl{suffix}.png", MIX_SIZE, MIX_SIZE, layer)


def _declare_dish():
    front = bowl_front(*DISH_SHAPE)
    # Bites uncover what is beneath the salad; the front lies over both.
    eaten = hollow(DISH_SHAPE[0], DISH_SHAPE[3]), at(0, 24, leftovers(200, 86, DRESSING, PIECES, 6))
    layers = {"back": bowl_back(*DISH_SHAPE) + join(*eaten), "salad": _served_salad(),
              "frant": front}
    for name, layer in layers.items():
        add(f"S_screen3_bowl_{name}.png", *DISH_SIZE, at(*DISH_ORIGIN, layer))
    dish = at(0, -30, layers.values(), scale=0.84)
    add("BT_Level_1.png", CARD_WIDTH, CARD_HEIGHT, card("Salad", GREEN, dish))


def _declare_nutrition():
    eggs = at(14, -4, egg(), turn=14, scale=0.85) + at(-14, 4, egg_half(), turn=-10, scale=0.85)
    rows = (
        (eggs, "Egg: protein"),
        (carrot(), "Carrot: vitamin A"),
        (avocado(), "Avocado: healthy fats"),
        (capsicum(), "Red capsicum: vitamin C"),
        (onion(), "Onion: fibre"),
    )
    add("nutrition_salad.png", board.WIDTH, board.HEIGHT, board.nutrition("Salad", rows))


_declare_eggs()
_declare_mixing()
_declare_dish()
_declare_nutrition()
