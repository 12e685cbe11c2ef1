"""The glass, and each smoothie as it is served in it with its straw and its garnish.

All but the straw are drawn around the middle of the glass's canvas, moved sideways to the middle
of its body.
"""

from .. import add
from ..kit.crockery import cast
from ..kit.morsels import sized
from ..kit.palette import INK, WHITE
from ..kit.svg import across, at, clipped, ellipse, highlight, join, path, stroke
from ..kitchen.vessels import GLASS
from .flavours import FLAVOURS, drink, froth

_SIZE = (440, 440)
_DECO_SIZE = (700, 620)
_STRAW_SIZE = (260, 600)
# The handle is on the left, so the body is this far right of the canvas's middle.
_BODY_X = 42
# The middle of the straw's canvas.
_STRAW_AT = (18, -42)

_EDGE = "#9fd0ec"
_WALLS = ("M98-186V-152C98-138 123-140 123-108V166Q123 192 98 196Q0 208-98 196Q-123 192-123 166"
          "V-108C-123-140-98-138-98-152V-186")
_BODY = f"{_WALLS}A98 16 0 0 1 98-186Z"
# Its depth is the way that the smoothie sinks when it is drunk.
_INSIDE = "M-114-108A114 18 0 0 1 114-108V154Q114 170 96 173Q0 184-96 173Q-114 170-114 154Z"
_HANDLE = "M-125-72H-156Q-196-72-196-30V40Q-196 84-156 84H-125"


def _back():
    return join(
        cast(ellipse(-4, 190, 132, 15, INK)),
        path(_BODY, across("#bfe3f7", GLASS, "#f6fcff", GLASS, "#bfe3f7"), opacity=0.85),
        ellipse(0, 164, 108, 15, "#cfe8f7", 2, stroke=_EDGE),
        ellipse(0, -186, 98, 16, "#c4e8fb", 5),
    )


def _front():
    lip = "M-101-186A101 16 0 0 0 101-186V-172A101 16 0 0 1-101-172Z"
    return join(
        (stroke(_HANDLE, colour, width, stroke_linecap="butt")
         for colour, width in ((INK, 36), (_EDGE, 26), (GLASS, 16))),
        highlight("M-160-74Q-197-72-198-34V10", 5, 1),
        highlight("M-94-66V84M-94 110V128", 12, 0.5),
        highlight("M98-60V10", 6, 0.4),
        stroke("M-96-158A96 15 0 0 0 96-158", _EDGE, 4),
        highlight("M-80 187Q-40 193 10 192", 4, 0.9),
        stroke(_WALLS, INK, 5),
        path(lip, GLASS, 4.5, fill_opacity=0.8),
    )


def _content(flavour):
    smoothie = at(0, -108, drink(flavour, 114, 292), froth(flavour, 114, 18))
    return clipped(path(_INSIDE, INK), smoothie)


def _straw(flavour):
    """Around the middle of its own canvas."""
    d = "M-50 204L22-196Q26-216 44-224L104-250"
    return join(
        stroke(d, INK, 27),
        stroke(d, WHITE, 19),
        stroke(d, flavour.straw[1], 19, stroke_dasharray="19 19", stroke_linecap="butt"),
        at(-4, -1, highlight("M-46 184L22-196", 3, 0.5)),
    )


def _garnish(flavour):
    """Like the fruit beside the glass, it lies behind the front and keeps clear of the inside."""
    slice_, sprig = flavour.garnish
    return join(
        at(-54, -222, sized(sprig, 0.86, 3.5), turn=14),
        at(-124, -200, sized(slice_, 1.24, 4), turn=-20),
    )


def beside(flavour):
    left, right, behind = flavour.beside
    return join(
        (cast(ellipse(x, y, 54, 10, INK)) for x, y in ((-204, 206), (218, 156), (190, 218))),
        at(220, 82, sized(behind, 1.6, 4), turn=6),
        at(190, 168, sized(right, 1.25, 4)),
        at(-206, 164, sized(left, 1.3, 4), turn=24),
    )


def served(flavour):
    """The drink around the middle of the glass; it reaches 310 up and 210 down."""
    return join(_back(), at(*_STRAW_AT, _straw(flavour)), _content(flavour), _garnish(flavour),
                _front())


def _declare(name, drawing, size=_SIZE):
    add(name, *size, at(size[0] / 2 + _BODY_X, size[1] / 2, drawing))


_declare("smoothie2_glass_back.png", _back())
_declare("smoothie2_glass_front.png", _front())
_declare("smoothie2_black_image.png", path(_INSIDE, INK, 3))
for _number, _flavour in FLAVOURS.items():
    _declare(f"smoothie2_flavour_{_number}.png", _content(_flavour))
    _declare(f"smoothie3_deco_{_number}.png", _garnish(_flavour) + beside(_flavour), _DECO_SIZE)
    add(f"smoothie3_straw{_number}.png", *_STRAW_SIZE,
        at(_STRAW_SIZE[0] / 2, _STRAW_SIZE[1] / 2, _straw(_flavour)))
