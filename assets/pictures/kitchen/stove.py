"""The stove and its pan, seen from above."""

from .. import picture
from ..kit.crockery import arc, cast
from ..kit.palette import CREAM, INK, ORANGE, RED, STEEL, WALL, WHITE, YOLK
from ..kit.svg import (
    at, blurred, circle, down, highlight, join, path, radial, rect, ring, stroke,
)

PAN_SIZE = (420, 350)
PAN_CENTRE = (210, 174)
PAN_RADIUS = 164
PAN_INSIDE = 148

_STOVE_SIZE = (396, 540)
_BURNER = (201, 203)
_KNOB = (198, 476)
_IRON = ("#66707f", "#39404d")
_ENAMEL = ("#7fdccf", "#35ab9f")


def _flame():
    """One tongue of fire, standing on the origin."""
    return join(
        path("M0 0C-17 0-17 -17-7 -26Q-2 -31 0 -38Q16 -24 14 -12Q13 0 0 0Z",
             down(ORANGE[1], RED[1]), 2, stroke="#c9361f"),
        path("M0 -2C-9 -2-9 -14 0 -27C9 -14 9 -2 0 -2Z", YOLK[0]),
    )


def _burner():
    return join(
        circle(0, 0, 150, radial(*STEEL), 4),
        circle(0, 0, 128, _IRON[1], 3),
        circle(0, 0, 70, radial("#ffe3a0", "#d59a3c"), 3),
        ring(20, 60, circle(0, 0, 3.5, INK)),
        circle(0, 0, 48, radial(*_IRON), 3),
        ring(6, 122, rect(-8, -38, 16, 76, down("#8e99a8", _IRON[0]), 3, rx=8), 30),
        highlight(arc(36, -80, -20), 4, 0.4),
        highlight(arc(139, -75, -42)),
    )


def _control_panel():
    """Around the knob: off to its left, a flame above it."""
    vents = join(stroke(f"M0 {y}h52", _ENAMEL[1], 6) for y in (-16, 0, 16))
    return join(
        rect(-170, -74, 340, 120, down(WHITE, CREAM), 3, rx=26),
        circle(-62, 0, 8, "none", 4),
        at(0, -45, _flame(), scale=0.66),
        stroke(arc(60, -70, -24), ORANGE[1], 5, stroke_dasharray="1 11"),
        at(-150, -12, vents),
        at(98, -12, vents),
    )


@picture("S_screen1_stove.png", *_STOVE_SIZE)
def stove():
    return join(
        cast(rect(10, 8, 376, 520, INK, rx=44)),
        rect(8, 4, 380, 526, down(*_ENAMEL), 4, rx=44),
        rect(20, 16, 356, 376, radial(WHITE, WALL[0]), 3, rx=34),
        highlight("M14 110V48Q14 12 50 10h50", 3),
        at(*_BURNER, _burner()),
        at(*_KNOB, _control_panel()),
    )


@picture("S_screen1_stove1.png", *_STOVE_SIZE)
def burning_ring():
    """The flames reach beyond the pan that stands on them."""
    return at(
        *_BURNER,
        blurred(6, circle(0, 0, 158, "none", 44, stroke=ORANGE[0], opacity=0.85)),
        ring(30, 146, _flame(), 6),
        ring(30, 153, _flame()),
        ring(14, 66, _flame()),
    )


@picture("S_screen1_stove2.png", 104, 104)
def knob():
    return at(
        52, 52,
        circle(0, 0, 40, radial(*STEEL), 4),
        ring(16, 35, stroke("M0 -2v4", STEEL[1], 2)),
        circle(0, 0, 30, radial(*RED), 3),
        path("M0 -39L11 -22V26a11 11 0 0 1-22 0V-22Z", down(WHITE, STEEL[0]), 3),
        stroke("M0 -24v16", RED[1], 5),
    )


@picture("mixer_wire.png", 520, 120)
def power_cord():
    """It leaves its appliance at the middle of the right edge."""
    cord = "M506 60C450 60 450 100 400 98S330 24 270 26S190 96 140 88S100 60 70 60"
    return join(
        cast(stroke(cord, INK, 12)),
        stroke(cord, INK, 14),
        stroke(cord, _IRON[0], 8),
        at(0, -2, highlight(cord, 2, 0.4)),
        rect(490, 48, 28, 24, down(*_IRON), 3, rx=6),
        (rect(6, y, 30, 8, down(*STEEL), 3, rx=4) for y in (46, 66)),
        path("M30 38h20q26 4 28 22q-2 18-28 22h-20Z", down(*_IRON), 3),
    )


def _pan_handle():
    loop = "M-40 14V-8q0-20 20-20h40q20 0 20 20V14"
    return join(stroke(loop, INK, 22), stroke(loop, _IRON[0], 14), highlight("M-20 -30h30", 3, 0.5))


@picture("S_screen1_pan.png", *PAN_SIZE)
def pan():
    return at(
        *PAN_CENTRE,
        ring(2, PAN_RADIUS + 2, _pan_handle(), 90),
        circle(0, 0, PAN_RADIUS, radial("#8f7be8", "#5b48b8"), 4),
        circle(0, 0, PAN_INSIDE, down("#8fa1b3", "#e6eef5"), 3),
        circle(0, 3, 120, radial("#e9f0f6", "#bccad7"), 3, stroke="#9fb0c0"),
        (circle(0, 3, r, "none", 2, stroke=WHITE, opacity=0.35) for r in (36, 66, 96)),
        highlight(arc(156, -70, -25)),
        highlight(arc(135, 115, 160), 7),
    )


@picture("S_screen1_pan_water.png", *PAN_SIZE)
def pan_water():
    """Clear enough for the eggs under it to show."""
    return at(
        *PAN_CENTRE,
        circle(0, 0, PAN_INSIDE - 6, radial("#9be2ff", "#27a6f0"), opacity=0.42),
        circle(0, 0, PAN_INSIDE - 10, "none", 12, stroke="#4fbdf5", opacity=0.5),
        circle(0, 0, PAN_INSIDE - 5, "none", 3, stroke="#e2f6ff"),
        (
            highlight(arc(radius, start, start + 44), 4, 0.65)
            for radius, start in ((120, -80), (104, -68), (116, 70), (84, 90), (108, 200))
        ),
    )
