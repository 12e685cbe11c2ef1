"""The served sandwich, its chooser card and its nutrition board."""

import random

from .. import add
from ..kit import board
from ..kit.card import CARD_HEIGHT, CARD_WIDTH, card
from ..kit.crockery import leftovers, serving_plate
from ..kit.greens import spring_onion
from ..kit.palette import INK, SUN, WHITE
from ..kit.pantry import CRUST, bread_slice
from ..kit.svg import at, blob, blurred, clipped, down, join, path, radial, rect
from ..kit.vegetables import capsicum, carrot
from .filling import BITS, CHEESE_FOLD, CREAM_CHEESE, FILLING, dollop
from .spreading import CRUMB, pores

DISH_SIZE = (620, 440)
HALF_WIDTH = 186
BREAD_THICKNESS = 28
FILLING_THICKNESS = 36


def _cut_face(top, seed):
    """The cut edge of a slice, with the crust at either end."""
    outline = (-HALF_WIDTH, top, 2 * HALF_WIDTH, BREAD_THICKNESS)
    crumb = rect(12 - HALF_WIDTH, top, 2 * HALF_WIDTH - 24, BREAD_THICKNESS,
                 down(CRUMB[1], "#f5dcab"))
    return join(
        rect(*outline, CRUST[1], rx=10),
        crumb,
        at(0, top + BREAD_THICKNESS / 2, pores(16, 165, 8, seed)),
        rect(*outline, "none", 4, rx=10),
    )


def _filling(top, seed):
    """It bulges out between the slices."""
    chance = random.Random(seed)
    lobe = (2 * HALF_WIDTH - 12) / 9
    lobes = "".join(f"q{-lobe / 2} {chance.uniform(9, 20):.1f} {-lobe} 0" for _ in range(9))
    d = (f"M{6 - HALF_WIDTH} {top}H{HALF_WIDTH - 6}c18 4 18 {FILLING_THICKNESS} 0 "
         f"{FILLING_THICKNESS}{lobes}c-18 0-18 {4 - FILLING_THICKNESS} 0 {-FILLING_THICKNESS}Z")
    bits = (
        at(x, top + 19 + (-1) ** i * chance.uniform(2, 8), BITS[(i + seed) % len(BITS)],
           turn=chance.uniform(-50, 50), scale=0.6)
        for i, x in enumerate(range(16 - HALF_WIDTH, HALF_WIDTH - 8, 20))
    )
    return join(path(d, down(*FILLING), 3.5), bits)


def _half(seed):
    """A triangle of sandwich with its cut towards the eye; the origin is the top of the cut."""
    top = (f"M{-HALF_WIDTH} 8Q{-HALF_WIDTH - 2}-4 {14 - HALF_WIDTH}-14L-22-118Q0-130 22-118"
           f"L{HALF_WIDTH - 14}-14Q{HALF_WIDTH + 2}-4 {HALF_WIDTH} 8Z")
    crumb = at(0, 8, path(top, radial(*CRUMB), 4, stroke="#f3cf8e"), scale=(0.9, 0.92))
    bottom = BREAD_THICKNESS + FILLING_THICKNESS
    return join(
        blurred(3, rect(-HALF_WIDTH, bottom + 12, 2 * HALF_WIDTH + 4, 24, INK, rx=12, opacity=0.3)),
        path(top, down(*CRUST)),
        clipped(path(top, WHITE), crumb, at(0, -42, pores(20, 84, 36, seed))),
        path(top, "none", 4),
        _cut_face(bottom - 2, seed + 1),
        _filling(BREAD_THICKNESS - 2, seed),
        _cut_face(0, seed + 2),
    )


def _sandwich():
    return at(-34, 34, _half(1), turn=3) + at(40, -68, _half(3), turn=-6, scale=0.96)


def _plate():
    return at(0, 56, serving_plate(294, 134))


def _crumbs():
    """Crumbs of bread and filling, from the sandwich."""
    return tuple(path(blob(10, 7, seed, 0.35, 6), colour, 2.5)
                 for seed, colour in enumerate((CRUMB[1], CRUST[1], FILLING[0], CRUMB[0])))


def _declare_dish():
    layers = {"plate": _plate(), "bread": _sandwich()}
    # Bites uncover the plate with what the sandwich leaves on it.
    eaten = {"plate": at(0, 40, leftovers(180, 70, FILLING[1], _crumbs(), 8))}
    for name, layer in layers.items():
        add(f"sw3_{name}.png", *DISH_SIZE,
            at(DISH_SIZE[0] / 2, DISH_SIZE[1] / 2, layer, eaten.get(name, "")))
    dish = at(0, 6, layers.values(), scale=0.82)
    add("BT_Level_2.png", CARD_WIDTH, CARD_HEIGHT, card("Sandwich", SUN, dish))


def _declare_nutrition():
    rows = (
        (bread_slice(), "Bread: energy"),
        (dollop(CREAM_CHEESE, CHEESE_FOLD), "Cream cheese: calcium"),
        (capsicum(), "Capsicum: vitamin C"),
        (carrot(), "Carrot: vitamin A"),
        (spring_onion(), "Spring onion: vitamin K"),
    )
    listing = board.nutrition("Sandwich", rows)
    add("nutrition_cheese_bread.png", board.WIDTH, board.HEIGHT, listing)


_declare_dish()
_declare_nutrition()
