"""What tells the six smoothies apart: colour, garnish and ingredients."""

from typing import NamedTuple

from ..kit import fruit, greens, pantry, vegetables
from ..kit.morsels import grains, solid, stalk
from ..kit.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, SUN, WHITE, YOLK
from ..kit.svg import across, at, circle, ellipse, join, rect, ring, scatter, stroke

TEAL = ("#7fe0c8", "#22ab94")
CARAMEL = ("#e0a468", "#a8652f")


class Flavour(NamedTuple):
    title: str
    # The drink's foam, its body and its shade, and the specks in it.
    foam: str
    body: str
    shade: str
    specks: tuple
    # Palette pairs.
    card: tuple
    straw: tuple
    # Ingredients: two on the rim of the glass, and three at its foot.
    garnish: tuple
    beside: tuple
    nutrition: tuple


def vanilla():
    """The flower on its pods."""
    pods = stalk("M-44 34Q0 26 44-22", "#5f3a22", 5) + stalk("M-38 44Q8 38 46 4", "#7a4c2c", 5)
    petal = solid("M0 20C-17 6-12-12 0-21C12-12 17 6 0 20Z", ("#fffef2", "#fbeaa8"),
                  stroke("M0 16V-6", "#edcf6a", 2), edge="#96692c")
    heart = circle(0, 0, 9, YOLK[0], 2.5, stroke="#96692c") + circle(0, 0, 3.5, ORANGE[1])
    return pods + at(-6, -6, ring(5, 20, petal), heart)


def _chocolate_square():
    top = rect(-24, -24, 48, 48, "#a86a3d", 2, rx=5, stroke="#4a2612")
    return solid("M-36-36H36V36H-36Z", pantry.CHOCOLATE, top, stroke("M-16-16H6", "#d09a6c", 4))


_BANANA = (fruit.banana(), "Banana: potassium")
_MILK = (pantry.milk(), "Milk: calcium")
_YOGURT = (pantry.yogurt(), "Greek yogurt: protein")
_PINEAPPLE = (fruit.pineapple(), "Pineapple: vitamin C")
_MANGO = (fruit.mango(), "Mango: vitamin A")

FLAVOURS = {
    1: Flavour(
        "Cucumber Mint", "#e6fad8", "#bdeca6", "#8fd184", ("#4fa85a", "#f4ffe6"), TEAL, PINK,
        (vegetables.cucumber_slice(), greens.mint()),
        (vegetables.cucumber(), fruit.apple(), pantry.honey()),
        ((vegetables.cucumber(), "Cucumber: water"), (greens.mint(), "Mint: good for tummies"),
         (fruit.apple(), "Green apple: fibre"), (vegetables.avocado(), "Avocado: healthy fats"),
         (pantry.honey(), "Honey: energy")),
    ),
    2: Flavour(
        "Peanut Cocoa", "#dcb48c", "#b57f52", "#8c5833", ("#5f331a", "#f0d3a4"), CARAMEL, BLUE,
        (_chocolate_square(), pantry.peanut()),
        (fruit.banana(), pantry.peanuts(), pantry.chocolate()),
        (_BANANA, (pantry.peanuts(), "Peanut butter: protein"), (pantry.cocoa(), "Cocoa: iron"),
         (pantry.chocolate(), "Chocolate: energy"), _MILK),
    ),
    3: Flavour(
        "Kiwi Spinach", "#c3ea84", "#84c742", "#579f2e", ("#33240f", "#2e7d32"), GREEN, SUN,
        (fruit.kiwi_slice(), greens.spinach_leaf()),
        (fruit.banana(), fruit.kiwi(), greens.spinach()),
        (_BANANA, (fruit.kiwi(), "Kiwi: vitamin C"), (greens.spinach(), "Spinach: iron"),
         _YOGURT, _MILK),
    ),
    4: Flavour(
        "Strawberry Beet", "#fbaac6", "#ec5f93", "#c23670", ("#99194f", "#ffe0b8"), PINK, GREEN,
        (fruit.strawberry(), vegetables.beet_slice()),
        (fruit.banana(), fruit.strawberry(), vegetables.beet()),
        (_BANANA, (greens.lettuce(), "Lettuce: vitamin K"), (vegetables.beet(), "Beet: folate"),
         (fruit.strawberry(), "Strawberry: vitamin C"),
         (vegetables.ginger(), "Ginger: good for tummies")),
    ),
    5: Flavour(
        "Orange Mango", "#fff2b0", "#ffd54a", "#f5ad22", ("#fb9a1e", "#fffbe0"), SUN, RED,
        (fruit.orange_slice(), fruit.pineapple_chunk()),
        (fruit.mango(), fruit.orange(), fruit.pineapple()),
        (_PINEAPPLE, (fruit.orange(), "Orange: vitamin C"), _MANGO, _YOGURT, _MILK),
    ),
    6: Flavour(
        "Carrot Coconut", "#ffd6a8", "#ffa04d", "#ee7526", ("#d95a14", WHITE), PURPLE, TEAL,
        (fruit.pineapple_ring(), vanilla()),
        (vegetables.carrot(), fruit.coconut(), fruit.pineapple()),
        (_PINEAPPLE, (vegetables.carrot(), "Carrot: vitamin A"), _MANGO,
         (vanilla(), "Vanilla: sweet scent"), (fruit.coconut(), "Coconut: energy")),
    ),
}


def drink(flavour, half_width, depth):
    """A body of smoothie below its surface, whose middle is the origin; clip it to its vessel."""
    body = across(flavour.shade, *[flavour.body] * 4, flavour.shade)
    bubble = circle(0, 0, 5, "none", 2, stroke=flavour.foam)
    middle = (half_width * 1.2, depth * 0.56)
    return join(
        rect(-half_width, 0, 2 * half_width, depth, body),
        at(0, depth / 2, grains(flavour.specks, 90, *middle, 3, 2), opacity=0.7),
        at(0, depth / 2, scatter([bubble], 13, *middle, 8), opacity=0.7),
    )


def froth(flavour, rx, ry):
    """The surface of a smoothie, seen a little from above, with a band of foam beneath it."""
    bubble = circle(0, 0, 3.2, WHITE, 1.2, stroke=flavour.body, fill_opacity=0.7)
    return join(
        (circle(rx * x / 7, ry * (1 - (x / 7) ** 2) ** 0.5 + 2 + x % 3, rx / 10, flavour.foam)
         for x in range(-7, 8)),
        ellipse(0, 0, rx, ry, flavour.foam, 2.5, stroke=flavour.body),
        ellipse(0, 0, rx * 0.55, ry * 0.45, "none", 2.5, stroke=flavour.body, opacity=0.6),
        scatter([bubble], 11, rx * 0.86, ry * 0.62, 5),
    )
