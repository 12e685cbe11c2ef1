"""The cheese filling and what goes into it, each drawn around the origin."""

from ..kit.greens import coriander_leaf, spring_onion_ring
from ..kit.morsels import frill, sized, stalk
from ..kit.palette import INK, WHITE
from ..kit.svg import at, blob, clipped, highlight, join, path, polar, radial, scatter, stroke
from ..kit.vegetables import CARROT, capsicum_cube

CREAM_CHEESE = ("#fffef6", "#fbeec6")
CHEESE_FOLD = "#ead49c"
FILLING = ("#fff7c4", "#f6dc82")
FILLING_FOLD = "#e2bf5c"
FILLING_EDGE = "#a87a34"


def carrot_shred():
    d = "M-38 12Q0-22 38 6"
    return stalk(d, CARROT[1], 17, "#8f3f10") + stroke(d, CARROT[0], 9)


# Diced capsicum comes in pieces of a few shapes.
CAPSICUMS = [at(0, 0, capsicum_cube(seed=seed), scale=0.42) for seed in range(3)]
CAPSICUM = CAPSICUMS[0]
SHRED = at(0, 0, carrot_shred(), scale=0.52)
ONION = at(0, 0, spring_onion_ring(), scale=0.34)
CORIANDER = sized(coriander_leaf(), 0.42, 1.8)
BITS = [CAPSICUMS[0], CORIANDER, SHRED, ONION, CAPSICUMS[1], SHRED, CORIANDER, CAPSICUMS[2]]


def swirl(radius, turns, start=0):
    """Path data of a spiral that winds out from the origin."""
    steps = round(turns * 36)
    points = (polar(radius * (0.1 + 0.9 * i / steps), start + i * 10) for i in range(steps + 1))
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def ridge(d, colour, width=5):
    """A fold in something creamy: a groove with the light on its upper edge."""
    return stroke(d, colour, width, opacity=0.8) + at(-2, -width * 0.8, highlight(d, width * 0.7))


def creamy(d, tones, *markings, edge=FILLING_EDGE):
    return join(path(d, radial(*tones)), clipped(path(d, WHITE), *markings), stroke(d, edge, 3))


def cheese_whirl(radius):
    """Cream cheese from above."""
    folds = ridge(swirl(radius * 0.78, 2.4), CHEESE_FOLD, 2 + radius / 30)
    return creamy(frill(radius * 0.95, radius * 0.95, 11, 0.72), CREAM_CHEESE, folds)


def dollop(tones, fold, *toppings):
    """A soft, rounded scoop, about 100 across."""
    skirt = at(0, 8, creamy(frill(47, 31, 9, 0.68), (tones[1], fold), edge=INK))
    curl = at(0, -6, ridge(swirl(28, 1.6, 200), fold, 3), scale=(1.1, 0.85))
    scoop = "M-40 4C-44-24-20-38 2-38C26-38 44-20 40 4C36 20 16 24 0 24S-36 20-40 4Z"
    return skirt + creamy(scoop, tones, curl, toppings, highlight("M-29-12Q-24-26-10-30", 4, 0.9))


def filling_dollop():
    return dollop(FILLING, FILLING_FOLD, at(0, -6, scatter(BITS, 14, 34, 25, 5, 0.28)))


def mixed(d, rx, ry, count, seed, folds="", size=0.62):
    """Filling in the shape of path data, with `count` bits strewn over an oval."""
    return creamy(d, FILLING, folds, scatter(BITS, count, rx, ry, seed, size))


def smear(rx, ry):
    return mixed(blob(rx, ry, 4, 0.16), rx * 0.7, ry * 0.8, 8, 2, size=0.42)
