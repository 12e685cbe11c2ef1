"""Stars, hearts, rays, cloth and lettering, drawn around the origin."""

from .palette import CREAM, INK, WHITE, YOLK
from .svg import at, clipped, down, group, join, path, polar, polygon, rect, ring, text

HEART = "M0 20C-34-2-22-26-9-20Q-3-18 0-11Q3-18 9-20C22-26 34-2 0 20Z"
SPARKLE = "M0-20Q3-3 20 0Q3 3 0 20Q-3 3-20 0Q-3-3 0-20Z"
LETTER_WIDTH = 0.56  # Of an average letter, as a share of the font size.


def star_outline(radius):
    return polygon(polar(radius * (0.52 if i % 2 else 1), 36 * i) for i in range(10))


def star(radius=20):
    return path(star_outline(radius), down(*YOLK), radius * 0.15, stroke=WHITE)


def sparkle(radius=20, colour=WHITE):
    return at(0, 0, path(SPARKLE, colour), scale=radius / 20)


def rays(count, radius, fill):
    """A wheel of wedges as wide as the gaps between them."""
    half = 90 / count
    return ring(count, 0, path(polygon([(0, 0), polar(radius, -half), polar(radius, half)]), fill))


def gingham(shape, colour, reach, square=28):
    """Checked cloth inside a shape that lies within `reach` of the origin."""
    steps = range(-reach, reach, 2 * square)
    stripes = [
        [rect(step, -reach, square, 2 * reach, colour, opacity=0.35) for step in steps],
        [rect(-reach, step, 2 * reach, square, colour, opacity=0.35) for step in steps],
    ]
    return clipped(shape, rect(-reach, -reach, 2 * reach, 2 * reach, CREAM), stripes)


def scallops(left, top, count, width, drop):
    """Path data of a valance: a band `drop` deep with half-round lobes hanging from it."""
    lobe = f"a{width / 2} {width * 0.4} 0 0 0 {width} 0"
    return f"M{left} {top}v{drop}{lobe * count}v{-drop}Z"


def lettering(words, x, y, size, fill=WHITE, edge=INK):
    """Plump outlined words on the baseline y."""
    line = min(size * 0.22, 7 + size * 0.085)
    return join(
        text(words, x, y + size * 0.05, size, edge, line, stroke=edge),
        text(words, x, y, size, edge, line, stroke=edge),
        group(text(words, x, y, size, fill), stroke=fill, stroke_width=size * 0.035),
    )


def fitting_size(words, width, largest):
    """The font size at which the words fit a width."""
    return min(largest, round(width / (LETTER_WIDTH * len(words))))
