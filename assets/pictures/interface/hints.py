"""The hands that show what to do, and the signs that invite a bite or a sip."""

from .. import add
from ..kit.ornaments import fitting_size, lettering, star
from ..kit.palette import BLUE, CHINA, INK, ORANGE, PINK, WHITE, YOLK
from ..kit.svg import at, circle, down, highlight, join, path, radial, rect, stroke

GLOVE = (
    "M-12 14Q-12 0 0 0T12 14V56Q22 46 31 58Q43 52 48 66Q60 64 60 80V102Q59 126 46 138H-8"
    "Q-20 128-42 94Q-48 80-37 77Q-26 75-12 94Z"
)


def hand():
    """A glove that points up, its fingertip on the origin."""
    return join(
        at(2, 5, path(GLOVE, INK, opacity=0.2)),
        path(GLOVE, radial(WHITE, *CHINA), 4.5),
        stroke("M12 56V76M31 58V78M48 66V82", INK, 3.5),
        stroke("M8 104L10 120M21 102V120M34 104L32 120", "#c3d1de", 3.5),
        rect(-16, 134, 70, 26, down(*PINK), 4.5, rx=11),
        highlight("M-5 142H26", 4),
    )


def ripple(radius, width):
    edge = circle(0, 0, radius, "none", width + 3, stroke=ORANGE[1])
    return edge + circle(0, 0, radius, "none", width, stroke=YOLK[0])


# Where the sign's finger taps, and the middle and the width of its words.
_TAP = (70, 24)
_WORDS = (270, 300)
_SIGN_SIZE = (440, 140)


def sign(words, colours):
    """A slim bubble that points down at what it is about, with a finger tapping on its left."""
    bubble = (
        "M50 8H390Q430 8 430 48V60Q430 100 390 100H250L220 128L190 100H50Q10 100 10 60V48"
        "Q10 8 50 8Z"
    )
    middle, width = _WORDS
    return join(
        at(0, 6, path(bubble, INK, opacity=0.25)),
        path(bubble, WHITE, 5),
        rect(21, 19, 398, 70, down(*colours), rx=30),
        highlight("M50 28H390", 6, 0.4),
        at(*_TAP, ripple(24, 3), ripple(12, 4)),
        at(*_TAP, hand(), turn=-14, scale=0.5),
        lettering(words, middle, 70, fitting_size(words, width, 46)),
        at(414, 22, star(18), turn=15),
    )


# It leans to the left about the picture's centre, so that at the usual 210 degrees it points straight
# down. The game knows where the fingertip is (Grip.cpp).
add("Indication_Hand.png", 200, 210, at(100, 105, at(0, -91, hand(), scale=1.08), turn=-30))
add("Indication_Hand_Anim_1.png", 110, 140, at(55, 40, hand(), scale=0.6))
add(
    "Indication_Hand_Anim_2.png",
    110,
    140,
    at(55, 40, ripple(32, 3), ripple(18, 5)),
    at(55, 36, hand(), scale=(0.58, 0.54)),
)
add("tap_to_eat.png", *_SIGN_SIZE, sign("Tap to eat!", PINK))
add("tap_to_drink.png", *_SIGN_SIZE, sign("Tap to drink!", BLUE))
