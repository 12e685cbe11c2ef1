"""The chopped ingredients, five pieces of each, and the plate that they come on."""

from .. import add
from ..kit import fruit, greens, vegetables
from ..kit.crockery import cast
from ..kit.morsels import LEAF_EDGE, LINE, cube, sized, solid, stalk
from ..kit.palette import BLUE, CHINA, INK, WHITE
from ..kit.pantry import ice_cube
from ..kit.svg import at, circle, clipped, down, ellipse, highlight, path, polar, radial, rect
from ..kit.svg import stroke

SIZE = 80
# Each of the five pieces of an ingredient lies at its own angle.
TURNS = (-8, 24, -32, 12, 42)


def _leaning(slice_, rind, edge):
    """A round slice that leans back, so that its thickness shows."""
    side = rect(-45, -40, 90, 86, rind, LINE, rx=45, ry=34, stroke=edge)
    return side + at(0, -7, slice_, scale=(1, 0.76))


def _halved(slice_, edge):
    half = clipped(rect(-50, -4, 100, 54, INK), slice_) + stroke("M-45-4H45", edge, LINE)
    return at(0, -20, half)


def _slices(slice_, rind, edge=INK):
    leaning = _leaning(slice_, rind, edge)
    return slice_, leaning, _halved(slice_, edge), slice_, leaning


def _apple_half():
    flesh = at(0, 2, path(fruit.APPLE_OUTLINE, radial("#fffef0", "#eef3b0")), scale=0.74)
    pips = [at(x, 8, ellipse(0, 0, 3, 6, INK), turn=-2 * x) for x in (-7, 7)]
    return stalk("M0-22Q-1-36-6-42", fruit.TWIG, 2.5) + solid(
        fruit.APPLE_OUTLINE, fruit.APPLE, flesh, pips
    )


def _mixed(usual, other):
    return usual, other, usual, usual, other


_PIECES = {
    "cucu": _slices(vegetables.cucumber_slice(), "#3f9a35", LEAF_EDGE),
    "mint": _mixed(greens.mint_leaf(), greens.mint()),
    "apple": _mixed(_apple_half(), fruit.apple_slice()),
    "avocado": _mixed(vegetables.avocado_slice(), cube(vegetables.AVOCADO, "#35601e")),
    "banana": _slices(fruit.banana_slice(), "#f3d270", "#96692c"),
    "kiwi": _slices(fruit.kiwi_slice(), "#9a6b3a"),
    "spinch": _mixed(greens.spinach_leaf(), greens.spinach()),
    "lettuce": _mixed(greens.lettuce_leaf(), greens.lettuce_leaf(greens.PALE_LEAF)),
    "beet": _slices(vegetables.beet_slice(), "#86164a"),
    "straw": _mixed(fruit.strawberry(), fruit.strawberry_half()),
    "ginger": _mixed(vegetables.ginger_slice(), vegetables.ginger()),
    "pine": _mixed(fruit.pineapple_chunk(), fruit.pineapple_ring()),
    "orange": _mixed(fruit.orange_segment(), fruit.orange_slice()),
    "mango": _mixed(fruit.mango_cube(), fruit.mango_slice()),
    "carrot": _slices(vegetables.carrot_slice(), "#ea6812", "#8f3f10"),
}


def _declare_piece(name, drawing, turn=0):
    add(name, SIZE, SIZE, at(SIZE / 2, SIZE / 2, sized(drawing, 0.72, 2.6), turn=turn))


def _plate():
    """Seen from the side and above, around the middle of its well."""
    spots = (polar(1, angle) for angle in range(0, 360, 15))
    return (
        cast(ellipse(0, 24, 150, 62, INK)),
        ellipse(0, 14, 154, 66, CHINA[1], 5),
        ellipse(0, 0, 170, 70, radial(*BLUE), 5),
        [circle(x * 158, y * 61.5, 3.2, WHITE) for x, y in spots],
        ellipse(0, 0, 146, 53, radial(*CHINA), 3, stroke=BLUE[1]),
        ellipse(0, 6, 112, 36, down("#edf3f9", WHITE), 3, stroke="#cbd9e6"),
        highlight("M-130 8q4-26 50-38", 4, 0.9),
    )


for _name, _drawings in _PIECES.items():
    for _number, (_drawing, _turn) in enumerate(zip(_drawings, TURNS), 1):
        _declare_piece(f"smoothie1_{_name}{_number}.png", _drawing, _turn)
_declare_piece("smoothie1_ice.png", ice_cube())
add("smoothie_Plate.png", 350, 200, at(175, 92, _plate()))
