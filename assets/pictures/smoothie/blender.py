"""The blender, and the smoothie as it rises in the jug and runs out of it."""

from .. import add, picture
from ..kit.crockery import cast
from ..kit.morsels import sized
from ..kit.ornaments import HEART
from ..kit.palette import BLUE, CHINA, GREEN, INK, PINK, RED, STEEL, WHITE
from ..kit.svg import across, at, circle, clipped, down, ellipse, highlight, join, path, polar
from ..kit.svg import radial, rect, stroke
from ..kitchen.vessels import GLASS
from .flavours import FLAVOURS, drink, froth

JUG_SIZE = (300, 330)
JUG_MIDDLE = 126
_JUG = "M4 36Q24 28 48 31Q126 20 200 31Q232 36 232 44L212 304Q126 326 40 304L22 76Q19 52 4 36Z"
_MOUTH = "M4 36Q24 28 48 31Q126 20 200 31Q232 36 232 44C230 64 70 68 30 50Q18 42 4 36Z"
_BESIDE_JUG = path("M232 44H300V304H212Z", INK)
_HANDLE = "M228 84H252Q282 84 280 116L274 196Q272 228 242 230H220"
# Blue enough for milk to show against it.
_TINT = across("#93cff3", "#b9e3fa", "#c9ebfd", "#b9e3fa", "#93cff3")
# The inside below the near rim of the mouth.
_INSIDE = "M4 36Q18 42 30 50C70 68 230 64 232 44L212 304Q126 326 40 304L22 76Q19 52 4 36Z"
_FULL_LEVEL = 86
# Above the highest point of the rim.
_ABOVE_RIM = 20


def in_jug(*parts):
    """Parts on the jug's canvas, as far as they lie inside the jug."""
    return clipped(path(_JUG, INK), *parts)


def _in_inside(*parts):
    """Parts on the jug's canvas, as far as they lie inside it below the near rim of its mouth,
    where what it holds can reach however it tips."""
    return clipped(path(_INSIDE, INK), *parts)


def _blades():
    blade = path("M0 0Q22-4 44-22Q40 2 4 8Z", across(*STEEL), 2.5)
    return join(
        blade,
        at(0, 0, blade, scale=(-1, 1)),
        rect(-8, -8, 16, 26, across(*STEEL), 2.5, rx=6),
    )


@picture("smoothie1_jug_back.png", *JUG_SIZE)
def jug_back():
    return join(
        at(-2, -4, cast(ellipse(JUG_MIDDLE, 311, 96, 10, INK))),
        path(_JUG, _TINT, opacity=0.92),
        ellipse(JUG_MIDDLE, 300, 84, 13, "#8cc4e8"),
        at(JUG_MIDDLE, 286, _blades()),
        path(_MOUTH, "#9bd2f2", 4),
    )


@picture("smoothie1_jug_front.png", *JUG_SIZE)
def jug_front():
    """It leaves out the far rim, in front of which a spoon may hang."""
    marks = (stroke(f"M{214 - y * 0.08} {y}h{-14 - 12 * (i % 2)}", BLUE[1], 3, opacity=0.6)
             for i, y in enumerate(range(100, 270, 28)))
    return join(
        clipped(_BESIDE_JUG, stroke(_HANDLE, INK, 28), stroke(_HANDLE, PINK[1], 19),
                at(-1, -2, stroke(_HANDLE, PINK[0], 9))),
        highlight("M254 81Q278 82 280 106", 3.5),
        in_jug(stroke("M231 62L212 304", GLASS, 16, opacity=0.5)),
        marks,
        highlight("M40 88L51 232", 9, 0.6),
        highlight("M53 254L54 272", 9, 0.6),
        stroke("M4 36Q19 52 22 76L40 304M232 44L212 304", INK, 5),
        stroke("M232 44C230 64 70 68 30 50Q18 42 4 36", INK, 5),
        path("M36 298Q126 320 216 298V312Q126 338 36 312Z", across(PINK[0], *PINK), 4.5),
    )


@picture("smoothie1_mixer_cap.png", 300, 390)
def lid():
    """Its canvas is taller than the jug's, and has the same middle."""
    return at(
        JUG_MIDDLE, 73,
        path("M-108 0V-12C-104-40 104-40 108-12V0C104 26-104 26-108 0Z", PINK[1], 4.5),
        ellipse(0, -14, 108, 21, radial(*PINK), 4.5),
        path("M-26-16V-44H26V-16C22-4-22-4-26-16Z", across(*CHINA), 4),
        ellipse(0, -44, 26, 8, WHITE, 4),
        highlight("M-88-16Q-76-24-48-27", 4),
    )


@picture("smoothie1_mixer_base.png", 300, 290)
def base():
    """The switch is centred on (151, 166), and the cord ends at (21, 172)."""
    body = "M60 30C24 60 12 150 14 238Q14 264 44 266H262Q292 264 292 238C294 150 282 60 246 30Z"
    ticks = (circle(*polar(68, angle), 3 + angle / 90, PINK[1]) for angle in range(30, 180, 25))
    return join(
        cast(ellipse(150, 270, 138, 9, INK)),
        (rect(x, 256, 48, 22, "#6c7a89", 4, rx=9) for x in (42, 216)),
        path(body, radial(PINK[0], *PINK)),
        clipped(path(body, INK), path("M0 240Q153 256 300 240V280H0Z", across(*STEEL), 3)),
        path(body, "none", 5),
        path("M56 26V44Q153 76 250 44V26Z", across(*STEEL), 4.5),
        ellipse(153, 26, 97, 18, down(*STEEL), 4.5),
        ellipse(153, 26, 40, 8, "#6c7a89", 3),
        highlight("M52 84Q34 126 33 190", 8, 0.6),
        at(151, 166, circle(0, 0, 82, radial(*CHINA), 4), ticks,
           circle(0, -68, 7, RED[1], 2.5), circle(0, 68, 7, GREEN[1], 2.5),
           at(-66, 0, path(HEART, PINK[0]), scale=0.4)),
    )


add(
    "smoothie1_mixer_btn.png", 116, 116,
    at(58, 58, circle(0, 0, 52, radial(*BLUE), 4.5), circle(0, 0, 41, "none", 3, stroke=BLUE[0]),
       rect(-14, -47, 28, 94, across(*CHINA), 4, rx=14),
       path("M0-39L8-22H-8Z", RED[1], 2, stroke=RED[1])),
)
add("smoothie1_black_image.png", *JUG_SIZE, path(_JUG, INK, 2))


def _swirl(flavour):
    """A whirl with bits in it, which sweeps across the smoothie below its surface."""
    loops = ((122, 62), (154, 54), (186, 45), (218, 35), (248, 24))
    whirl = join(
        stroke(f"M{-r} {y}a{r} {r * 0.3} 0 1 0 {r * 1.3} {-r * 0.28}", flavour.foam, 7)
        for y, r in loops
    )
    places = ((-34, 136, 20), (32, 166, -30), (-22, 206, 70), (18, 244, 10))
    bits = (at(x, y, sized(flavour.garnish[i % 2], 0.34, 1.8), turn=turn)
            for i, (x, y, turn) in enumerate(places))
    return at(75, 0, whirl, bits)


def _stream(flavour, frame):
    """From the tipped jug's spout to the bottom of the glass.

    Where the smoothie will rise over it, it is no more than the smoothie's own colour.
    """
    fall = "M62 198Q42 206 42 262V392"
    drops = ((-24, 330), (25, 372)) if frame == 1 else ((-22, 376), (23, 300))
    return join(
        stroke(fall, flavour.shade, 27),
        stroke(f"{fall}V612", flavour.body, 21),
        stroke("M54 201Q38 214 38 262V390", flavour.foam, 5, stroke_dasharray="34 30",
               stroke_dashoffset=32 * frame),
        (ellipse(42 + x, y, 4, 6, flavour.body, 2, stroke=flavour.shade) for x, y in drops),
    )


def _inside_full(flavour):
    """The smoothie as it stands in the jug, and more of it above, up to the rim."""
    above = rect(0, 0, JUG_SIZE[0], _FULL_LEVEL, INK)
    return _in_inside(
        clipped(above, at(JUG_MIDDLE, _ABOVE_RIM, drink(flavour, 108, JUG_SIZE[1]))),
        at(JUG_MIDDLE, _FULL_LEVEL, drink(flavour, 108, 240)),
    )


def _declare_flavour(number, flavour):
    full = at(JUG_MIDDLE, _FULL_LEVEL, drink(flavour, 108, 240), froth(flavour, 104, 14))
    add(f"smoothie1_flavour{number}.png", *JUG_SIZE, in_jug(full))
    # What the tipping jug holds lies below a level surface in these, and a band of foam along it.
    add(f"smoothie1_flavour{number}_1.png", *JUG_SIZE, _inside_full(flavour))
    add(f"smoothie1_flavour{number}_foam.png", *JUG_SIZE,
        _in_inside(rect(0, 0, *JUG_SIZE, flavour.foam)))
    add(f"smoothie1_jug_fruit{number}.png", 150, JUG_SIZE[1], _swirl(flavour))
    for frame in (1, 2):
        add(f"smoothie{number}_ani{frame}.png", 140, 640, _stream(flavour, frame))


for _number, _flavour in FLAVOURS.items():
    _declare_flavour(_number, _flavour)
