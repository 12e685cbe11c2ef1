"""Spoons, knives, the shared dishes, and the shapes that the game only measures or erases with."""

from .. import add, picture
from ..kit.crockery import SPOON_WOOD, bowl_above, cast, chopping_board, plate, spoon
from ..kit.palette import INK, PINK, RED, STEEL, WHITE
from ..kit.svg import across, at, circle, ellipse, highlight, join, path, rect, ring, stroke

DIPPING_SPOON_SIZE = (176, 220)
DIPPING_SPOON_BOWL = (44, 168)

# The canvas is this large so that the spoon meets its target from anywhere over the bowl.
_STIRRING_SPOON_SIZE = (340, 484)
_STIRRING_SPOON_BOWL = (124, 380)


def on_dipping_spoon(*load):
    """Puts a load, drawn around the origin and about 60 across, on the dipping spoon's canvas."""
    return at(*DIPPING_SPOON_BOWL, *load)


@picture("PR_screen2_spoon.png", *DIPPING_SPOON_SIZE)
def dipping_spoon():
    return on_dipping_spoon(at(0, 0, spoon(178, 64, handle=PINK), turn=37))


def _stirring_spoon(behind):
    grain = (stroke(f"M{x} -26q{x / 2} 26 0 52", SPOON_WOOD[1], 2, opacity=0.5) for x in (-13, 4))
    return at(
        *_STIRRING_SPOON_BOWL, behind, spoon(330, 92, SPOON_WOOD, handle=RED), grain, turn=14
    )


add(
    "sw1_spon.png", *_STIRRING_SPOON_SIZE,
    _stirring_spoon(at(6, 4, cast(ellipse(0, 0, 46, 60, INK), stroke("M0 0V-312", INK, 28)))),
)
add(
    "sw1_spon1.png", *_STIRRING_SPOON_SIZE,
    _stirring_spoon(
        ring(2, 0, highlight("M-62 -30q-14 36 4 70M-80 -12q-5 18 2 36", 6, 0.85)),
    ),
)


def _knife():
    """Tip up and edge to the left, around the origin."""
    blade = "M22 -184C-12 -146-29 -80-29 34H22Z"
    return join(
        path(blade, across(*STEEL)),
        path("M22 -184C-12 -146-29 -80-29 34H-18C-18 -70-6 -134 22 -184Z", WHITE),
        stroke("M20 -178C-6 -134-18 -70-18 32", STEEL[1], 1.5),
        path(blade, "none", 4),
        highlight("M10 -120Q2 -60 3 10"),
        path("M-12 44H24V166q0 18-19 18t-20-18C-15 130-5 100-12 44Z", across(*PINK), 4),
        rect(-15, 34, 41, 14, across(*STEEL), 4, rx=5),
        (circle(7, y, 4.5, WHITE, 2) for y in (78, 116, 154)),
    )


add("knife.png", 70, 380, at(35, 190, _knife()))
add("knife1.png", 380, 70, at(190, 35, _knife(), turn=-90))

add("S_screen1_plate.png", 216, 216, at(108, 107, plate(96)))
add("S_screen3_bowl.png", 460, 460, at(230, 230, bowl_above(215)))
add("FB_screen1_chopping_board.png", 650, 480, at(325, 240, chopping_board(620, 448)))


_BITE = 50
_TEETH = (9, 40, 17)
_BITE_EDGE = 4


def _bitten(colour, grown=0):
    """A round bite with the marks of teeth along its edge, grown outwards by `grown`."""
    count, reach, tooth = _TEETH
    return at(65, 65, circle(0, 0, _BITE + grown, colour),
              ring(count, reach, circle(0, 0, tooth + grown, colour)))


# What a bite takes away, and the edge that it leaves on the food around it.
add("eating.png", 130, 130, _bitten(WHITE))
add("eating_edge.png", 130, 130, _bitten(INK, _BITE_EDGE))


for _name in ("detectDiff.png", "detectSpr_img.png"):
    add(_name, 48, 48, circle(24, 24, 20, "none", 4), circle(24, 24, 6, INK))
