"""What is spooned into the jug: honey from its jar, peanut butter and yogurt from their bowl."""

from .. import add, picture
from ..kit.crockery import SPOON_WOOD, bowl_back, bowl_front
from ..kit.morsels import grains, sized, solid, stalk
from ..kit.palette import CREAM, INK, PURPLE, WHITE, YOLK
from ..kit.pantry import HONEY, peanut
from ..kit.svg import at, blob, circle, clipped, down, ellipse, highlight, join, path, radial
from ..kit.svg import rect, stroke, text
from ..kitchen.tools import DIPPING_SPOON_SIZE, on_dipping_spoon
from ..kitchen.vessels import GLASS, standing
from .blender import JUG_SIZE

_HONEY_EDGE = "#bd7416"
_JAR_SIZE = (190, 220)
_JAR = ("M32 30A63 14 0 0 0 158 30V52C186 70 186 150 170 186Q164 204 140 204H50Q26 204 20 186"
        "C4 150 4 70 32 52Z")
_DIPPER_SIZE = (170, 150)
# Above the point from which the drops fall.
_DIPPER_HEAD = (36, 112)

_BOWL_SIZE = (260, 240)
_BOWL_OPENING = (130, 90)
_BOWL_SHAPE = (236, 126, PURPLE)
_BUTTER = ("#f7cd85", "#e0a24e")
_BUTTER_EDGE = "#a8692a"
_YOGURT = (WHITE, "#e9eef5")
_YOGURT_EDGE = "#8fa3b8"


def _bee():
    body = "M-17 0A17 12 0 0 1 17 0A17 12 0 0 1-17 0Z"
    wings = (at(x, -15, ellipse(0, 0, 6, 9, GLASS, 2), turn=x * 4) for x in (-5, 5))
    return join(wings, solid(body, YOLK, stroke("M-8-12V12M1-12V12", INK, 4)),
                circle(10, -2, 2, INK))


add(
    "smoothie_honey.png", *_JAR_SIZE,
    standing(95, 205, 78),
    path(_JAR, GLASS),
    clipped(path(_JAR, INK), rect(0, 70, 190, 140, down(*HONEY)),
            ellipse(95, 70, 80, 10, "#ffe28a")),
    ellipse(95, 30, 63, 14, "#c4e8fb", 4),
)


@picture("smoothie_honey1.png", *_JAR_SIZE)
def jar_front():
    honey = path("M0 70H15A80 10 0 0 0 175 70H190V210H0Z", down(*HONEY), opacity=0.6)
    return join(
        clipped(path(_JAR, INK), honey),
        path(_JAR, "none", 4.5),
        path("M29 30A66 14 0 0 0 161 30V44A66 14 0 0 1 29 44Z", GLASS, 4, fill_opacity=0.75),
        highlight("M30 86Q21 120 28 164", 7),
        rect(48, 114, 98, 74, CREAM, 3, rx=24),
        at(97, 142, _bee()),
        text("Honey", 97, 176, 23, _HONEY_EDGE),
    )


def _on_dipper(*parts):
    return at(*_DIPPER_HEAD, *parts, turn=50)


add(
    "smoothie1_spoon.png", *_DIPPER_SIZE,
    _on_dipper(
        stalk("M0 0V-140", SPOON_WOOD[0], 11),
        circle(0, -146, 11, radial(*SPOON_WOOD), 3),
        highlight("M-2-44V-124", 3, 0.5),
        [rect(-half, y - 6, 2 * half, 12, down(*SPOON_WOOD), 3, rx=6)
         for y, half in ((-24, 16), (-12, 22), (0, 25), (12, 22), (24, 16))],
    ),
)
add(
    "smoothie1_spoon1.png", *_DIPPER_SIZE,
    at(*_DIPPER_HEAD,
       solid("M-28-2C-22-22 8-30 24-8C32 8 14 26 0 27Q-6 28-8 33Q-13 38-17 31C-20 22-32 14-28-2Z",
             HONEY, highlight("M-18-4Q-12-15 0-15", 4), edge=_HONEY_EDGE), opacity=0.9),
)
add(
    "smoothie_honey2.png", 32, 44,
    solid("M16 3C20 16 28 20 28 29A12 12 0 0 1 4 29C4 20 12 16 16 3Z", HONEY,
          highlight("M10 27q0 5 3 7", 3), edge=_HONEY_EDGE),
)


@picture("smoothie1_honey.png", *JUG_SIZE)
def drizzle():
    """It lies on top of the ice."""
    trail = "M66 136Q84 108 96 130T122 122T150 128T184 132M96 130V158M140 136V172"
    pool = "M92 118C96 100 150 98 156 118C158 136 92 138 92 118Z"
    return join(
        stalk(trail, HONEY[0], 9, _HONEY_EDGE),
        solid(pool, HONEY, highlight("M106 114q10-6 24-5", 4), edge=_HONEY_EDGE),
    )


def _yogurt(scale):
    """A soft peak, about 100 wide before it is scaled."""
    d = ("M-48 14C-52-4-36-10-30-12C-30-28-8-26 2-42C18-38 26-26 25-16C42-16 54 0 48 14"
         "C38 34-38 34-48 14Z")
    folds = stroke("M-30-12Q-4 0 25-16M-42 6Q0 22 38 2", "#c3d1de", 2.5)
    return sized(solid(d, _YOGURT, folds, edge=_YOGURT_EDGE), scale)


def _peanut_butter(scale):
    """A flat, crunchy swirl of the same width."""
    whirl = "M2 0q12 2 4 8q-22 6-26-6q4-16 30-12q26 6 16 22q-20 14-52 4"
    crunch = grains(("#fff0c8", "#c98536"), 16, 40, 22, 2, 2.2)
    marks = stroke(whirl, "#cf8d3c", 3) + at(0, -2.5, highlight(whirl, 2, 0.45))
    return sized(solid(blob(50, 30, 4), _BUTTER, marks, crunch, edge=_BUTTER_EDGE), scale)


def _bowlful(tones, edge, *topping):
    return at(*_BOWL_OPENING, ellipse(0, 6, 103, 31, radial(*tones), 3, stroke=edge), topping)


def _declare_spoonful(dollop, on_spoon, in_jug, height):
    """In the jug the dollop comes to rest on what is there, at a height of the jug's canvas."""
    add(on_spoon, *DIPPING_SPOON_SIZE, on_dipping_spoon(at(1, 0, dollop(0.66), turn=-20)))
    add(in_jug, *JUG_SIZE, at(136, height, dollop(1.2)))


add("smoothie1_bowl.png", *_BOWL_SIZE, at(*_BOWL_OPENING, bowl_back(*_BOWL_SHAPE)))
add("smoothie1_bowl2.png", *_BOWL_SIZE, at(*_BOWL_OPENING, bowl_front(*_BOWL_SHAPE)))
add("smoothie1_greek_yogurt.png", *_BOWL_SIZE,
    _bowlful(_YOGURT, _YOGURT_EDGE, at(-8, -8, _yogurt(1.45))))
add(
    "smoothie1_penut_butter.png", *_BOWL_SIZE,
    _bowlful(_BUTTER, _BUTTER_EDGE, at(4, 0, _peanut_butter(1.3), scale=(1.3, 0.85)),
             (at(x, y, sized(peanut(), 0.62), turn=turn)
              for x, y, turn in ((-78, -10, -24), (-48, -22, 28)))),
)
_declare_spoonful(_peanut_butter, "sw1_spoon_butter.png", "smoothie1_jug_peanut.png", 238)
_declare_spoonful(_yogurt, "sw1_spoon_yogurt.png", "smoothie1_jug_yogurt.png", 176)
