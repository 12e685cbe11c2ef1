"""The fruits that are chopped, halved, peeled or picked, and the small bowl that takes them all."""

from .. import add
from ..kit import fruit
from ..kit.crockery import bowl_back, bowl_front, cast
from ..kit.morsels import DARK_LEAF, LEAF_EDGE, VEIN, frill, leaf, sized, solid, sprout, stalk
from ..kit.palette import INK, ORANGE, PINK
from ..kit.svg import at, circle, clipped, ellipse, highlight, join, path, radial, ring, scatter
from ..kit.svg import stroke
from . import pieces
from .pieces import centred, cut_across, oval_shadow

_LINE = 4
_PITH = "#fff0c8"

# A smaller canvas would not reach the bowl's target from where the hand points.
_CARRIED = (260, 260)
_CHOPPED = (380, 424)
_BUNCH = (280, 340)
# Where the scene has each grape, from the middle of the bunch.
_GRAPE_PLACES = ((79, -17), (57, 51), (-2, 68), (18, 14), (60, 112), (38, 41), (-5, -56),
                 (42, -31), (87, 45), (-1, 91), (-45, 26))

_BOWL_SIZE = (250, 190)
_BOWL_ORIGIN = (125, 72)
_BOWL_SHAPE = (238, 98, PINK, 0.56)
_HEAP_ROWS = ((-56, (-24, 26)), (-34, (-58, 58, 0)), (-4, (-66, 66, -24, 24)), (14, (-34, 34, 0)))


def _name(number):
    return f"FB_screen1_fruit_{number}.png"


def _heap(bites):
    """A heap that lies well in the small bowl, whose opening is above where it is put."""
    places = [(x, y) for y, row in _HEAP_ROWS for x in row]
    return join(at(x, y - 12, bites[i % len(bites)], turn=i * 47 % 70 - 35)
                for i, (x, y) in enumerate(places))


def _declare_heaps():
    # The scenes show some at full size in the bowl, and some smaller.
    for number, bites in (("5_7", pieces.BANANA), ("7_5", pieces.WATERMELON)):
        centred(_name(number), *_CARRIED, _heap(bites))
    chopped = (("3_3", pieces.KIWI), ("6_3", pieces.PINEAPPLE), ("8_7", pieces.STRAWBERRY))
    for number, bites in chopped:
        centred(_name(number), *_CARRIED, at(0, 6, _heap(bites), scale=1.17))
    centred(_name("4_14"), 360, 340, at(0, 8, _heap(pieces.MANGO), scale=1.75))


def _declare_chopped(number, middle, whole, half, reach):
    """`middle` is where the scene's two strokes cross; a half is 2 * `reach` wide."""
    quarters = join(at(0, side * 9, cut_across(half, reach - 1, side)) for side in (-1, 1))
    centred(_name(number), *_CHOPPED, at(*middle, whole))
    for stage, part in ((1, half), (2, quarters)):
        pair = (at(side * (reach + 8), 0, part) for side in (-1, 1))
        centred(_name(f"{number}_{stage}"), *_CHOPPED, at(*middle, pair))


def _pineapple_half():
    """Cut lengthwise and lying on its skin."""
    flesh = ellipse(0, 0, 58, 82, radial(*fruit.PINEAPPLE))
    fibres = "".join(f"M-56 {y * 1.2}L-8 {y}M56 {y * 1.2}L8 {y}" for y in range(-60, 61, 15))
    blade = solid("M0-48Q24 0 10 46H-10Q-24 0 0-48Z", DARK_LEAF, edge=LEAF_EDGE)
    spread = ((-46, 0.66), (46, 0.66), (-22, 0.8), (22, 0.8), (0, 0.88))
    return join(
        (sprout(0, -80, turn, scale, blade) for turn, scale in spread),
        path(frill(67, 92, 20, 0.8), radial("#f5b22e", "#c97d18"), _LINE),
        flesh,
        clipped(flesh, stroke(fibres, "#f0b520", 2.5), ellipse(0, 0, 13, 84, "#fff9cf")),
        highlight("M-26-56Q-42-36-44-10"),
    )


def _declare_chopping():
    ends = (ellipse(side * 117, 0, 9, 15, "#6e4222", _LINE) for side in (-1, 1))
    kiwi = join(oval_shadow(118, 88), ends) + sized(fruit.kiwi_whole(), 2.55, _LINE)
    _declare_chopped(3, (-14, -21), kiwi, sized(fruit.kiwi_slice(), 1.7, _LINE), 77)
    pineapple = at(0, 24, oval_shadow(84, 100), at(0, -51, sized(fruit.pineapple(), 3.1, _LINE)))
    _declare_chopped(6, (-12, -15), pineapple, _pineapple_half(), 69)
    strawberry = oval_shadow(78, 78) + at(0, 2, sized(fruit.strawberry(), 2.5, _LINE))
    _declare_chopped(8, (-4, -15), strawberry, sized(fruit.strawberry_half(), 2, _LINE), 72)


def _declare_berries():
    whole = {1: oval_shadow(66, 66) + pieces.blueberry(66),
             2: oval_shadow(56, 62) + at(0, -6, fruit.blackberry(), scale=1.75)}
    halves = {1: sized(pieces.blueberry_half(), 1.12, _LINE),
              2: at(0, 0, pieces.blackberry_half(), scale=1.35)}
    for number, half in halves.items():
        pair = (at(side * 48, side * 5, half, turn=side * 12) for side in (-1, 1))
        centred(_name(number), *_CARRIED, at(2, -16, whole[number]))
        centred(_name(f"{number}_1"), *_CARRIED, at(-6, -24, pair))


def _peeled_orange():
    """Its segments still together, and two that have come loose."""
    pulp = scatter([stroke("M0-5V5", "#ffe0a0", 2.5)], 60, 112, 100, 3, turn=20)
    segments = (ellipse(0, 0, rx, ry, radial(*ORANGE), 5, stroke=_PITH)
                for rx, ry in ((122, 104), (88, 106), (34, 108)))
    outside = path(frill(120, 104, 10, 0.9), ORANGE[1])
    loose = sized(fruit.orange_segment(), 1.7, _LINE)
    return join(
        oval_shadow(122, 108),
        outside,
        clipped(outside, segments, pulp),
        stroke(frill(120, 104, 10, 0.9), "#9c5412", _LINE),
        at(0, -94, ring(7, 10, stroke("M0 8V-10", _PITH, 6)), scale=(1.3, 0.5)),
        highlight("M-50-62Q-66-38-68-10", 7),
        at(116, 40, loose, turn=-48),
        at(62, 86, loose, turn=-14),
    )


def _declare_orange():
    whole = at(0, -11, sized(fruit.orange(), 2.8, _LINE))
    centred(_name(9), 300, 320, oval_shadow(116, 116), whole)
    centred(_name("9_1"), 360, 320, at(-24, -34, _peeled_orange()))


def _stalk():
    """What is left of the bunch without its grapes."""
    twigs = "".join(f"M{20 + y * 0.12} {y - 44}Q{x} {y - 44} {x} {y - 18}"
                    for x, y in _GRAPE_PLACES)
    stem = "M-4-146Q12-126 10-96L28 70"
    ribs = ring(5, 0, stroke("M0 0V-44", VEIN, 3), 36)
    vine_leaf = solid(frill(46, 46, 5, 0.52), DARK_LEAF, ribs, edge=LEAF_EDGE)
    return join(
        cast(stroke(stem, INK, 12)),
        stroke("M6-120q-34 16-46-2t10-18t-2 22t-38-2", LEAF_EDGE, 4),
        at(70, -104, vine_leaf, turn=20, scale=0.9),
        sprout(8, -112, -112, 0.95, leaf(breadth=40)),
        stalk(twigs, "#8fb040", 4),
        stalk(stem, fruit.TWIG, 9),
    )


def _declare_grapes():
    centred(_name(10), *_BUNCH, _stalk())
    for number, place in enumerate(_GRAPE_PLACES, 1):
        grape = pieces.grape(number)
        centred(_name(f"10_{number}"), *_BUNCH, at(*place, cast(circle(0, 0, 29, INK)), grape))
        centred(f"FB_screen1_fruit1_10_{number}.png", 70, 72, grape)


add("FB_screen2_bowl_back.png", *_BOWL_SIZE, at(*_BOWL_ORIGIN, bowl_back(*_BOWL_SHAPE)))
add("FB_screen2_bowl_frant.png", *_BOWL_SIZE, at(*_BOWL_ORIGIN, bowl_front(*_BOWL_SHAPE)))
_declare_heaps()
_declare_chopping()
_declare_berries()
_declare_orange()
_declare_grapes()
