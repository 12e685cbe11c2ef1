"""The fruits that are sliced. All slices of a fruit share a canvas, and stacked they are whole.

Each slice hides the cut face of the next one to its left, until it is pushed aside, so a whole
fruit shows no cut.
The first is pushed up to the resting knife, so the right ends are short and the stalks on the left.
"""

from ..kit import fruit
from ..kit.crockery import cast
from ..kit.morsels import DARK_LEAF, dots, leaf, sprout, stalk
from ..kit.palette import INK, WHITE
from ..kit.svg import across, at, circle, clipped, down, ellipse, highlight, join, path, polar
from ..kit.svg import polygon, radial, stroke
from .pieces import centred

_CANVAS = (460, 300)
_FAR = 300
_LINE = 4
# How far a slice reaches over the cut face of the next one, so that the face's outline is hidden.
_OVERLAP = 5


def _edges(points):
    return zip(points, [*points[1:], points[0]])


def _rounded(points):
    """The outline with its corners cut off until it is smooth."""
    for _ in range(4):
        points = [(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)
                  for a, b in _edges(points) for share in (0.25, 0.75)]
    return points


def _span(outline, x):
    """The top and the bottom of an outline at x."""
    crossings = [a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
                 for a, b in _edges(outline) if (a[0] <= x) != (b[0] <= x)]
    return min(crossings), max(crossings)


def _near_edge(outline, x, bulge):
    """Path data, from top to bottom, of the edge that a cut at x leaves in the skin."""
    top, bottom = _span(outline, x)
    return f"{x} {top:.2f}A{bulge} {(bottom - top) / 2:.2f} 0 0 0 {x} {bottom:.2f}"


def _slice(outline, skin, face, bulge, left, right):
    """The part of a fruit between two cuts, either of which is None at an end of the fruit."""
    inside = path(polygon(outline), WHITE)
    end = _FAR if right is None else right
    if left is None:
        band = f"M{-_FAR} {-_FAR}V{_FAR}"
    else:
        edge = left - _OVERLAP
        band = f"M{edge} {-_FAR}L{_near_edge(outline, edge, bulge)}V{_FAR}"
    body = clipped(path(f"{band}H{end}V{-_FAR}Z", WHITE), skin)
    if right is None:
        return body
    top, bottom = _span(outline, right)
    return body + clipped(inside, at(right, (top + bottom) / 2, face(bulge, (bottom - top) / 2)))


def _skin(outline, fill, *markings):
    d = polygon(outline)
    return join(
        cast(path(d, INK)), path(d, fill), clipped(path(d, WHITE), markings), stroke(d, INK, _LINE)
    )


def _declare(number, outline, skin, face, bulge, cuts):
    """`cuts` are the scene's strokes, from the right, measured from the fruit's home."""
    for i, (left, right) in enumerate(zip([*cuts, None], [None, *cuts]), 1):
        piece = _slice(outline, skin, face, bulge, left, right)
        centred(f"FB_screen1_fruit_{number}_{i}.png", *_CANVAS, piece)


def _banana_face(rx, ry):
    seeds = dots([(-2, -7), (-5, 2), (0, 7)], 1.8, "#8a6236")
    return (ellipse(0, 0, rx, ry, fruit.BANANA[1], 3)
            + ellipse(0, 0, rx - 3, ry - 5, radial(*fruit.BANANA_FLESH)) + seeds)


def _declare_banana():
    outline = _rounded([(-182, 52), (-172, 18), (-110, -48), (4, -84), (110, -66), (166, -24),
                        (180, 12), (156, 20), (100, 4), (8, 0), (-84, 24), (-158, 60)])
    skin = stalk("M-172 44L-192 66", "#a5a03a", 16) + circle(-194, 68, 8, "#6e4222", 3) + _skin(
        outline, down("#fff08a", "#ffdc45", "#ffbf1f"),
        stroke("M-174 44Q0-90 172 6", "#e8a818", 3.5),
        highlight("M-118-20Q-60-58 10-60", 7),
        circle(178, 12, 14, "#6e4222"),
    )
    _declare(5, outline, skin, _banana_face, 15, (130, 71, 14, -47, -96))


def _mango_face(rx, ry):
    return (ellipse(0, 0, rx, ry, "#f5602e", 3)
            + ellipse(0, 0, rx - 3, ry - 5, down("#ffee8c", "#ffc933"))
            + highlight(f"M-8 {-ry * 0.5}Q-14 0-8 {ry * 0.4}", 3))


def _declare_mango():
    # Lying on its side: broad and round at the stalk, narrowing to a blunt beak below on the right.
    outline = _rounded([(-182, -14), (-166, -82), (-108, -126), (-20, -140), (70, -128),
                        (138, -94), (172, -44), (182, 8), (168, 50), (132, 66), (80, 70),
                        (20, 80), (-50, 88), (-118, 76), (-166, 40)])
    top = stalk("M-170-46L-192-58", fruit.TWIG, 9)
    skin = top + _skin(
        outline, across("#8fcf48", "#d8dc4a", "#ffc83a", "#ff8a2e"),
        ellipse(110, -70, 100, 80, "#f0453a", opacity=0.45, filter="url(#blur-18)"),
        ellipse(-150, 0, 70, 90, "#5faf3a", opacity=0.35, filter="url(#blur-18)"),
        highlight("M-110-96Q-60-124 0-116", 11),
        dots([(70, 20), (84, -14), (60, -40), (-10, 44), (-70, 30), (134, -44)], 2.4, "#fff2b0"),
    ) + sprout(-184, -52, 190, 1.1, leaf(DARK_LEAF, 24))
    _declare(4, outline, skin, _mango_face, 22, (121, 32, -43, -102))


def _melon_face(rx, ry):
    pips = (ellipse(x, ry * y, 2.4, 5, fruit.SEED)
            for x, y in ((-6, -0.5), (-13, -0.18), (-7, 0.12), (-10, 0.46)))
    return join(
        ellipse(0, 0, rx, ry, "#f1fbd2", 3),
        ellipse(0, 0, rx - 4, ry - 10, down(*fruit.MELON)),
        pips,
    )


def _declare_watermelon():
    outline = [(x * 134, y * 106 - 4) for x, y in (polar(1, 3 * i + 1) for i in range(120))]
    bands = "M-136-4Q0-174 136-4Q0-62-136-4Q0 54 136-4Q0 166-136-4"
    skin = stalk("M-132-4q-16 0-18-16", fruit.TWIG, 5) + _skin(
        outline, radial("#a5e26a", "#49a83c"),
        stroke(bands, "#22702e", 17),
        stroke(bands, "#22702e", 25, stroke_dasharray="2 30"),
        highlight("M-104-48Q-86-76-60-86", 9, 0.6),
    )
    _declare(7, outline, skin, _melon_face, 24, (52, -1, -44))


_declare_banana()
_declare_mango()
_declare_watermelon()
