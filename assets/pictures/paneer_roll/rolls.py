"""A roll, raw or fried, and the pan's oil and the skimmer that go with frying it."""

from typing import NamedTuple

from .. import add
from ..kit.crockery import arc, cast
from ..kit.morsels import grains
from ..kit.palette import INK, RED, STEEL, WHITE
from ..kit.svg import at, blob, blurred, circle, clipped, down, ellipse, highlight, join, path
from ..kit.svg import radial, rect, ring, scatter, stroke
from ..kitchen.stove import PAN_INSIDE
from . import centred
from .filling import mixture

CANVAS = (420, 160)


class Crust(NamedTuple):
    tones: tuple
    crumbs: tuple
    # How strongly the patches that touched the pan show.
    toasting: float


RAW = Crust(("#fffdf4", "#fdf0cf", "#ebcd92"), ("#ecd3a0", "#f3e0b4"), 0)
FRIED = (
    Crust(("#fff2c2", "#fbdc8e", "#e5b25e"), ("#e6b866", "#fff6d6"), 0.18),
    Crust(("#ffdf8c", "#f6bb55", "#d98d34"), ("#d4902f", "#ffe9ad"), 0.36),
    Crust(("#fbc460", "#e8962f", "#b9631c"), ("#b0601a", "#ffd98a"), 0.55),
)


def _open_end(rx, ry):
    """The filling, inside a turn and a half of bread."""
    return join(
        ellipse(0, 0, rx, ry, RAW.tones[1], 4),
        at(0, 0, mixture(38, 38, 11), scale=(rx / 62, ry / 60)),
        stroke(f"M{rx * 0.3} {ry * 0.93}Q{rx * 0.85} {ry * 0.5} {rx * 0.74} 0", INK, 2.5),
    )


def roll(crust, length=380, thickness=116, openness=0.55):
    """It lies across the origin; `openness` is how round its right end looks."""
    ry = thickness / 2
    rx = ry * openness
    end = length / 2 - rx
    body = f"M{end} {-ry}H{-end}A{rx} {ry} 0 0 0 {-end} {ry}H{end}A{rx} {ry} 0 0 0 {end} {-ry}Z"
    patch = path(blob(24, 10, 3, 0.25), "#9c4a12", opacity=crust.toasting)
    seam = f"M{-length / 2} {ry * 0.42}q{length / 4} 12 {length / 2} 5t{length / 2} 3"
    markings = (
        blurred(3, scatter([patch], 10, end, ry * 0.7, 2, turn=14)),
        grains(crust.crumbs, 110, length / 2, ry, 5, 2.6),
        stroke(seam, INK, 3, opacity=0.55),
        highlight(f"M{-end + 6} {-ry * 0.6}h{length * 0.36}m20 0h22", 8, 0.55),
    )
    return join(
        cast(path(body, INK)),
        path(body, down(*crust.tones)),
        clipped(path(body, INK), markings),
        path(body, "none", 5),
        at(end, 0, _open_end(rx, ry)),
    )


def _oil():
    radius = PAN_INSIDE - 8
    glints = ((122, -78), (106, -66), (118, 95))
    bubble = circle(0, 0, 4, "none", 1.5, stroke="#fff8d6")
    return join(
        circle(0, 0, radius, radial("#ffee8c", "#f2c21c"), 3, stroke="#dba70f", opacity=0.85),
        (highlight(arc(r, start, start + 40), 4) for r, start in glints),
        scatter([bubble], 14, 120, 120, 2),
    )


def _skimmer():
    """Its head is around the origin, and its handle runs up to the right."""
    hole = circle(0, 0, 4.5, "#6d7f92")
    handle = (
        rect(40, -7, 150, 14, down(*STEEL), 4),
        rect(176, -14, 166, 28, down(*RED), 4, rx=14),
        highlight("M194-6h90", 4),
        circle(324, 0, 5, WHITE, 2.5),
    )
    return join(
        at(0, 0, handle, turn=-15),
        ellipse(0, 0, 63, 38, radial(*STEEL), 4),
        ellipse(0, 1, 53, 30, down(STEEL[1], STEEL[0])),
        at(0, 1, hole, ring(6, 19, hole), ring(12, 36, hole), scale=(1.24, 0.68)),
    )


for _name in ("PR_screen2_bread_Roll_Dummy.png", "PR_screen3_bread.png"):
    centred(_name, *CANVAS, roll(RAW))
for _stage, _crust in enumerate(FRIED, 1):
    centred(f"PR_screen3_bread_ani_{_stage}.png", *CANVAS, roll(_crust))
centred("PR_screen3_pan_oil.png", 300, 300, _oil())
add("PR_screen3_zaro.png", 405, 155, at(66, 114, _skimmer()))
