"""The kitchen behind every scene: walls, tables and counters, pale and without dark outlines."""

import random

from .. import add
from ..kit.ornaments import HEART, gingham, scallops
from ..kit.palette import CREAM, SKY, WALL, WHITE, WOOD
from ..kit.svg import at, circle, clipped, down, ellipse, group, join, path, rect, stroke

WIDTH = 768
HEIGHT = 1024
TABLE_DEPTH = 540
EDGE = 10
TABLE_TONE = "#f2be7e"
SEAM = "#cf8f4e"
FRAME = "#7fb5b0"
ROSE = ("#ffb3c4", "#e07f9a")
BUTTER = ("#ffe9a3", "#e3bd5c")
LILAC = ("#dcc8f7", "#ab8fd6")
ICE = ("#bfe3fa", "#7db4dc")
HERB = ("#a9e08a", "#74b862")
CLAY = ("#f7b694", "#d98d68")


def pastel(d, colours):
    return path(d, colours[0], 3, stroke=colours[1])


def wall(height):
    tiles = [
        rect(x + 2, y + 2, 60, 60, WHITE, rx=8, opacity=0.35)
        for x in range(0, WIDTH, 64)
        for y in range(0, height, 64)
    ]
    return rect(0, 0, WIDTH, height, down(*WALL)) + join(tiles)


def cloud(x, y, scale):
    outline = "M-36 8a16 16 0 0 1 22-18a20 20 0 0 1 36 6a12 12 0 0 1 0 24h-46a12 12 0 0 1-12-12z"
    return at(x, y, path(outline, WHITE), scale=scale)


def tree(x, y, scale):
    crown = [circle(*spot, "#86cf72") for spot in ((0, -44, 20), (-15, -28, 16), (15, -28, 16))]
    apples = [circle(*spot, 3.5, "#ff9a8a") for spot in ((-14, -30), (3, -48), (13, -26))]
    return at(x, y, rect(-4, -20, 8, 24, "#cfa070"), crown, apples, scale=scale)


def window(width, height):
    """A window on the garden, hanging from the origin at the middle of its top."""
    half = width // 2
    pane = rect(14 - half, 14, width - 28, height - 28, down(*SKY), 4, rx=10, stroke=FRAME)
    size = height / 170
    garden = [
        circle(half * 0.52, height * 0.36, 22 * size, "#ffe27a"),
        cloud(-half * 0.42, height * 0.4, size * 0.9),
        ellipse(half * 0.6, height, half, height * 0.3, "#bfe89c"),
        ellipse(-half * 0.5, height, half, height * 0.26, "#9fdc7c"),
        tree(half * 0.55, height * 0.82, size * 0.6),
    ]
    lobes = (width + 28) // 36
    return join(
        rect(-half, 0, width, height, WHITE, 4, rx=18, stroke=FRAME),
        pane,
        clipped(pane, garden),
        stroke(f"M0 14V{height - 14}", WHITE, 9),
        pastel(scallops(-18 * lobes, -8, lobes, 36, 22), ROSE),
        [circle(36 * i + 18 - 18 * lobes, 12, 4, WHITE) for i in range(lobes)],
    )


def jar(colours):
    return join(
        path("M-16-52H16Q24-48 24-38V-8Q24 0 16 0H-16Q-24 0-24-8V-38Q-24-48-16-52Z", WHITE),
        pastel("M-24-38H24V-8Q24 0 16 0H-16Q-24 0-24-8Z", colours),
        stroke("M-24-38Q-24-48-16-52H16Q24-48 24-38", colours[1], 3),
        rect(-19, -62, 38, 11, colours[1], rx=4),
        at(0, -19, path(HEART, WHITE), scale=0.42),
    )


def herb_pot():
    leaf = pastel("M0 0Q-18-28 0-54Q18-28 0 0Z", HERB)
    return join(
        [at(0, -32, leaf, turn=turn) for turn in (-52, 52, -24, 24, 0)],
        pastel("M-22-32H22L16 0H-16Z", CLAY),
        pastel("M-26-42H26V-30H-26Z", CLAY),
    )


def teapot():
    return join(
        stroke("M28-42Q56-44 48-22Q44-12 28-12", ICE[1], 6),
        pastel("M-28-12Q-44-16-50-46H-40Q-36-32-26-34Z", ICE),
        circle(0, -60, 6, ICE[1]),
        pastel("M-22 0Q-44-28-18-50Q0-62 18-50Q44-28 22 0Z", ICE),
        [circle(x, y, 4, WHITE) for x, y in ((-16, -28), (0, -38), (16, -28), (0, -16))],
    )


def shelf(*things):
    """A shelf whose top is at the origin, with (x, thing) pairs standing on it."""
    bracket = pastel("M-5 10H5V34H-5Z", (WHITE, FRAME))
    return join(
        [at(x, 0, bracket) for x in (-56, 56)],
        [at(x, 0, thing) for x, thing in things],
        rect(-84, 0, 168, 13, "#f8d6a4", 3, rx=6, stroke="#dcab6c"),
    )


def utensil_rail():
    ladle = stroke("M0 0V62", ROSE[1], 6) + pastel("M-19 60H19Q19 84 0 84T-19 60Z", ROSE)
    turner = join(
        stroke("M0 0V48", BUTTER[1], 6),
        pastel("M-12 46H12L17 86H-17Z", BUTTER),
        stroke("M-6 56V76M6 56V76", BUTTER[1], 3),
    )
    whisk = join(
        [ellipse(0, 62, rx, 26, "none", 2.5, stroke=LILAC[1]) for rx in (6, 16)],
        stroke("M0 0V36", LILAC[1], 8),
    )
    hung = (at(x, 4, tool) for x, tool in ((-48, ladle), (0, whisk), (48, turner)))
    return join(hung, rect(-76, -5, 152, 10, WHITE, 3, rx=5, stroke=FRAME))


def boards(top, height, tones):
    """Bare wood. No grain reaches its sides, so a narrower copy joins it without a mark."""
    chance = random.Random(height)
    grain = [
        stroke(f"M{chance.randint(12, 524)} {y}q60-8 120 0t110 0", "#d5924f", 3, opacity=0.4)
        for y in range(top + 40, top + height - 10, 33)
    ]
    seams = [rect(0, y, WIDTH, 3, SEAM, opacity=0.6) for y in range(top + 140, top + height, 132)]
    return join(rect(0, top, WIDTH, height, down(*tones)), grain, seams)


def back_edge(top):
    return rect(0, top, WIDTH, EDGE, SEAM)


def planks(top, height):
    """A wooden top with its back edge."""
    shine = rect(0, top + EDGE, WIDTH, 5, WHITE, opacity=0.25)
    return join(boards(top, height, WOOD), back_edge(top), shine)


def table(picture_height):
    """Fills the foot of a picture. On a tall screen a lower copy lies over the backdrop's, and
    must not show where it ends: so it has no edge, and its far half is of one tone."""
    return boards(picture_height - TABLE_DEPTH, TABLE_DEPTH, (TABLE_TONE, TABLE_TONE, WOOD[1]))


def furnished_wall(height):
    return join(
        wall(height),
        at(384, 96, window(332, 280)),
        at(106, 250, shelf((-52, jar(ROSE)), (0, jar(BUTTER)), (52, jar(LILAC)))),
        at(662, 366, shelf((-34, teapot()), (52, herb_pot()))),
        at(106, 330, utensil_rail()),
    )


def cupboards(top, height):
    """The front of a counter, under the lip of its top."""
    door = join(
        rect(-86, 0, 172, height, "#ffd0da", 3, rx=16, stroke=ROSE[1]),
        rect(-66, 52, 132, height, "#ffdfe6", 3, rx=12, stroke=ROSE[0]),
        circle(0, 27, 11, WHITE, 3, stroke=ROSE[1]),
    )
    return join(
        rect(0, top, WIDTH, height, ROSE[0]),
        [at(x, top + 46, door) for x in range(96, WIDTH, 192)],
        rect(0, top, WIDTH, 36, ROSE[1], opacity=0.4),
        rect(0, top, WIDTH, 26, SEAM),
        rect(0, top, WIDTH, 5, WOOD[0]),
    )


def counter(top, front, bottom):
    """A worktop with a checked runner, from its back edge to its front edge and down."""
    runner = rect(0, top + 60, WIDTH, front - top - 110, CREAM)
    lace = path(scallops(0, front - 52, 24, 32, 2), WHITE)
    return join(
        planks(top, front - top),
        gingham(runner, "#ff8a80", 800, 32),
        group(lace, at(0, top + front + 10, lace, scale=(1, -1)), opacity=0.9),
        cupboards(front, bottom - front),
    )


add("bg_3.png", WIDTH, HEIGHT, wall(256), at(384, 26, window(260, 152)), planks(194, 830))
add("bg_4.png", WIDTH, HEIGHT, furnished_wall(512), back_edge(HEIGHT - TABLE_DEPTH - EDGE),
    table(HEIGHT))
add("bg_5.png", WIDTH, 682, counter(132, 512, 682))
add("table1.png", WIDTH, 830, planks(0, 830))
add("table.png", WIDTH, 612, table(612))
add("black_screen.png", 8, 8, rect(0, 0, 8, 8, "#000000"))  # The game stretches it.
