"""The food that decorates the title screen, the banners and the posters."""

from ..kit import fruit, vegetables
from ..kit.crockery import bowl_side, cast
from ..kit.greens import lettuce_leaf, mint_leaf
from ..kit.morsels import sized, stalk
from ..kit.palette import BLUE, INK, PINK, SUN, WHITE
from ..kit.pantry import egg_half
from ..kit.svg import at, circle, down, ellipse, highlight, join, path, radial, stroke

BOWL = (280, 128)  # Width and depth.


def arranged(ingredient, scale, *places):
    """Copies of an ingredient at (x, y, turn) places."""
    piece = sized(ingredient(), scale, 3)
    return join(at(x, y, piece, turn=turn) for x, y, turn in places)


def row(ingredients, step, scale):
    """Ingredients side by side, centred on the origin and leaning to and fro."""
    left = -step * (len(ingredients) - 1) / 2
    return join(
        arranged(ingredient, scale, (left + step * i, 0, 10 if i % 2 else -10))
        for i, ingredient in enumerate(ingredients)
    )


def salad_layers():
    """What goes into the bowl, from back to front, around the middle of its opening."""
    leaves = ((-46, -50, -22), (46, -50, 22), (0, -58, 0), (-88, -18, -52), (88, -18, 52),
              (-50, 6, -30), (50, 6, 30), (0, 4, 0))
    return {
        "lettuce": arranged(lettuce_leaf, 1, *leaves),
        "cucumber": arranged(vegetables.cucumber_slice, 0.56, (-62, -40, 0), (-84, -12, 0),
                             (78, 8, 0)),
        "tomato": arranged(vegetables.tomato_slice, 0.64, (52, -38, 0), (-58, 16, 20)),
        "avocado": arranged(vegetables.avocado_slice, 0.8, (-4, -54, -8), (-4, -36, -8)),
        "egg": arranged(egg_half, 0.64, (-18, -2, -24), (32, 6, 28)),
        "carrot": arranged(vegetables.carrot_slice, 0.36, (88, -22, 0), (-92, 14, 0),
                           (-36, -40, 0), (4, 30, 0), (64, 26, 0)),
    }


def salad():
    return bowl_side(*BOWL, salad_layers().values(), tones=PINK)


def fruit_bowl():
    return bowl_side(
        *BOWL,
        arranged(fruit.watermelon_slice, 1.3, (-42, -50, -20)),
        arranged(fruit.pineapple_ring, 1, (52, -44, 0)),
        arranged(fruit.orange_slice, 0.9, (-84, 0, 0)),
        arranged(fruit.kiwi_slice, 0.85, (84, 4, 0)),
        arranged(fruit.strawberry, 0.8, (-22, 6, -15), (32, 12, 20)),
        arranged(fruit.blueberry, 0.32, (6, -34, 0), (-54, 32, 0), (4, 40, 0)),
        tones=BLUE,
    )


def smoothie():
    """A glass about 130 by 290 with its straw, standing on the origin."""
    straw = "M10-170L24-250L58-272"
    cream = "M-56-182Q-62-210-34-210Q-28-236 0-232Q28-236 34-210Q62-210 56-182Z"
    return join(
        cast(ellipse(0, -4, 54, 10, INK)),
        stalk(straw, WHITE, 11),
        stroke(straw, SUN[1], 11, stroke_dasharray="11 11", stroke_linecap="butt"),
        path(cream, radial(WHITE, "#ffe9ee"), 4),
        arranged(mint_leaf, 0.42, (-16, -238, -30)),
        path("M-62-186Q0-172 62-186L46-12Q0 10-46-12Z", "#e3f4ff", 4),
        path("M-54-168Q0-154 54-168L40-24Q0-6-40-24Z", down(*PINK)),
        [circle(x, y, r, WHITE, opacity=0.5) for x, y, r in ((18, -60, 6), (26, -112, 4),
                                                            (-4, -88, 4), (4, -132, 7))],
        highlight("M-42-150L-32-44", 7),
        arranged(fruit.strawberry, 0.62, (-60, -186, -20)),
    )
