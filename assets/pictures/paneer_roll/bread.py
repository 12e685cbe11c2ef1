"""The slice of bread as it is trimmed, flattened and rolled up, and the rolling pin."""

from ..kit.crockery import SPOON_WOOD, cast
from ..kit.palette import INK, RED, WOOD
from ..kit.pantry import CRUMB, CRUST
from ..kit.svg import at, clipped, down, ellipse, highlight, join, path, radial, rect, scatter
from ..kit.svg import stroke
from .. import add
from . import centred
from .rolls import RAW, roll

CANVAS = (540, 540)
# Where the knife passes.
LEFT, RIGHT, TOP, BOTTOM = -190, 198, -157, 201
CUT_EDGE = "#b07c3e"

_OUTLINE = (
    "M-228-92C-272-130-258-236 4-236C266-236 280-130 236-92L242 212Q242 244 210 244"
    "H-202Q-234 244-234 212Z"
)
_PORES = [ellipse(0, 0, rx, rx * 0.62, "#eed5a0") for rx in (4, 7, 3, 5)]


def _slice(line=5):
    crumb = at(0, 1, path(_OUTLINE, radial(*CRUMB), 4, stroke="#f0c682"), scale=(0.9, 0.905))
    return join(
        cast(path(_OUTLINE, INK)),
        path(_OUTLINE, radial(*CRUST), line),
        crumb,
        at(4, 8, scatter(_PORES, 70, 196, 196, 1, turn=30)),
        highlight("M-232-150Q-212-200-120-217", 7, 0.5),
    )


def _part(left, top, right, bottom):
    """It reaches a little under its neighbours, so that their edges make one line to cut along."""
    box = (left - 1, top - 1, right - left + 2, bottom - top + 2)
    edge = clipped(path(_OUTLINE, INK), rect(*box, "none", 6, stroke=CUT_EDGE))
    return clipped(rect(*box, INK), _slice(), edge, path(_OUTLINE, "none", 5))


def _sheet(bottom):
    """The flattened bread, from its far edge down to `bottom`."""
    outline = (
        f"M-170-222Q0-232 170-222Q198-220 198-192L196 {bottom - 26}Q196 {bottom} 168 {bottom}"
        f"Q0 {bottom + 8}-168 {bottom}Q-196 {bottom}-196 {bottom - 26}L-198-192Q-198-220-170-222Z"
    )
    tracks = (stroke(f"M-160 {y}q160 -9 320 0", "#f3dfb0", 4) for y in range(-170, 200, 68))
    pores = at(0, -8, scatter(_PORES, 46, 250, 290, 2, turn=10), scale=0.74)
    return join(
        cast(path(outline, INK)),
        path(outline, radial(*CRUMB)),
        clipped(path(outline, INK), tracks, pores),
        path(outline, "none", 4),
        highlight("M-182-130v-54q0-22 22-23h60", 6, 0.9),
    )


def _rolled_to(y, thickness):
    return _sheet(y + 20) + at(0, y, roll(RAW, 408, thickness))


def _rolling_pin():
    handle = join(
        rect(200, -13, 36, 26, down(*SPOON_WOOD), 4),
        path("M228-17Q262-28 290-23a23 23 0 0 1 0 46Q262 28 228 17Z", down(*RED), 4),
        highlight("M244-11q22-6 44-3", 4),
    )
    grain = (
        stroke(f"M{x} {y}q50-7 100 0t90 0", SPOON_WOOD[1], 3, opacity=0.35)
        for x, y in ((-180, 0), (-20, 14), (-130, 28))
    )
    return join(
        cast(rect(-212, -46, 424, 96, INK, rx=22), rect(-308, -18, 616, 40, INK, rx=20)),
        (at(0, 0, handle, scale=(side, 1)) for side in (-1, 1)),
        rect(-212, -48, 424, 96, down("#ffe0ad", WOOD[1], SPOON_WOOD[1]), 5, rx=22),
        grain,
        highlight("M-184-29h230m22 0h30", 8),
    )


def _declare_board():
    far = CANVAS[0] / 2
    stages = (
        _part(RIGHT, -far, far, far),
        _part(-far, -far, LEFT, far),
        _part(LEFT, TOP, RIGHT, BOTTOM),
        # The scene sets the top crust one unit lower than the rest.
        at(0, -1, _part(LEFT, -far, RIGHT, TOP)),
        _part(LEFT, BOTTOM, RIGHT, far),
        _sheet(200),
        _rolled_to(12, 96),
        _rolled_to(-88, 108),
        at(1, -183, roll(RAW)),
    )
    for number, stage in enumerate(stages, 1):
        centred(f"PR_screen2_bread_{number}.png", *CANVAS, stage)


_declare_board()
# The tall margins let the slice meet its target from the middle of the table, and let the rolling
# pin's strokes count all over the bread.
centred("PR_screen2_bread.png", 440, 760, at(0, 0, _slice(12), scale=0.8))
centred("PR_screen2_roller.png", 640, 300, _rolling_pin())
# Blank, of the flattened bread's size: a tap anywhere on the wrap rolls it up.
add("PR_screen2_wrap_area.png", 400, 460)
