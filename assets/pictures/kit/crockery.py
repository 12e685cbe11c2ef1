"""Plates, bowls and the other things that food sits on, each drawn around the origin.

`tones` is a pair from the palette. A shadow reaches up to MARGIN beyond the thing that casts it,
so leave that much canvas, or pass shade=False.
"""

import random

from .palette import BLUE, CHINA, CREAM, INK, PINK, STEEL, WHITE
from .svg import (
    across, at, blob, blurred, circle, clipped, down, ellipse, group, highlight, join, path, polar,
    radial, rect, ring, scatter, stroke,
)

MARGIN = 14
BOWL_INSIDE = 0.86
BOWL_TILT = 0.36
BOARD = ("#fff0cf", "#f5d49c")
BOARD_EDGE = "#c98a4b"
SPOON_WOOD = ("#e9ac68", "#b9722f")
_HOLLOW = "#b9cbdb"


def cast(*silhouette):
    """The soft shadow of shapes, filled with INK, that lie on the table."""
    return at(2, 5, blurred(3, *silhouette), opacity=0.28)


def arc(radius, start, end):
    """Path data of a clockwise arc of at most a half turn, in degrees from straight up."""
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f}"


def _disc(radius, fill, shade):
    return join(cast(circle(0, 0, radius, INK)) if shade else "", circle(0, 0, radius, fill, 4))


def plate(radius, tones=PINK, shade=True):
    """A china plate from above with a coloured band; its well is 0.72 of the radius."""
    return join(
        _disc(radius, radial(*CHINA), shade),
        circle(0, 0, radius * 0.89, "none", radius * 0.05, stroke=tones[0]),
        circle(0, 0, radius * 0.72, down("#edf3f9", WHITE), 3, stroke="#cbd9e6"),
        highlight(arc(radius * 0.89, -70, -30), radius * 0.025),
    )


def bowl_above(radius, tones=BLUE, shade=True):
    """A bowl from above with a dotted rim; its inside is BOWL_INSIDE of the radius."""
    inside = radius * BOWL_INSIDE
    return join(
        _disc(radius, radial(*tones), shade),
        ring(18, (radius + inside) / 2, circle(0, 0, radius * 0.024, WHITE, opacity=0.85)),
        circle(0, 0, inside, down(_HOLLOW, CHINA[1], WHITE), 4, stroke=tones[1]),
        circle(0, inside * 0.04, inside * 0.6, "#f1f6fa", 3, stroke="#d3dfea"),
        highlight(arc(inside * 0.86, 110, 160), radius * 0.035, 0.9),
    )


def bowl_back(width, depth, tones=BLUE, tilt=BOWL_TILT, shade=True):
    """The far half of a bowl seen from the side and a little above: shadow, rim and inside.

    The origin is the middle of the opening, an oval `tilt` times as high as it is wide, and the
    foot ends `depth` below it. Draw the food over this, and bowl_front over the food.
    """
    rx, ry = width / 2, width / 2 * tilt
    return join(
        cast(ellipse(0, depth - 8, rx * 0.66, 9, INK)) if shade else "",
        ellipse(0, 0, rx, ry, tones[0], 4),
        ellipse(0, 0, rx - 9, ry - 7, across(_HOLLOW, CHINA[1], WHITE), 2, stroke=tones[1]),
    )


def hollow(width, tilt=BOWL_TILT):
    """The inside of an empty bowl_back: pale where it is deepest, shaded under the far rim."""
    rx, ry = width / 2 - 9, width / 2 * tilt - 7
    return clipped(
        ellipse(0, 0, rx, ry, INK),
        ellipse(0, ry * 0.3, rx * 1.1, ry * 1.2, radial(WHITE, CHINA[1], _HOLLOW)),
        blurred(6, path(f"M{-rx} 0A{rx} {ry} 0 0 1 {rx} 0A{rx} {ry * 0.7} 0 0 0 {-rx} 0Z",
                        _HOLLOW, opacity=0.5)),
    )


def leftovers(rx, ry, smear, crumbs, seed):
    """What eating leaves on a dish, over an oval around the origin: smears and crumbs."""
    chance = random.Random(seed)
    smears = (path(blob(rx * chance.uniform(0.26, 0.4), ry * chance.uniform(0.2, 0.32), seed + i,
                        0.3), smear, opacity=0.8)
              for i in range(4))
    placed = (at(chance.uniform(-0.6, 0.6) * rx, chance.uniform(-0.5, 0.5) * ry, part)
              for part in smears)
    return join(placed, scatter(crumbs, 28, rx * 0.82, ry * 0.75, seed, 0.75))


def _bowl_wall(rx, ry, bottom):
    """Path data of the outside of a bowl, below the near edge of its opening."""
    return (
        f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0C{rx} {bottom * 0.62} {rx * 0.62} {bottom} 0 {bottom}"
        f"C{-rx * 0.62} {bottom} {-rx} {bottom * 0.62} {-rx} 0Z"
    )


def bowl_front(width, depth, tones=BLUE, tilt=BOWL_TILT, glass=False):
    """The near wall that goes with bowl_back. Food shows through a glass one."""
    rx, ry = width / 2, width / 2 * tilt
    wall = _bowl_wall(rx, ry, depth - 7)
    foot = f"M{-rx * 0.42} {depth - 26}v16Q0 {depth + 10} {rx * 0.42} {depth - 10}v-16Z"
    lip = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0h-9A{rx - 9} {ry - 7} 0 0 1 {9 - rx} 0Z"
    drop = (depth - ry) * 0.36
    spots = (polar(1, angle) for angle in range(116, 245, 16))
    dots = (circle(x * rx * 0.9, y * ry + drop, width * 0.02, WHITE) for x, y in spots)
    return join(
        "" if glass else path(foot, tones[1], 4),
        path(lip, tones[0]),
        path(wall, radial(*tones), 4, fill_opacity=0.3 if glass else None),
        clipped(path(wall, INK), group(dots, opacity=0.85)),
        highlight(
            f"M{-rx * 0.72} {depth * 0.56}Q{-rx * 0.58} {depth * 0.74} {-rx * 0.36} {depth * 0.8}",
            width * 0.02,
            0.55,
        ),
    )


def bowl_side(width, depth, *food, tones=BLUE, tilt=BOWL_TILT, shade=True):
    """Both halves of a bowl with the food between them; none of it shows below the opening."""
    rx, ry = width / 2 - 2, width / 2 * tilt
    room = path(f"M{-rx} {-width}V0A{rx} {ry} 0 0 0 {rx} 0V{-width}Z", INK)
    return join(
        bowl_back(width, depth, tones, tilt, shade),
        clipped(room, *food),
        bowl_front(width, depth, tones, tilt),
    )


def chopping_board(width, height, tones=BOARD, shade=True):
    """A wooden board from above, with a juice groove and a hole to hang it by."""
    left, top = -width / 2, -height / 2
    face = rect(left, top, width, height - 12, down(*tones), 4, rx=40)
    grain = (
        stroke(
            f"M{left + 50 + row % 3 * width * 0.13} {top + height * (row + 1.2) / 9}"
            f"q{width * 0.12} -9 {width * 0.24} 0t{width * 0.24} 0",
            BOARD_EDGE, 3, opacity=0.22,
        )
        for row in range(7)
    )
    groove = (left + 20, top + 20, width - 40, height - 52)
    return join(
        cast(rect(left, top, width, height, INK, rx=40)) if shade else "",
        rect(left, top, width, height, BOARD_EDGE, 4, rx=40),
        face,
        grain,
        rect(*groove, "none", 5, stroke=BOARD_EDGE, rx=26, opacity=0.45),
        circle(-left - 52, top + 52, 13, BOARD_EDGE, 4),
        highlight(f"M{left + 10} {top + 90}v-46q0 -34 34 -34h70", 4),
    )


def spoon(length, width, tones=STEEL, handle=None):
    """A spoon with the middle of its bowl at the origin and its handle `length` straight up.

    The bowl is `width` across and 1.3 times as long. `handle` is the tones of a coloured grip.
    """
    rx, ry, neck, end = width / 2, width * 0.65, width * 0.1, width * 0.19
    outline = (
        f"M{-neck} {-ry * 1.2}L{-end} {end - length}a{end} {end} 0 0 1 {2 * end} 0"
        f"L{neck} {-ry * 1.2}C{neck} {-ry * 0.85} {rx} {-ry * 0.8} {rx} 0"
        f"A{rx} {ry} 0 0 1 {-rx} 0C{-rx} {-ry * 0.8} {-neck} {-ry * 0.85} {-neck} {-ry * 1.2}Z"
    )
    grip = (-end - 1, -length, 2 * end + 2, (length - ry) * 0.68)
    return join(
        path(outline, across(*tones), 4),
        ellipse(0, ry * 0.04, rx * 0.76, ry * 0.76, across(tones[1], tones[0])),
        rect(*grip, across(*handle), 4, rx=end + 1) if handle else "",
        highlight(f"M{-end * 0.3} {end * 1.4 - length}v{length * 0.26}", width * 0.05),
        highlight(f"M{rx * 0.52} 0q0 {ry * 0.4} {-rx * 0.3} {ry * 0.55}", width * 0.05),
    )


def napkin(width, height, colour="#ff8a80", check=28):
    """A checked cloth."""
    left, top = -width / 2, -height / 2
    outline = (left, top, width, height)
    stripes = [
        *(rect(left + x, top, check, height, colour) for x in range(0, int(width), 2 * check)),
        *(rect(left, top + y, width, check, colour) for y in range(0, int(height), 2 * check)),
    ]
    return join(
        rect(*outline, CREAM, rx=26),
        clipped(rect(*outline, INK, rx=26), group(stripes, fill_opacity=0.36)),
        rect(*outline, "none", 4, stroke=colour, rx=26),
    )


def serving_plate(rx, ry):
    """An oval plate with a spotted rim, seen from the front and above."""
    spots = (polar(1, angle) for angle in range(0, 360, 15))
    return join(
        cast(ellipse(0, 12, rx - 8, ry, INK)),
        ellipse(0, 9, rx - 6, ry, BLUE[1], 4),
        ellipse(0, 0, rx, ry, radial(*BLUE), 4),
        (circle(x * (rx - 17), y * (ry - 12), 4.5, WHITE, opacity=0.85) for x, y in spots),
        ellipse(0, 0, rx - 34, ry - 24, radial(*CHINA), 3, stroke=BLUE[1]),
        ellipse(0, 5, rx - 90, ry - 54, down("#edf3f9", WHITE), 3, stroke="#cbd9e6"),
    )
