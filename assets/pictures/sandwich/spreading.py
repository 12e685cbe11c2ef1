"""The second scene: the bread, the bowl of filling, the spreading knife and the plate."""

from .. import add
from ..kit.crockery import bowl_back, bowl_front, cast
from ..kit.morsels import frill
from ..kit.palette import BLUE, CHINA, GREEN, INK, STEEL, WHITE
from ..kit.pantry import CRUST
from ..kit.svg import (
    across, at, blurred, circle, down, ellipse, highlight, join, path, radial, rect,
    scatter, stroke,
)
from ..kitchen.tools import DIPPING_SPOON_SIZE, on_dipping_spoon
from .filling import FILLING_FOLD, filling_dollop, mixed, ridge, smear

CRUMB = ("#fffdf6", "#fbeccb")
PORE = "#ecd3a0"
SLICE = ("M-174-26C-222-56-200-136-96-138Q-40-146 0-140Q40-146 96-138C200-136 222-56 174-26"
         "Q184 40 182 98Q182 124 156 124H-156Q-182 124-182 98Q-184 40-174-26Z")
SLICE_THICKNESS = 18
# The top slice needs the height to meet its target from where the hand points.
SLICE_SIZE = (440, 400)
BOWL_SIZE = (270, 230)
BOWL_SHAPE = (232, 128, BLUE)
KNIFE_SIZE = (350, 400)
# The middle of the blade lies where the game puts the brush: 100 left of the centre and 120 up.
KNIFE_TURN, BLADE_MIDDLE = -39.8, -156
PLATE_SIZE = (260, 230)


def _centred(name, size, *parts):
    add(name, *size, at(size[0] / 2, size[1] / 2, *parts))


def pores(count, rx, ry, seed):
    return scatter([ellipse(0, 0, r, r * 0.62, PORE) for r in (3, 5.5, 4)], count, rx, ry, seed,
                   turn=25)


def _slice(seed=1):
    crumb = at(0, -1, path(SLICE, radial(*CRUMB), 5, stroke="#f3cf8e"), scale=(0.925, 0.895))
    return join(
        at(0, SLICE_THICKNESS, path(SLICE, down(CRUST[1], "#a9652a"), 4)),
        path(SLICE, down(*CRUST), 4),
        crumb,
        at(0, -8, pores(44, 160, 104, seed)),
        highlight("M-186-74Q-174-122-110-130", 4, 0.6),
    )


def _spread():
    """The filling on the slice, with the strokes of the knife in it."""
    strokes = "".join(f"M{-150 + y % 3 * 24} {y}q60-22 130-2t130-6" for y in range(-88, 110, 44))
    layer = mixed(SLICE, 215, 150, 92, 3, ridge(strokes, FILLING_FOLD, 7), 0.68)
    return at(0, 4, layer, scale=(0.94, 0.94))


def _top_slice():
    """It lies a little higher than the other, so that the filling shows between them."""
    return at(0, -36, _slice(seed=2))


def _declare_bread():
    shadow = cast(at(0, SLICE_THICKNESS, path(SLICE, INK)))
    # The sensors lie a little to the left of the canvas's centre, and below it.
    for number, layer in enumerate((shadow + _slice(), _slice() + _spread(), _top_slice()), 1):
        _centred(f"sw2_bread{number}.png", SLICE_SIZE, at(-8, 4, layer))
    _centred("sw2_cream.png", (190, 170), at(0, 0, filling_dollop(), scale=(1.75, 1.5)))


def _declare_bowl():
    mound = mixed(frill(98, 50, 12, 0.9), 84, 38, 26, 6, size=0.5)
    layers = (bowl_back(*BOWL_SHAPE), at(0, -6, mound), bowl_front(*BOWL_SHAPE))
    for number, layer in enumerate(layers, 1):
        _centred(f"sw2_bowl{number}.png", BOWL_SIZE, at(0, -28, layer))
    load = at(0, -4, filling_dollop(), scale=0.74)
    add("sw1_spon2.png", *DIPPING_SPOON_SIZE, on_dipping_spoon(load))


def _knife():
    """Blunt and broad, with its tip up."""
    blade = "M-11-40V-70C-16-92-38-104-38-160C-38-204-20-228 4-228Q28-228 26-190L13-70V-40Z"
    return join(
        path(blade, across(*STEEL), 4),
        highlight("M-24-136Q-30-186-8-210", 6, 0.95),
        path("M-15-40H17Q27 40 23 84Q21 106 1 106T-21 84Q-25 40-15-40Z", across(*GREEN), 4),
        rect(-18, -52, 38, 16, across(*STEEL), 4, rx=6),
        highlight("M-9-22Q-14 30-12 60", 4, 0.55),
        (circle(2, y, 5, WHITE, 2) for y in (0, 38, 76)),
    )


def _declare_knife():
    _centred("sw2_knife.png", KNIFE_SIZE, at(0, 0, _knife(), turn=KNIFE_TURN))
    cream = at(-14, BLADE_MIDDLE, smear(28, 52))
    _centred("sw2_knife1.png", KNIFE_SIZE, at(0, 0, cream, turn=KNIFE_TURN))
    # It erases along the knife, from the blade to the finger, so that a finger which stays on the
    # slice spreads all of it. Its box reaches further, so that what looks spread has been counted.
    along_knife = stroke("M-14 -18L36 52", WHITE, 128)
    _centred("sw2_knife_Brush.png", (240, 272), blurred(2, along_knife))


def _stand():
    """A plate on a foot, from the side and a little above."""
    return join(
        cast(ellipse(0, 92, 70, 12, INK)),
        path("M-26 50Q-24 76-62 86Q-66 102 0 103Q66 102 62 86Q24 76 26 50Z", across(*GREEN), 4),
        ellipse(0, 9, 122, 56, GREEN[1], 4),
        ellipse(0, 0, 124, 56, radial(*CHINA), 4),
        ellipse(0, 0, 112, 48, "none", 4, stroke=GREEN[0]),
        ellipse(0, 2, 88, 35, down("#edf3f9", WHITE), 3, stroke="#cbd9e6"),
    )


def _declare_plate():
    _centred("sw2_plate.png", PLATE_SIZE, _stand())
    lying = _slice(seed=2).replace('stroke-width="4"', 'stroke-width="8"')
    _centred("sw2_plate1.png", PLATE_SIZE, at(0, -12, lying, scale=(0.46, 0.34)))


_declare_bread()
_declare_bowl()
_declare_knife()
_declare_plate()
