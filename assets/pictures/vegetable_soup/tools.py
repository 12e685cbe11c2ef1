"""What brings the ingredients to the pan: dishes, the small spoon, the spatula and the lid."""

from .. import add
from ..kit.crockery import SPOON_WOOD, arc, bowl_above, cast, spoon
from ..kit.greens import PALE_LEAF, bay_leaf, celery_slice, lettuce_leaf
from ..kit.morsels import grains, sized
from ..kit.palette import BLUE, GREEN, INK, PINK, RED, STEEL, WHITE
from ..kit.svg import across, at, circle, ellipse, highlight, join, path, radial, rect, ring
from ..kit.svg import scatter, stroke
from ..kit.vegetables import carrot_slice, corn_kernel, garlic_clove, onion_piece, pea, potato_cube
from .broth import BAY_LEAF, BROTH, CABBAGE, CARROT, CELERY, CORN, GARLIC, HERBS, ONION, PEA
from .broth import POTATO, PUREE, centred, droplets, pool, spiral

_DISH_SIZE = (216, 216)
_SPOON_SIZE = (170, 220)
_SPOON_BOWL = (44, 172)
_SPOON_TURN = 33
_PUREE_EDGE = "#a82214"
_BROTH_EDGE = "#c98018"

# The picture of a heap, its piece and how many of them, then the picture of one as it falls.
_HELPINGS = (
    ("soup_onion_bowl", ONION, 30, "onion_piece", sized(onion_piece(), 0.6, 2.4)),
    ("soup_garlic_bowl", GARLIC, 26, "garlic_piece", sized(garlic_clove(), 0.54, 2.4)),
    ("soup_carrot_bowl", CARROT, 20, "carrot_piece", sized(carrot_slice(), 0.64, 2.6)),
    ("soup_celery_bowl", CELERY, 26, "celery_piece", sized(celery_slice(), 0.6)),
    ("soup_cabbage_bowl", CABBAGE, 22, "cabbage2", sized(lettuce_leaf(PALE_LEAF), 0.6, 2.4)),
    ("soup_mater_bowl", PEA, 56, "matar1_1", at(0, 0, pea(), scale=0.42)),
    ("bowl1_boil_potato", POTATO, 17, "potato_piece", at(0, 0, potato_cube(), scale=0.64)),
    ("bowl1_corn", CORN, 60, "corn_piece", at(0, 0, corn_kernel(), scale=0.46)),
)


def _declare_helpings():
    for heap, piece, count, falling, drawing in _HELPINGS:
        centred(f"{heap}.png", *_DISH_SIZE, scatter([piece], count, 56, 56, count, 1.12))
        centred(f"{falling}.png", 64, 64, drawing)
    centred("bowl1_bay_leaf.png", *_DISH_SIZE, ring(5, 36, at(0, 0, BAY_LEAF, scale=1.1)))
    centred("bay_leaf_piece.png", 64, 64, sized(bay_leaf(), 0.62, 2.2))


def _on_spoon(name, *parts):
    add(name, *_SPOON_SIZE, at(*_SPOON_BOWL, *parts, turn=_SPOON_TURN))


def _spoonful(tones, edge):
    shine = highlight("M-14-6q1-13 10-18", 4)
    return ellipse(0, 1, 24, 32, radial(*tones), 2.5, stroke=edge) + shine


def _stream(tones, edge, width):
    """From the lip of the tilted spoon down into the pan."""
    flow = (f"M14-108q14 8 28 2C{30 + width}-84 {24 + width}-40 {24 + width} 8"
            f"C{28 + width} 26 {36 + width} 52 24 54C{12 - width} 52 {20 - width} 26 {24 - width} 8"
            f"C{24 - width}-40 {22 - width}-84 14-108Z")
    drops = (circle(x, y, r, tones[0], 2, stroke=edge) for x, y, r in ((-6, 44, 5), (52, 36, 4)))
    return join(path(flow, across(*tones), 2.5, stroke=edge), drops, highlight("M22-70V30", 2.5))


def _spatula():
    """With the middle of its blade at the origin and its handle straight up."""
    outline = ("M-10-70L-14-270a14 14 0 0 1 28 0L10-70C12-50 40-52 42-28L46 38Q46 54 30 54H-30"
               "Q-46 54-46 38L-42-28C-40-52-12-50-10-70Z")
    slots = join(f"M{x - 4}-18a4 4 0 0 1 8 0V30a4 4 0 0 1-8 0Z" for x in (-22, 0, 22))
    return join(
        at(6, 2, cast(path(outline, INK))),
        path(outline + slots, across(*SPOON_WOOD), 4, fill_rule="evenodd"),
        rect(-16, -288, 32, 150, across(*GREEN), 4, rx=16),
        circle(0, -268, 5, WHITE, 2.5),
        highlight("M-6-248v84", 4),
        highlight("M-34-24l-3 56", 3.5, 0.5),
    )


def _lid():
    """Of glass, so that the soup can be watched as it cooks."""
    return join(
        circle(0, 0, 156, radial(WHITE, "#bfe6fa"), opacity=0.42),
        circle(0, 0, 155, "none", 22),
        circle(0, 0, 155, "none", 14, stroke=radial(*STEEL)),
        highlight(arc(124, -80, -20), 12),
        highlight(arc(102, -66, -36), 6),
        highlight(arc(126, 115, 150), 7, 0.5),
        circle(72, -72, 7, STEEL[1], 3),
        cast(circle(0, 0, 42, INK)),
        circle(0, 0, 42, radial(*STEEL), 4),
        circle(0, 0, 31, radial(*RED), 4),
        highlight(arc(20, -85, -15), 5),
    )


_declare_helpings()
centred("soup_bowl.png", *_DISH_SIZE, bowl_above(96, BLUE))
centred("soup_bowl1.png", *_DISH_SIZE, bowl_above(96, PINK))
centred("bowl_sauce.png", *_DISH_SIZE, pool(76, PUREE, _PUREE_EDGE),
        stroke(spiral(54, 2), "#ff9a7d", 4, opacity=0.7))
centred("bowl_veg_broth.png", *_DISH_SIZE, pool(76, BROTH, _BROTH_EDGE), droplets(12, 56, 56, 1),
        grains(HERBS, 18, 56, 56, 6, 2))

_on_spoon("spoon_small.png", spoon(186, 62, handle=GREEN))
_on_spoon("chili_sauce_spoon.png", _spoonful(PUREE, _PUREE_EDGE))
_on_spoon("spoon_veg_broth.png", _spoonful(BROTH, _BROTH_EDGE), droplets(3, 12, 18, 2))
centred("sauce_animation.png", 124, 224, _stream(PUREE, _PUREE_EDGE, 9))
centred("veg_broth_animation.png", 124, 224, _stream(BROTH, _BROTH_EDGE, 6))

# The canvas is this large so that the spatula meets its target from anywhere over the pan.
add("spatula_spoon.png", 350, 400, at(84, 308, _spatula(), turn=40))
centred("soup_pan_lid.png", 340, 340, _lid())
