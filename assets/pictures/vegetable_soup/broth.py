"""What the soup is made of, and how it looks once it is cooked."""

import math
import random

from .. import add
from ..kit.crockery import arc
from ..kit.greens import PALE_LEAF, bay_leaf, celery_slice, coriander_leaf, lettuce_leaf
from ..kit.morsels import grains, sized
from ..kit.palette import CREAM, WHITE
from ..kit.svg import at, circle, ellipse, highlight, join, polar, radial, scatter
from ..kit.vegetables import carrot_slice, corn_kernel, garlic_clove, onion_piece, pea, potato_cube

PUREE = ("#ff6b4a", "#d92c1c")
BROTH = ("#ffdc73", "#f0a52c")
SOUP = ("#ffab45", "#ec5f22")
SOUP_EDGE = "#c4461a"
HERBS = ("#3f6b24", "#5f8a2e", "#2f5420")
PEPPER = ("#3b2a20", "#5f4634", "#2a1d16")

ONION = sized(onion_piece(), 0.34, 1.6)
GARLIC = sized(garlic_clove(), 0.3, 1.5)
CARROT = sized(carrot_slice(), 0.42, 1.8)
CELERY = sized(celery_slice(), 0.37, 1.6)
CABBAGE = sized(lettuce_leaf(PALE_LEAF), 0.4, 1.5)
PEA = at(0, 0, pea(), scale=0.21)
BAY_LEAF = sized(bay_leaf(), 0.72, 2)
POTATO = at(0, 0, potato_cube(), scale=0.42)
CORN = at(0, 0, corn_kernel(), scale=0.23)
GARNISH = sized(coriander_leaf(), 0.42, 1.8)


def centred(name, width, height, *parts):
    add(name, width, height, at(width / 2, height / 2, *parts))


def afloat(pieces, count, rx, ry, seed, scale=1):
    """Pieces that bob in the soup, each in a ripple of its own."""
    chance = random.Random(seed)
    drawn = [pieces[i % len(pieces)] for i in range(count)]
    chance.shuffle(drawn)
    ripple = ellipse(0, 0, 17, 15, SOUP_EDGE, opacity=0.2)
    return scatter([ripple + piece for piece in drawn], count, rx, ry, seed, scale)


def droplets(count, rx, ry, seed):
    """Beads of oil on a hot liquid."""
    beads = [circle(0, 0, r, "#ffe9a0", 1.2, stroke=CREAM, fill_opacity=0.5) for r in (3, 5, 4)]
    return scatter(beads, count, rx, ry, seed)


def pool(radius, tones, edge):
    """A round of liquid, seen from above."""
    return join(
        circle(0, 0, radius, radial(*tones), 3, stroke=edge),
        circle(0, 0, radius * 0.95, "none", radius * 0.03, stroke=WHITE, opacity=0.2),
        highlight(arc(radius * 0.87, -75, -30), radius * 0.035, 0.55),
    )


def spiral(radius, turns):
    """Path data that winds outwards from the origin."""
    steps = math.ceil(turns * 36)
    points = (polar(radius * i / steps, i * 10) for i in range(2, steps + 1))
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def finished_top(rx, ry, count, scale=1):
    """All that shows on the finished soup, over an oval."""
    pieces = [CARROT, PEA, POTATO, CORN, CELERY, CARROT, CORN, PEA, CABBAGE, ONION]
    return join(
        droplets(count // 2, rx, ry, 8),
        afloat(pieces, count, rx, ry, 12, scale),
        grains(HERBS + PEPPER[:1], count * 2, rx, ry, 5, 1.7),
        (at(x * scale, y * scale, GARNISH, turn=turn, scale=scale)
         for x, y, turn in ((-14, -2, -70), (14, 0, 75), (0, -12, 0))),
    )
