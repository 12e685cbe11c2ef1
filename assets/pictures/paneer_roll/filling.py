"""The filling, from crumbled paneer on its plate to the spoonful on the bread."""

import random

from .. import add
from ..kit.crockery import arc, bowl_above, cast
from ..kit.greens import coriander_leaf
from ..kit.morsels import grains, sized
from ..kit.palette import INK, PINK, WHITE
from ..kit.pantry import PANEER
from ..kit.svg import at, blob, blurred, circle, highlight, join, path, polar, radial, rect
from ..kit.svg import scatter, stroke
from ..kitchen.tools import DIPPING_SPOON_SIZE, on_dipping_spoon
from . import centred

LEAF = sized(coriander_leaf(), 0.36, 1.8)
FLECK = sized(coriander_leaf(), 0.2, 1.3)
PEPPER = ("#3b2a20", "#5f4634", "#2a1d16")
SPICE = ("#e2481f", "#b92f12", "#ff8a45")
MILK_EDGE = "#b7cfe3"

# The light and the dark tone of the crumbs, and their edge.
PLAIN = (*PANEER, "#c4a56f")
TINGED = ("#fff6d6", "#fbe2a2", "#cf9f55")
SPICED = ("#ffe7a3", "#fbc562", "#cf8a35")

LAYER_SIZE = 380
HEAP_RADIUS = 150


# The sizes of the crumbs, from a speck to a lump.
_CRUMB_SIZES = (4, 6, 8.5, 11, 7, 13, 5, 9.5)


def crumbs(tones):
    """Crumbled paneer: lumpy crumbs of many sizes, lit from the upper left."""
    light, dark, edge = tones
    lumps = []
    for seed, radius in enumerate(_CRUMB_SIZES):
        lump = blob(radius, radius * 0.82, seed, 0.28, 7)
        shine = circle(-radius * 0.3, -radius * 0.3, radius * 0.32, WHITE, opacity=0.7)
        lumps.append(path(lump, radial(light, dark), 2, stroke=edge) + shine)
    return lumps


def _heap(tones, rx, ry, seed):
    """Crumbled paneer; the crumbs stick out a little beyond the oval."""
    outline = blob(rx + 6, ry + 6, seed, 0.04, 16)
    return join(
        cast(path(outline, INK)),
        path(outline, radial(tones[0], tones[1]), 3),
        scatter(crumbs(tones), round(rx * ry / 55), rx - 4, ry - 4, seed),
    )


def mixture(rx, ry, seed, tones=SPICED):
    """The filling, with its spices and coriander spread evenly."""
    area = rx * ry
    return join(
        _heap(tones, rx, ry, seed),
        grains(SPICE + PEPPER[:1], round(area / 130), rx - 6, ry - 6, seed, 2.1),
        scatter([FLECK], round(area / 520) + 2, rx - 9, ry - 9, seed + 1),
    )


def _dusting(colour, radius, *specks):
    return join(blurred(9, circle(0, 0, radius, colour, opacity=0.75)), *specks)


def _streak(colour, start, width):
    """What has not been stirred in yet, wound out from the middle."""
    points = (polar(18 + step * 4.8, start + step * 11) for step in range(25))
    line = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return blurred(3, stroke(line, colour, width, opacity=0.7))


def _half_mixed(tones, streak_width, seed):
    colours = (SPICE[0], WHITE, SPICED[1], SPICE[2], WHITE)
    return join(
        _heap(tones, HEAP_RADIUS, HEAP_RADIUS, seed),
        (_streak(colour, 72 * i, streak_width) for i, colour in enumerate(colours)),
        grains(SPICE + PEPPER, 130, 135, 135, seed),
        scatter([LEAF, FLECK], 30, 132, 132, seed),
    )


def _milk():
    """A pool where it lands, and what has run down around the heap."""
    chance = random.Random(2)
    rays = (polar(146 + chance.uniform(-9, 7), angle) for angle in range(0, 360, 12))
    shore = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in rays) + "Z"
    moat = f"M0-174A174 174 0 0 0 0 174A174 174 0 0 0 0-174Z{shore}"
    return join(
        path(moat, WHITE, 3, stroke=MILK_EDGE, fill_rule="evenodd"),
        stroke(arc(163, 100, 150) + arc(163, -80, -40), "#dfeaf4", 4),
        at(0, -12, path(blob(44, 54, 5, 0.3), radial(WHITE, "#eef4fa"), 3, stroke=MILK_EDGE)),
        highlight("M-20-22q2-14 14-20", 5, 1),
    )


def _declare_bowl():
    # Each seasoning lies where its shaker's stream comes down.
    crystal = rect(-3, -3, 6, 6, WHITE, 1.3, stroke="#86a9c9", rx=1)
    layers = {
        "paneer": _heap(PLAIN, HEAP_RADIUS, HEAP_RADIUS, 1),
        "salt": at(-80, -20, _dusting(WHITE, 42, scatter([crystal], 85, 46, 50, 1))),
        "pepper": at(-12, 72, _dusting("#8a7566", 34, grains(PEPPER, 150, 50, 42, 2, 2.6))),
        "garam_masala": at(58, -8, _dusting(SPICE[0], 40, grains(SPICE, 190, 52, 54, 3, 2.8))),
        "milk": _milk(),
        "coriander_leaves": at(-6, -66, scatter([LEAF, LEAF, FLECK], 26, 76, 52, 4)),
        "mix": _half_mixed(PLAIN, 20, 5),
        "mix_2": _half_mixed(TINGED, 8, 6),
        "mix_1": mixture(HEAP_RADIUS + 4, HEAP_RADIUS + 4, 7),
    }
    for name, layer in layers.items():
        centred(f"PR_screen1_bowl_{name}.png", LAYER_SIZE, LAYER_SIZE, layer)


_declare_bowl()
centred("PR_screen1_plate_paneer.png", 170, 170, _heap(PLAIN, 64, 64, 2))
centred("PR_screen1_plate_coriander.png", 170, 170, scatter([LEAF], 44, 56, 56, 3))
centred("PR_screen1_coriander_pieces.png", 40, 40, LEAF)
centred("PR_screen1_paneer_pieces.png", 40, 40, *(at(x, y, crumb) for (x, y), crumb in
                                                 zip(((-8, -6), (9, -3), (0, 9)), crumbs(PLAIN)[2:])))

centred("PR_screen2_bowl.png", 280, 280, bowl_above(126, PINK))
centred("PR_screen2_mix_1.png", 220, 220, mixture(92, 92, 8))
add("PR_screen2_spoon_mix.png", *DIPPING_SPOON_SIZE, on_dipping_spoon(mixture(27, 29, 9)))
centred("PR_screen2_breadRoll.png", 400, 340, at(0, 88, mixture(165, 52, 10)))
