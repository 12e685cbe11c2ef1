"""What is poured from: the water jug, the oil bottle and the milk carton."""

from .. import add, picture
from ..kit.crockery import cast
from ..kit.palette import BLUE, CHINA, CREAM, INK, LEAF, PINK, WHITE
from ..kit.svg import (
    across, at, circle, clipped, down, ellipse, highlight, join, path, radial, rect, stroke, text,
)

GLASS = "#e6f6ff"

_WATER = ("#8fdcff", "#3aa9ee")
_JUG = (
    "M13 34Q50 20 96 26H158C150 70 172 110 172 176Q172 222 136 222H72Q36 222 36 176"
    "C36 130 54 96 48 72Q40 48 13 34Z"
)
_OIL = ("#ffe45e", "#e3b414")
_OIL_SIZE = (130, 310)
_BOTTLE = (
    "M50 34V84C50 112 14 116 14 160V274Q14 294 36 294H94Q116 294 116 274V160"
    "C116 116 80 112 80 84V34Z"
)


def standing(x, y, half_width):
    """The shadow at the foot of something that stands on the table."""
    return cast(ellipse(x, y - 5, half_width, 8, INK))


def level(x, y, tipped, *parts):
    """Parts that stand upright at (x, y) once the picture is tipped that far to the left."""
    return at(x, y, *parts, turn=tipped)


def _jug(water):
    handle = "M156 58C216 46 214 150 170 168"
    bubbles = ((84, 176, 6), (104, 196, 4), (70, 148, 4), (92, 130, 3))
    return join(
        stroke(handle, INK, 22),
        stroke(handle, BLUE[0], 14),
        highlight("M172 56q16 4 22 22", 3),
        path(_JUG, GLASS, opacity=0.94),
        clipped(path(_JUG, INK), water, rect(0, 210, 220, 20, WHITE, opacity=0.45)),
        (circle(x, y, r, "none", 2, stroke=WHITE, opacity=0.8) for x, y, r in bubbles),
        (stroke(f"M{130 + y // 30} {y}h20", BLUE[1], 3) for y in range(104, 190, 26)),
        path(_JUG, "none", 4),
        path("M13 34Q50 20 96 26H158Q120 46 70 42Q40 36 13 34Z", "#c4e8fb", 3),
        highlight("M62 92Q62 116 54 144T54 196", 7),
    )


def _water():
    """Water whose surface runs through the origin."""
    surface = "M-180 0" + "q15 -7 30 0t30 0" * 6
    return join(path(f"{surface}V150H-180Z", down(*_WATER)), stroke(surface, WHITE, 4))


add("S_screen1_water_jug2.png", 220, 240, standing(104, 224, 76), _jug(at(110, 78, _water())))
add("S_screen1_water_jug1.png", 220, 240, _jug(level(84, 110, 80, _water())))


def _olive_label():
    olive = join(
        ellipse(0, 0, 11, 15, radial("#b5cf4a", "#62851f"), 2.5), highlight("M-5 -2q0-5 3-7", 2.5)
    )
    leaf = path("M0 0Q12 -13 30 0Q12 11 0 0Z", down(*LEAF), 2.5)
    return join(
        ellipse(0, 0, 38, 44, CREAM, 3),
        at(0, -20, leaf, turn=-18),
        at(0, -20, leaf, turn=198),
        at(-11, -4, olive, turn=20),
        at(12, -2, olive, turn=-20),
        text("Oil", 0, 34, 21, "#62851f"),
    )


def _bottle():
    """Only tinted, because the oil is a picture of its own behind it."""
    return join(
        path(_BOTTLE, across(WHITE, "#cdeec0"), 4, fill_opacity=0.3),
        rect(44, 28, 42, 14, across("#f1fbe9", "#b4dba0"), 4, rx=6),
        highlight("M44 130Q27 142 26 166V264", 6),
        highlight("M58 52v30", 4),
        at(67, 214, _olive_label()),
    )


add(
    "olive_oil.png", *_OIL_SIZE,
    cast(stroke("M20 292H110", INK, 8)),
    rect(50, 4, 30, 34, across("#e8b97e", "#b97c3f"), 4, rx=7),
    _bottle(),
)
add("olive_oil1.png", *_OIL_SIZE, _bottle())
add(
    "olive_oil2.png", *_OIL_SIZE,
    clipped(path(_BOTTLE, INK), rect(0, 72, 130, 230, across(*_OIL)), rect(0, 72, 130, 5, CREAM)),
)


def _oil_stream(frame):
    """From inside the tipped bottle's neck to the middle of the pan."""
    flow = "M252 21L208 38C164 54 144 110 143 262"
    ripples = (14 + (frame * 10 + lag) % 30 for lag in (0, 15))
    return join(
        ellipse(143, 266, 48, 24, _OIL[0], opacity=0.6),
        (ellipse(143, 266, r, r / 2, "none", 3, stroke=_OIL[1], opacity=0.8) for r in ripples),
        stroke(flow, "#cf9d0c", 16),
        stroke(flow, _OIL[0], 11),
        stroke(flow, CREAM, 3, stroke_dasharray="24 48", stroke_dashoffset=-24 * frame),
        (circle(143 + side * (20 + 7 * frame), 250 - 12 * (frame % 2), 4, _OIL[0], 1.5,
                stroke=_OIL[1]) for side in (-1, 1)),
    )


for _frame in range(3):
    add(f"oil_ani{_frame + 1}.png", 270, 310, _oil_stream(_frame))


def _cow():
    """A cow's face around the origin."""
    half = join(
        path("M9 -20q9-3 9-14q8 12-1 20Z", "#ffe3a0", 2),
        at(24, -10, ellipse(0, 0, 9, 5.5, INK), turn=-15),
    )
    return join(
        half,
        at(0, 0, half, scale=(-1, 1)),
        ellipse(0, -2, 20, 22, WHITE, 2.5),
        path("M3 -23Q17 -21 19 -9Q5 -11 3 -23Z", INK),
        ellipse(0, 14, 20, 12, PINK[0], 2.5),
        (circle(x, y, 2.4, INK) for x in (-8, 8) for y in (-4, 13)),
    )


def _carton(*spout):
    front = "M38 66H114V206H38Z"
    return join(
        path("M12 60L38 66V206L12 196Z", across(CHINA[1], "#bfd0df")),
        path(front, across(*CHINA)),
        path("M12 160L38 168q19-14 38 0t38 0V206H38L12 196Z", down(*BLUE)),
        path("M12 60L38 66H114V206H38L12 196ZM38 66V206", "none", 4),
        path("M12 60L28 26L38 66Z", "#bfd0df", 4),
        spout,
        path("M28 26H102L114 66H38Z", down(*BLUE), 4),
        rect(28, 12, 74, 14, WHITE, 4, rx=2),
        highlight("M44 36h44", 4),
        at(76, 118, _cow()),
        text("Milk", 76, 197, 24, WHITE),
    )


add("plorvy2_milk.png", 120, 220, standing(60, 204, 50), _carton())


@picture("plorvy2_milk1.png", 120, 220)
def open_carton():
    return _carton(
        path("M2 21L30 26L38 66L12 60Z", across(WHITE, CHINA[1]), 3),
        path("M2 21L28 11V30Z", CREAM, 3),
    )
