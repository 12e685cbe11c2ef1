"""The first scene: the plate with each ingredient, and the layers of the mixing bowl."""

from .. import add
from ..kit.crockery import plate
from ..kit.greens import coriander_leaf, spring_onion_ring
from ..kit.morsels import frill, grains
from ..kit.palette import GREEN, WHITE
from ..kit.svg import at, blob, polar, rect, ring, scatter
from ..kit.vegetables import capsicum_cube
from ..kitchen.tools import DIPPING_SPOON_SIZE, on_dipping_spoon
from .filling import (
    CAPSICUM, CAPSICUMS, CHEESE_FOLD, CORIANDER, CREAM_CHEESE, FILLING, FILLING_FOLD, ONION, SHRED,
    carrot_shred, cheese_whirl, creamy, dollop, mixed, ridge, swirl,
)

PLATE_SIZE = 216
PLATEFUL_SIZE = 170
LAYER_SIZE = 350
# The pieces that lie round the capsicum: how many, and where, in degrees from straight up.
HEAPS = {"carrot": (SHRED, 36, 300), "onion": (ONION, 26, 60), "coriander": (CORIANDER, 20, 180)}
PEPPER = ("#3b2a20", "#5f4634")
CUMIN = ("#b9803a", "#8f5a24", "#d3a15a")


def _square(name, size, *parts):
    add(name, size, size, at(size / 2, size / 2, *parts))


def _heap(piece, count, angle):
    return at(*polar(104, angle), scatter([piece], count, 66, 32, count), turn=angle)


def _half_mixed():
    """Each vegetable drawn out into a streak."""
    streaks = (
        at(*polar(20 + i * 9.3, arm * 90 + i * 17), piece, turn=i * 67, scale=0.8)
        for arm, piece in enumerate((CAPSICUM, CORIANDER, SHRED, ONION))
        for i in range(14)
    )
    folds = ring(4, 0, ridge(swirl(156, 0.66, 40), CHEESE_FOLD, 8))
    return creamy(blob(168, 168, 3, 0.03, 16), (CREAM_CHEESE[0], FILLING[0], FILLING[1]), folds,
                  streaks)


def _well_mixed():
    folds = ridge(swirl(150, 3), FILLING_FOLD, 7)
    return mixed(frill(162, 162, 14, 1.1), 148, 148, 86, 7, folds)


def _salt():
    crystal = rect(-2.5, -2.5, 5, 5, WHITE, 1.2, stroke="#9db6cc", rx=1)
    return scatter([crystal], 70, 138, 138, 1)


def _declare_plate():
    _square("sw1_plate.png", PLATE_SIZE, at(0, -1, plate(96, GREEN)))
    platefuls = {
        "cheese": at(0, 0, dollop(CREAM_CHEESE, CHEESE_FOLD), scale=1.42),
        "capsicum": scatter(CAPSICUMS, 20, 54, 54, 1, turn=30),
        "carrot": scatter([SHRED], 46, 54, 54, 2),
        "onion": scatter([ONION], 32, 56, 56, 3),
        "coriander": scatter([CORIANDER], 24, 54, 54, 4),
    }
    for name, plateful in platefuls.items():
        _square(f"sw1_plate_{name}.png", PLATEFUL_SIZE, plateful)
    load = at(0, -4, dollop(CREAM_CHEESE, CHEESE_FOLD), scale=0.7)
    add("sw1_spoon1.png", *DIPPING_SPOON_SIZE, on_dipping_spoon(load))


def _declare_falling_pieces():
    pieces = {"carrot": carrot_shred(), "spring_onion": at(0, 0, spring_onion_ring(), scale=0.8),
              "coriander": coriander_leaf()}
    for name, piece in pieces.items():
        _square(f"{name}.png", 64, at(0, 0, piece, scale=0.62))
    # Also the heap in the middle of the bowl, so it is a few dice that read well at both sizes.
    dice = [at(0, 0, capsicum_cube(seed=seed), scale=0.46) for seed in range(7)]
    ring_of_dice = (at(*polar(37, angle), dice[i], turn=angle % 50 - 25)
                    for i, angle in enumerate(range(10, 360, 60)))
    _square("sw1_bowl_capsicum.png", 120, ring_of_dice, dice[6])


def _declare_bowl():
    layers = {
        "cheese": cheese_whirl(164),
        **{name: _heap(*heap) for name, heap in HEAPS.items()},
        "salt": _salt(),
        "pepper": grains(PEPPER, 70, 135, 135, 2, 1.9),
        "cumin": grains(CUMIN, 90, 135, 135, 3, 2.1),
        "ani1": _half_mixed(),
        "ani2": _well_mixed(),
    }
    for name, layer in layers.items():
        _square(f"sw1_bowl_{name}.png", LAYER_SIZE, layer)


_declare_plate()
_declare_falling_pieces()
_declare_bowl()
