"""One bite of each fruit, about 60 across, and what the fruit bowl's pictures share."""

from .. import add
from ..kit import fruit
from ..kit.crockery import cast
from ..kit.morsels import ball, disc, dots, sized
from ..kit.palette import INK, WHITE
from ..kit.svg import at, clipped, ellipse, path, polar, radial, rect, ring, stroke

_GRAPE_TONES = (fruit.GRAPE, ("#d795e6", "#8a3aa8"), ("#b98cee", "#6a3ab5"))


def centred(name, width, height, *parts):
    add(name, width, height, at(width / 2, height / 2, *parts))


def oval_shadow(rx, ry):
    return cast(ellipse(2, 4, rx, ry, INK))


def grape(number=0):
    """Each number gives a grape of its own shade and lean."""
    berry = ball(30, _GRAPE_TONES[number % len(_GRAPE_TONES)], "#45206b")
    return at(0, 0, berry, turn=number * 17 % 44 - 20, scale=(0.98, 1.1))


def blueberry(radius):
    crown = at(radius * 0.2, -radius * 0.15, fruit.blueberry_crown(), scale=radius / 19)
    return ball(radius, fruit.BLUEBERRY, "#252c6e") + crown


def blueberry_half():
    veins = ring(5, 12, stroke("M0 10V-8", "#f1f5d0", 5))
    seeds = dots([polar(19, 36 + 72 * i) for i in range(5)], 3, "#7a4a78")
    flesh = ("#e3e8b8", "#c3b4e0", "#8f7ed0")
    return disc("#4f62c4", flesh, veins, seeds, thickness=7, edge="#252c6e")


def blackberry_half():
    """The beads cut open around the pale core."""
    beads = (polar(1, 30 * i) for i in range(1, 12))
    juicy = (ellipse(x * 24, 7 + y * 27, 6.5, 6.5, radial("#e070ae", "#96286e")) for x, y in beads)
    core = path("M0-24C16-20 17 10 0 27C-17 10-16-20 0-24Z", radial(WHITE, "#eebbd8"))
    return fruit.blackberry() + ellipse(0, 6, 24, 28, "#5a1c52") + "".join(juicy) + core


def cut_across(drawing, reach, side):
    """The upper (side -1) or the lower (1) part of a drawing that is 2 * `reach` wide there."""
    kept = rect(-400, min(0, side * 400), 800, 400, INK)
    return clipped(kept, drawing) + stroke(f"M{-reach} 0H{reach}", INK, 3)


def _kiwi_piece():
    return at(0, -16, cut_across(sized(fruit.kiwi_slice(), 0.8, 2.6), 35, 1))


KIWI = (sized(fruit.kiwi_slice(), 0.7, 2.6), _kiwi_piece())
MANGO = (at(0, 0, fruit.mango_cube(), scale=0.6),)
WATERMELON = (at(0, 0, fruit.watermelon_cube(), scale=0.64),)
BLUEBERRY = (blueberry(20), blueberry(19), sized(blueberry_half(), 0.45, 2.6))
GRAPES = tuple(at(0, 0, grape(number), scale=0.78) for number in range(3))
BLACKBERRY = tuple(at(0, 0, draw(), scale=0.66)
                   for draw in (fruit.blackberry, fruit.blackberry, blackberry_half))
BANANA = (sized(fruit.banana_slice(), 0.62, 2.6),)
PINEAPPLE = (sized(fruit.pineapple_chunk(), 0.72, 2.6),)
STRAWBERRY = (sized(fruit.strawberry_half(), 0.76, 2.6),)
ORANGE = (sized(fruit.orange_segment(), 0.84, 2.6),)

# In the order of the plates' numbers.
PLATEFULS = (KIWI, MANGO, WATERMELON, BLUEBERRY, GRAPES, BLACKBERRY, BANANA, PINEAPPLE, STRAWBERRY,
             ORANGE)
# Each group's fruits, in the order in which they go into the big bowl.
GROUPS = {
    1: (KIWI, MANGO, WATERMELON, BLUEBERRY),
    2: (PINEAPPLE, GRAPES, BANANA, BLACKBERRY),
    3: (KIWI, STRAWBERRY, ORANGE, BLACKBERRY),
}
