"""The shakers, each resting, lifted and pouring. The holes are at (79, 24)."""

from typing import NamedTuple

from .. import add
from ..kit.palette import BLUE, CREAM, GREEN, INK, LEAF, ORANGE, RED, STEEL, WHITE
from ..kit.svg import (
    across, at, circle, clipped, down, ellipse, highlight, join, path, radial, rect, scatter,
    stroke, text,
)
from .vessels import GLASS, level, standing

_SIZE = (158, 200)
_JAR = "M46 58H112L130 162Q133 184 108 184H50Q25 184 28 162Z"
_HOLES = ((79, 24), (65, 29), (93, 29), (72, 37), (86, 37))


class Seasoning(NamedTuple):
    word: str
    cap: tuple
    powder: tuple
    specks: tuple
    emblem: str


def _crystals():
    cube = rect(-5, -5, 10, 10, WHITE, 2, stroke=BLUE[1], rx=2)
    return join(at(x, y, cube, turn=x * 2 + 10) for x, y in ((-12, 4), (0, -5), (12, 4)))


def _peppercorns():
    corn = join(circle(0, 0, 6.5, radial("#7a675c", "#2e2420")), circle(-2, -2, 1.5, CREAM))
    return join(at(x, y, corn) for x, y in ((-12, 4), (0, -4), (12, 4)))


def _cumin_seed():
    return join(
        path("M0 -11Q8 0 0 11Q-8 0 0 -11Z", across("#d9a55a", "#9a6429"), 1.5),
        stroke("M0 -7V7", "#7a4a1e", 1),
    )


def _chilli():
    return join(
        path("M14 -8C2 -10 0 2-22 -2C-12 12 12 13 18 0Z", down(*RED), 2),
        path("M12 -8q8-2 7 9q-5-2-7-9m5 2l6-5", LEAF[1], 2),
    )


def _sprig():
    leaf = path("M0 0Q5 -7 13 0Q5 6 0 0Z", down(*LEAF), 1.5)
    return join(
        stroke("M-22 0H10", INK, 2),
        (at(x, 0, leaf, turn=turn) for x in (-15, -2) for turn in (-48, 48)),
        at(9, 0, leaf),
    )


_PEPPER = Seasoning(
    "Pepper", ("#8b8f9b", "#40434f"), ("#86766a", "#51443c"), ("#241c18", "#cdbba6"), _peppercorns()
)
_SEASONINGS = {
    "salt_": Seasoning("Salt", STEEL, (WHITE, "#f1f5fa"), ("#c5d6e6", "#dbe6f0"), _crystals()),
    "pepper_": _PEPPER,
    "cumin_powder": Seasoning(
        "Cumin", ORANGE, ("#d3a15a", "#a87232"), ("#7a4a1e", "#efcf94"),
        join(at(x, 0, _cumin_seed(), turn=x * 2) for x in (-13, 0, 13)),
    ),
    "hot_spices": Seasoning(
        "Spice", RED, ("#f0683a", "#c2381c"), ("#8c2410", "#ffb04a"), _chilli()
    ),
    "dried_herbs": Seasoning(
        "Herbs", GREEN, ("#9db757", "#66863a"), ("#3f5f24", "#cfe092"), _sprig()
    ),
}


def _powder(seasoning):
    """A heap whose top is at the origin."""
    heap = "M-130 8Q-40 8 0 0Q40 8 130 8V130H-130Z"
    specks = [ellipse(0, 0, 2.2, 1.4, colour) for colour in seasoning.specks]
    return join(
        path(heap, down(*seasoning.powder), 2, stroke=seasoning.specks[0]),
        clipped(path(heap, INK), at(0, 45, scatter(specks, 300, 100, 80, seed=3))),
    )


def _shaker(seasoning, powder):
    return join(
        path(_JAR, across(GLASS, "#bfe2f7"), opacity=0.92),
        clipped(path(_JAR, INK), powder),
        path(_JAR, "none", 4),
        highlight("M52 72L46 106", 5),
        rect(45, 116, 68, 54, CREAM, 2.5, rx=13),
        at(79, 133, seasoning.emblem),
        text(seasoning.word, 79, 162, 17),
        path("M45 54C45 4 113 4 113 54Z", across(*seasoning.cap), 4),
        rect(41, 49, 76, 13, across(*seasoning.cap), 4, rx=6),
        (circle(x, y, 3, INK) for x, y in _HOLES),
        highlight("M53 42q1-6 4-10", 3.5),
    )


def _resting(seasoning):
    return join(standing(79, 186, 58), _shaker(seasoning, at(79, 84, _powder(seasoning))))


def _lifted(seasoning):
    swing = join(highlight("M-54 -30q-8 16-8 36", 4, 0.9), highlight("M-67 -24q-5 10-5 22", 4, 0.9))
    return join(
        (at(79, 96, swing, scale=(side, 1)) for side in (-1, 1)),
        _shaker(seasoning, level(79, 86, -20, _powder(seasoning))),
    )


def _pouring(seasoning):
    return _shaker(seasoning, level(92, 118, 132, _powder(seasoning)))


for _prefix, _seasoning in _SEASONINGS.items():
    for _number, _pose in enumerate((_resting, _lifted, _pouring), 1):
        add(f"{_prefix}{_number}.png", *_SIZE, _pose(_seasoning))
add("sw1_pepper.png", *_SIZE, _resting(_PEPPER))

add("small_cumin.png", 24, 24, at(12, 12, _cumin_seed(), turn=40, scale=1.15))
add(
    "small_hot_spices.png", 24, 24,
    path("M4 9L14 3L21 11L16 21L6 18Z", radial("#ff8a45", "#d2361a"), 2, stroke="#8c2410"),
)
