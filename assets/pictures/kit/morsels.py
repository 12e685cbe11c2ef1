"""The shapes that ingredients are made of.

Every ingredient (vegetables, greens, fruit, pantry) is a function that draws around the origin
and fills about 100 by 100, cut pieces included: place and size it with `at` or `scatter`.
"""

import math
import random

from .palette import INK, LEAF, WHITE
from .svg import at, blob, circle, clipped, down, ellipse, highlight, join, path, polar, polygon
from .svg import radial, scatter, stroke

LINE = 3
LEAF_EDGE = "#2f6b22"
VEIN = "#dcf5a8"
DARK_LEAF = ("#6cc74a", "#2e8b35")


def sized(part, scale, line=LINE):
    """An ingredient made larger or smaller, with an outline that ends up `line` wide."""
    relined = part.replace(f'stroke-width="{LINE}"', f'stroke-width="{line / scale:.2f}"')
    return at(0, 0, relined, scale=scale)


def solid(d, tones, *markings, edge=INK):
    """An outlined, shaded shape whose markings stop at its outline."""
    inside = clipped(path(d, WHITE), *markings) if markings else ""
    return join(path(d, radial(*tones)), inside, stroke(d, edge, LINE))


def ball(radius, tones, edge=INK):
    """A shiny round thing."""
    shine = ellipse(0, -radius * 0.58, radius * 0.3, radius * 0.16, WHITE, opacity=0.7)
    line = min(LINE, radius / 5)
    return circle(0, 0, radius, radial(*tones), line, stroke=edge) + at(0, 0, shine, turn=-40)


def stalk(d, colour, width, edge=INK):
    """An outlined line."""
    return stroke(d, edge, width + 5) + stroke(d, colour, width)


def dots(points, radius, colour, **attributes):
    return join(circle(x, y, radius, colour, **attributes) for x, y in points)


def frill(rx, ry, lobes, bulge=0.6):
    """Path data of an oval with a scalloped edge; a larger `bulge` gives flatter scallops."""
    rays = (polar(1, 360 * (i + 0.5) / lobes) for i in range(lobes + 1))
    points = [(x * rx, y * ry) for x, y in rays]
    arcs = (
        "A{0:.2f} {0:.2f} 0 0 1 {1:.2f} {2:.2f}".format(math.dist(a, b) * bulge, *b)
        for a, b in zip(points, points[1:])
    )
    return "M{:.2f} {:.2f}{}Z".format(*points[0], "".join(arcs))


def veins(reach, colour=VEIN):
    """The ribs of an upright leaf; `reach` is how far they spread to either side."""
    ribs = "".join(f"M{-reach} {y - 15}L0 {y}L{reach} {y - 15}" for y in (-8, 9, 26))
    return stroke(ribs, colour, 2, opacity=0.8) + stroke("M0-32V44", colour, 3)


def leaf(tones=LEAF, breadth=30, vein=VEIN, edge=LEAF_EDGE):
    """A pointed leaf, 96 long, tip up."""
    d = f"M0-48C{breadth}-26 {breadth + 6} 24 0 48C{-breadth - 6} 24 {-breadth}-26 0-48Z"
    return solid(d, tones, veins(breadth * 0.45, vein), edge=edge)


def sprout(x, y, turn, scale, part):
    """An upright part that grows out of the point (x, y)."""
    return at(x, y, at(0, -46, part), turn=turn, scale=scale)


def cube(tones, edge=INK, markings=""):
    """A diced piece of anything. Its outline is heavy, since dice are drawn small."""
    outline = "M-6-41Q0-44 6-41L36-27Q41-24 41-18V20Q41 25 36 28L6 43Q0 46-6 43L-36 28"
    outline += "Q-41 25-41 20V-18Q-41-24-36-27Z"
    faces = (
        path(polygon([(0, -46), (44, -24), (0, -4), (-44, -24)]), WHITE, opacity=0.35),
        path(polygon([(0, -4), (44, -24), (44, 30), (0, 48)]), edge, opacity=0.14),
    )
    return join(
        path(outline, down(*tones)),
        clipped(path(outline, WHITE), faces, markings),
        highlight("M-30-9V12M-28-22L-4-11", 4, 0.6),
        stroke(outline, edge, 4.5),
    )


def disc(rind, flesh, *markings, thickness=5, edge=INK):
    """A round slice: the colour of its rind, the tones of its flesh, and what shows in it."""
    skin = circle(0, 0, 45, rind, LINE, stroke=edge)
    return join(skin, circle(0, 0, 44 - thickness, radial(*flesh)), *markings)


def grains(colours, count, rx, ry, seed, size=2.2):
    """Salt, pepper or spice strewn over an oval; `size` is the radius of a grain."""
    chance = random.Random(seed)
    specks = []
    for i in range(count):
        speck = path(blob(size, size * 0.8, i, 0.3, 5), colours[i % len(colours)])
        specks.append(at(chance.uniform(0, size * 3), 0, speck, scale=chance.uniform(0.7, 1.3)))
    return scatter(specks, count, rx, ry, seed)
