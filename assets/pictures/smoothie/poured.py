"""What is poured into the jug: the containers, their grains, and what the jug gains.

Every container has its opening at the upper left, where its scene puts the stream.
"""

from .. import add, picture
from ..kit.fruit import COCONUT
from ..kit.morsels import grains, sized, solid
from ..kit.palette import CREAM, INK, PINK, PURPLE, RED, STEEL, WHITE, YOLK
from ..kit.pantry import CHOCOLATE, chocolate, cocoa
from ..kit.svg import across, at, blob, circle, clipped, down, ellipse, highlight, join, path
from ..kit.svg import radial, rect, scatter, stroke, text
from ..kitchen.vessels import GLASS, standing
from .blender import JUG_MIDDLE, JUG_SIZE, in_jug
from .flavours import vanilla

_POWDER_SIZE = (170, 200)
# The margin below lifts the nut above its resting point, so that its straw is under the finger.
_COCONUT_SIZE = (160, 246)
_COCOA = ("#8a5230", "#55301a")
_VANILLA = ("#fff8dc", "#f0d995")
_VANILLA_EDGE = "#b8934a"


def _chip():
    d = "M0-11C3-5 11 0 11 6Q0 13-11 6C-11 0-3-5 0-11Z"
    return path(d, radial(*CHOCOLATE), 1.5, stroke="#3a1d0c") + highlight("M-2-3L-6 3", 2, 0.5)


def _heap(tones, edge, specks, scale):
    d = "M-60 12C-38 2-20-26 0-26S38 2 60 12Q0 30-60 12Z"
    return sized(solid(d, tones, grains(specks, 50, 54, 22, 4, 1.5), edge=edge), scale, 2.5)


@picture("smoothie1_cocoa.png", *_POWDER_SIZE)
def cocoa_box():
    """An open box with a lip."""
    side = "M12 16L36 38H154V180Q154 186 148 186H42Q36 186 36 180V70Z"
    return join(
        standing(93, 186, 62),
        path("M12 16L52 22H146L154 38H36Z", "#7a2020", 4),
        at(96, 32, _heap(_COCOA, INK, ("#b57f52",), 0.85)),
        solid(side, RED, stroke("M30 48H160M30 178H160", YOLK[0], 6)),
        path(side, "none", 4),
        path("M12 16L36 38V70Z", across(*STEEL), 3.5),
        rect(48, 62, 94, 104, CREAM, 3, rx=22),
        at(95, 102, sized(cocoa(), 0.74, 2.4)),
        text("Cocoa", 95, 155, 24, _COCOA[1]),
    )


@picture("smoothie1_chocolate.png", *_POWDER_SIZE)
def chocolate_bag():
    """A bag of chips with a corner torn open."""
    bag = ("M6 20L30 6H156C146 60 164 130 154 178Q152 186 142 186H36Q26 186 24 178"
           "C16 130 30 70 6 20Z")
    seal = stroke("".join(f"M{x} 8v14" for x in range(48, 156, 9)), PURPLE[1], 3)
    return join(
        standing(88, 186, 66),
        solid(bag, PURPLE, rect(0, 0, 170, 25, "#e2ccfb"), seal, highlight("M36 62Q36 110 34 150")),
        path(bag, "none", 4),
        at(19, 15, ellipse(0, 0, 16, 7, CHOCOLATE[1], 3), turn=-30),
        at(18, 13, _chip(), turn=-35, scale=0.8),
        circle(92, 92, 50, CREAM, 3),
        at(92, 92, sized(chocolate(), 0.86, 2.4)),
        text("Chocolate", 90, 169, 22, WHITE, 4),
    )


def _vanilla_jar(*stopper):
    jar = "M50 66H136C156 84 156 150 150 174Q148 186 134 186H52Q38 186 36 174C30 150 30 84 50 66Z"
    powder = path("M20 92Q60 78 96 88T170 84V190H20Z", down(*_VANILLA), 2, stroke=_VANILLA_EDGE)
    return join(
        standing(91, 186, 58),
        path(jar, GLASS),
        clipped(path(jar, INK), powder),
        path(jar, "none", 4),
        at(20, 19, stopper, rect(-11, 0, 22, 64, across(*STEEL), 3.5),
           ellipse(0, 0, 11, 4, "#6c7a89", 3), turn=-54),
        path("M48 62C50 22 136 22 138 62Z", radial(*STEEL), 4),
        rect(44, 58, 98, 14, across(*STEEL), 4, rx=6),
        highlight("M72 46q10-8 24-8M46 96Q41 130 45 166", 4.5, 0.9),
        rect(54, 96, 84, 82, "#5fb8e8", 3, rx=18),
        at(97, 126, sized(vanilla(), 0.56, 1.8)),
        text("Vanilla", 96, 170, 20, WHITE),
    )


def _coconut(*stopper):
    """A nut with its top cut off, and a fat straw to pour through."""
    shell = "M34 76C6 120 34 180 88 180S170 120 142 76Z"
    hair = scatter([stroke("M0-7Q3 0 0 7", "#d0a070", 2.2)], 40, 64, 48, 5, turn=16)
    straw = "M0 0V88"
    return join(
        standing(88, 179, 50),
        solid(shell, COCONUT, at(88, 134, hair), highlight("M36 116Q36 140 50 156", 5, 0.35)),
        path(shell, "none", 4),
        ellipse(88, 76, 55, 26, COCONUT[1], 4),
        ellipse(88, 76, 50, 21, WHITE),
        ellipse(88, 78, 37, 13, down("#ddd6c4", "#fffcf2")),
        at(15, 17, stopper, stroke(straw, INK, 22, stroke_linecap="butt"),
           stroke(straw, WHITE, 15, stroke_linecap="butt"),
           stroke(straw, PINK[1], 15, stroke_dasharray="11 11", stroke_linecap="butt"),
           ellipse(0, 0, 9.5, 5, CREAM, 3), turn=-46),
        ellipse(81, 84, 20, 7, "#fffcf2"),
    )


def _pool(height, body, edge):
    """A liquid that fills the jug up to a height of its canvas."""
    return in_jug(
        rect(0, height, 240, 330 - height, across(edge, body, body, body, edge)),
        ellipse(JUG_MIDDLE, height, 96, 13, WHITE, 2.5, stroke=edge),
    )


def _declare_grain(name, tones, edge):
    add(name, 24, 24, at(12, 12, path(blob(10, 9, 3, 0.15, 7), radial(*tones), 2, stroke=edge)))


add("smoothie1_vanilla.png", *_POWDER_SIZE,
    _vanilla_jar(rect(-12, -12, 24, 14, down(*RED), 3, rx=6)))
add("smoothie1_vanilla1.png", *_POWDER_SIZE, _vanilla_jar())
add("smoothie1_coconut.png", *_COCONUT_SIZE,
    _coconut(circle(0, -1, 11, radial(*YOLK), 3)))
add("smoothie1_coconut1.png", *_COCONUT_SIZE, _coconut())

_declare_grain("smoothie1_jug_cocoa1.png", _COCOA, _COCOA[1])
_declare_grain("smoothie1_jug_vanilla1.png", _VANILLA, _VANILLA_EDGE)
add("smoothie1_jug_chocolate1.png", 24, 24, at(12, 12, _chip(), scale=0.9))

add("smoothie1_jug_cocoa.png", *JUG_SIZE,
    at(112, 216, _heap(_COCOA, INK, ("#b57f52", "#3a1d0c"), 1.15)))
add("smoothie1_jug_chocolate.png", *JUG_SIZE,
    at(126, 204, scatter([_chip()], 22, 72, 24, 6, 1.05, 50)))
add("smoothie1_jug_vanilla.png", *JUG_SIZE,
    at(124, 168, _heap(_VANILLA, _VANILLA_EDGE, ("#7a4c2c", WHITE), 1.05)))
add("smoothie1_jug_milk.png", *JUG_SIZE, _pool(172, WHITE, "#cfdbe8"))
add("smoothie1_jug_coconut.png", *JUG_SIZE, _pool(168, "#fffcf2", "#e2d8bf"))
