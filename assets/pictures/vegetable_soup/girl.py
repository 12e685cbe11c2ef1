"""The girl who waits for her soup. She is drawn around the point to which the spoon is brought.

The table hides her from 250 below that point, and on a tall screen from 140 below it.
"""

from .. import picture
from ..kit.ornaments import HEART
from ..kit.palette import CREAM, INK, PINK, WHITE
from ..kit.svg import (
    at, blurred, circle, clipped, down, ellipse, group, highlight, join, path, radial, stroke,
)

_SKIN = ("#ffe0c2", "#f6bd94")
_SKIN_SHADE = "#e39d72"
_HAIR = ("#a5623a", "#6b3820")
_HAIR_SHINE = "#d0905c"
_DARK = "#3d2016"
_DRESS = ("#ffe066", "#ffb62e")
_FACE = ("M0-160C70-160 110-120 110-52C110-26 114-8 102 14C86 46 44 64 0 64"
         "C-44 64-86 46-102 14C-114-8-110-26-110-52C-110-120-70-160 0-160Z")


def _both(*parts):
    """Parts of her right-hand side on the screen, and their mirror image."""
    return join(at(0, 0, *parts, scale=(side, 1)) for side in (1, -1))


def _pigtail():
    tail = ("M100-132C128-172 190-160 200-104C206-70 190-52 206-26C186-18 172-26 164-36"
            "C164-24 166-16 172-8C132-10 118-48 120-84Z")
    return join(
        path(tail, radial(*_HAIR), 4),
        stroke("M136-116C156-96 146-60 164-36M150-132C182-112 170-76 182-48", _HAIR[1], 3),
        stroke("M152-145Q178-140 187-114", _HAIR_SHINE, 5),
    )


def _bow():
    loop = path("M0 0C8-20 32-28 35-12Q38 0 35 12C32 28 8 20 0 0Z", radial(*PINK), 3.5)
    crease = stroke("M10 0H20", "#c2364f", 2.5)
    return _both(loop, crease) + circle(0, 0, 9.5, PINK[0], 3.5)


def _fringe():
    hair = ("M-116-46C-130-134-78-190 0-190C78-190 130-134 116-46C100-58 92-82 88-100"
            "C66-102 40-116 24-136C20-124 12-114 2-108C0-116-2-122-6-128"
            "C-24-110-58-100-88-100C-92-82-100-58-116-46Z")
    return join(
        clipped(path(_FACE, INK), at(0, 8, path(hair, _SKIN_SHADE, opacity=0.45))),
        path(hair, radial(*_HAIR), 4),
        stroke("M24-136Q16-160 20-186M-6-128Q-2-150 10-166M-88-100Q-86-124-74-140"
               "M88-100Q86-124 74-140", _HAIR[1], 3),
        stroke("M-72-154Q-52-173-24-175M44-171Q60-166 70-157", _HAIR_SHINE, 7),
    )


def _eye(side):
    """Both eyes catch the light from the same side."""
    outline = "M-23 4C-24-32 24-32 24 4C24 30-22 30-23 4Z"
    iris = join(
        ellipse(-2, 1, 18.5, 22, down(_DARK, "#a8622e"), 1.5, stroke=_DARK),
        ellipse(-2, 0, 10.5, 13, "#24120c"),
    )
    lid = stroke("M-23 2C-23-31 23-32 25 1M19-13l10-6M24-4l10-3", _DARK, 4.5)
    brow = stroke("M-14-41Q4-47 19-35", _HAIR[0], 4)
    return at(
        side * 49, -50,
        at(0, 0, path(outline, WHITE, 1.5, stroke=_SKIN_SHADE), clipped(path(outline, INK), iris),
           lid, brow, scale=(side, 1)),
        circle(-7 - 2 * side, -8, 6.5, WHITE),
        circle(7 - 2 * side, 10, 3, WHITE),
    )


def _mouth():
    """Open in a smile, ready for the spoon."""
    lips = "M-35-4Q0 5 35-4Q42-5 41 2C38 26 21 42 0 42C-21 42-38 26-41 2Q-42-5-35-4Z"
    return join(
        path(lips, "#9c2b38"),
        clipped(path(lips, INK), ellipse(0, 38, 26, 18, "#ff8794"),
                path("M-28-6H28Q27 6 20 7Q0 11-20 7Q-27 6-28-6Z", WHITE)),
        path(lips, "none", 3.5),
    )


def _head():
    ear = ellipse(112, -30, 16, 21, _SKIN[1], 4) + stroke("M114-40q9 6 1 18", _SKIN_SHADE, 3)
    cheek = blurred(4, ellipse(74, -6, 21, 14, "#ff8f94", opacity=0.6))
    freckles = (circle(x, y, 1.7, "#cf8558") for x, y in ((60, -13), (71, -9), (80, -15)))
    return join(
        _both(_pigtail(), ear),
        path(_FACE, radial(_SKIN[0], *_SKIN), 4),
        _both(cheek, join(freckles)),
        _eye(-1),
        _eye(1),
        stroke("M-8-21Q0-13 8-21", "#cf8558", 3.5),
        _mouth(),
        _fringe(),
        _both(at(104, -138, _bow(), turn=48)),
    )


def _arm():
    """Raised in delight, with the hand open. All outlines go down first, so the parts join."""
    limbs = (
        ("M96 116L136 141Q152 149 161 130L181 86", 34), ("M185 74L188 66", 43),
        ("M176 76L156 63", 13), ("M177 56L173 33", 12), ("M189 54L190 27", 12),
        ("M198 57L206 33", 12), ("M203 66L217 48", 11),
    )
    return join(
        (stroke(d, INK, width + 8) for d, width in limbs),
        (stroke(d, "#fcd2ae", width) for d, width in limbs),
        stroke("M177 66q9 4 8 14", _SKIN_SHADE, 2.5),
    )


def _sleeve():
    puff = "M62 84C92 70 128 84 134 112L108 150C86 154 68 140 64 122Z"
    return path(puff, radial(*_DRESS), 4) + path("M130 106l10 7L114 155l-11-6Z", WHITE, 3.5)


def _dress():
    body = "M-26 72C-50 76-76 82-78 110Q-76 200-104 300H104Q76 200 78 110C76 82 50 76 26 72Z"
    spots = (
        circle(x + y % 56 / 2, y, 4.5, WHITE)
        for x in range(-102, 100, 28)
        for y in range(84, 300, 28)
    )
    return join(
        path(body, down(*_DRESS)),
        clipped(path(body, INK), group(spots, opacity=0.8)),
        path(body, "none", 4),
    )


def _bib():
    cloth = "M-30 72Q0 100 30 72L48 78C72 130 58 186 0 186C-58 186-72 130-48 78Z"
    return join(
        path(cloth, down(WHITE, CREAM)),
        clipped(path(cloth, INK), stroke(cloth, PINK[0], 16)),
        path(cloth, "none", 4),
        at(0, 134, path(HEART, radial(*PINK), 3), highlight("M-15-8q1-6 6-6", 3), scale=1.05),
    )


@picture("girl_1.png", 500, 620)
def girl():
    neck = path("M-23 40V76Q0 110 23 76V40Z", down(_SKIN_SHADE, _SKIN[1]), 4)
    return at(250, 221, _both(_arm(), _sleeve()), _dress(), neck, _bib(), _head())
