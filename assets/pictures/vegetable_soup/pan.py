"""The layers of the soup in the pan. They turn as one, so each is round and centred."""

import random

from ..kit.crockery import arc
from ..kit.morsels import frill, grains
from ..kit.palette import WHITE
from ..kit.svg import at, blob, blurred, circle, clipped, group, highlight, join, path, polar
from ..kit.svg import radial, ring, scatter, stroke
from ..kitchen.stove import PAN_INSIDE
from .broth import BAY_LEAF, CABBAGE, CARROT, CELERY, CORN, GARLIC, HERBS, ONION, PEA, PEPPER
from .broth import POTATO, SOUP, SOUP_EDGE, afloat, centred, droplets, finished_top, pool
from .broth import spiral

_SIZE = 2 * PAN_INSIDE
_RADIUS = PAN_INSIDE - 5
# How far from the middle a piece may lie.
_REACH = _RADIUS - 24
_PUREE = ("#ff7a2e", "#f04424")
_OIL = ("#fff08a", "#ecc52c")

# Each with its number of pieces, and where its heap lands, in degrees from straight up.
_VEGETABLES = {
    "onion": (ONION, 16, 20),
    "garlic": (GARLIC, 11, 200),
    "carrot": (CARROT, 13, 140),
    "celery": (CELERY, 13, 320),
    "cabbage": (CABBAGE, 10, 80),
    "mater": (PEA, 26, 260),
}


def _layer(name, *parts):
    centred(name, _SIZE, _SIZE, *parts)


def _strewn(piece, count, seed):
    """Pieces all over the pan, in no pattern that another layer would repeat."""
    chance = random.Random(seed)
    places = (
        polar(_REACH * chance.uniform(0.02, 1) ** 0.5, 360 * (i + chance.random()) / count)
        for i in range(count)
    )
    return join(at(x, y, piece, turn=chance.uniform(0, 360)) for x, y in places)


def _declare_vegetables():
    """Each as it lands, half stirred, and spread out and glazed."""
    glaze = circle(0, 0, 19, "#f0b53c", opacity=0.3)
    for name, (piece, count, angle) in _VEGETABLES.items():
        heap = at(*polar(76, angle), scatter([piece], count, 42, 42, angle))
        smear = at(0, 0, at(0, -72, scatter([piece], count, 76, 40, angle + 1)), turn=angle + 25)
        for stage, layer in enumerate((heap, smear, _strewn(glaze + piece, count + 3, angle)), 1):
            _layer(f"soup_{name}_ani{stage}.png", layer)


def _spill(outline, tones, edge, opacity):
    """A liquid that the vegetables show through. It grows from nothing, so it carries no pieces."""
    deep_rim = clipped(path(outline, WHITE), blurred(9, stroke(outline, tones[1], 36)))
    return join(path(outline, radial(*tones), opacity=opacity), deep_rim, stroke(outline, edge, 3))


def _puree():
    """A thin coat with a thick swirl on it: any more red would turn the greens brown."""
    swirl = spiral(118, 2.1)
    return join(
        _spill(frill(122, 122, 9, 0.62), _PUREE, "#c42a18", 0.3),
        blurred(3, stroke(swirl, _PUREE[1], 20, opacity=0.6)),
        stroke(swirl, _PUREE[1], 12),
        stroke(swirl, "#ffb59c", 3, opacity=0.7, stroke_dasharray="26 60"),
    )


def _broth():
    outline = blob(_RADIUS + 3, _RADIUS + 3, 6, 0.015, 24)
    return join(
        _spill(outline, ("#ffd23c", "#ffa62b"), "#d97f22", 0.34),
        droplets(16, _REACH, _REACH, 4),
        highlight(arc(_RADIUS - 18, -75, -30), 5, 0.55),
    )


def _cooked():
    bubble = circle(0, 0, 7, SOUP[0], 2, stroke="#ffe2b0") + highlight(arc(4, -80, -10), 1.5)
    pieces = [CARROT, PEA, POTATO, CELERY, PEA, CABBAGE, ONION]
    return join(
        pool(_RADIUS, ("#ff9440", "#dd4a1c"), SOUP_EDGE),
        scatter([bubble], 22, _REACH + 6, _REACH + 6, 9),
        afloat(pieces, 36, _REACH, _REACH, 7),
        ring(2, 70, BAY_LEAF, 50),
        grains(HERBS, 70, _REACH, _REACH, 3, 1.8),
    )


def _finished():
    return join(
        pool(_RADIUS, SOUP, SOUP_EDGE),
        stroke(spiral(126, 2.5), "#ffd58a", 6, opacity=0.5),
        finished_top(_REACH, _REACH, 52),
    )


def _thyme():
    leaf = path("M0-6Q5 0 0 6Q-5 0 0-6Z", HERBS[1], 1, stroke=HERBS[2])
    return scatter([at(x, 0, leaf) for x in (0, 9, 4)], 60, _REACH, _REACH, 11)


_declare_vegetables()
_layer(
    "soup_oil.png",
    path(blob(128, 128, 5, 0.06), radial(*_OIL), 3, stroke="#d9ab1a", opacity=0.85),
    droplets(14, 104, 104, 2),
    highlight(arc(104, -80, -30), 6),
)
_layer("soup_tomato_sauce.png", _puree())
_layer("soup_veg_broth.png", _broth())
_layer("soup_bay_leaf.png", ring(3, 66, BAY_LEAF, 50))
_layer("soup_boil_potato.png", ring(6, 104, POTATO, 22), ring(3, 42, POTATO, 110))
_layer("soup_salt.png", group(grains((WHITE,), 150, 112, 112, 1, 2.8), stroke="#c9d6e2",
                              stroke_width=0.7))
_layer("soup_pepper.png", grains(PEPPER, 130, 116, 116, 2, 2.2))
_layer("soup_dried_thyme.png", _thyme())
_layer("ready_soup.png", _cooked())
_layer("soup_corn.png", scatter([CORN], 38, 78, 78, 4))
_layer("ready_soup1.png", _finished())
