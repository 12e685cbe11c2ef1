"""Leaves, stalks and herbs, whole and cut."""

from .morsels import DARK_LEAF, LEAF_EDGE, VEIN, frill, leaf, solid, sprout, stalk, veins
from .palette import LEAF, PINK, WHITE
from .svg import at, circle, down, ellipse, highlight, join, path, rect, stroke

PALE_LEAF = ("#eaf9c0", "#a9d96c")
MINT = ("#8fe58a", "#35a85a")
BAY = ("#b4bf62", "#738a35")


def lettuce_leaf(tones=LEAF):
    rib = path("M-5 48L0-20L5 48Z", VEIN)
    return solid(frill(35, 42, 13), tones, veins(21), rib, edge=LEAF_EDGE)


def lettuce():
    outer = (sprout(0, 32, turn, 0.8, lettuce_leaf(DARK_LEAF)) for turn in (-26, 26, 0))
    heart = sprout(0, 42, 0, 0.76, lettuce_leaf(PALE_LEAF))
    front = (sprout(turn / 12, 42, turn, 0.6, lettuce_leaf()) for turn in (-44, 44))
    return at(0, 0, outer, heart, front, scale=0.95)


def cabbage():
    ribs = stroke("M4 42Q26 24 31-8M20 26l16-2M27 10l12-6M22 22l-2-14", "#f4fcdc", 2.5)
    wrap = solid("M-8 42C-6 12 12-14 35-20C52 6 38 46-8 42Z", ("#cdee92", "#7cc450"), ribs,
                 edge=LEAF_EDGE)
    folds = stroke("M-26-26Q4-26 16 2M22-30Q6-28-2-20", "#7fb851", 2.5)
    return join(
        at(0, 8, solid(frill(45, 33, 9, 0.75), DARK_LEAF, edge=LEAF_EDGE)),
        solid("M-37-4A37 37 0 0 1 37-4A37 37 0 0 1-37-4Z", PALE_LEAF, folds, edge=LEAF_EDGE),
        highlight("M-14-33Q-6-36 2-35", 3.5),
        wrap,
        at(0, 0, wrap, scale=(-1, 1)),
    )


def spring_onion():
    d = "M-4-18L-12-52L-4-54L0-30L5-56L13-53L5-16C4 10 5 24 8 34C11 50-11 50-8 34C-5 24-4 10-4-18Z"
    shoot = path(d, down("#3c9e35", "#7fd04c", "#e9f8c8", WHITE), 2.5, stroke=LEAF_EDGE)
    roots = stroke("M-3 46l-4 7M0 47v8M3 46l4 7", "#a98248", 2)
    shoots = (at(x, 0, roots, shoot) for x in (-12, 12, 0))
    return at(0, 0, shoots, rect(-19, 4, 38, 8, PINK[1], 2.5, rx=3), turn=36, scale=0.88)


def spring_onion_ring():
    walls = ((27, LEAF_EDGE), (18, "#62c040"))
    wall = join(ellipse(0, 0, 33, 29, "none", width, stroke=colour) for width, colour in walls)
    return wall + ellipse(0, 0, 28, 24, "none", 7, stroke=PALE_LEAF[0])


def coriander_leaf():
    d = ("M0 30C-14 30-32 26-40 14L-33 9L-45-3L-33-7L-35-19L-12-8L-23-28L-11-29L0-45L11-29L23-28"
         "L12-8L35-19L33-7L45-3L33 9L40 14C32 26 14 30 0 30Z")
    ribs = stroke("M0-26V28M-28 0L0 22L28 0", VEIN, 3)
    blade = solid(d, DARK_LEAF, ribs, edge=LEAF_EDGE)
    return stalk("M0 28V45", LEAF[0], 3, LEAF_EDGE) + blade


def coriander():
    shoots = ((-48, 16), (48, 16), (-20, 44), (20, 44), (0, 18))
    stems = (
        at(0, 32, stalk(f"M0 {14 - abs(turn) / 8}V{-length}", LEAF[0], 1.5, LEAF_EDGE), turn=turn)
        for turn, length in shoots
    )
    leaves = (
        at(0, 32, sprout(0, 4 - length, 0, 0.47, coriander_leaf()), turn=turn)
        for turn, length in shoots
    )
    return join(stems, leaves)


def celery():
    grooves = stroke("M-3-14V44M3-14V44", "#86c051", 1.8)
    rib = solid("M-6-20H6L10 44Q0 52-10 44Z", PALE_LEAF, grooves, edge=LEAF_EDGE)
    tuft = join(sprout(0, -12, turn, 0.36, coriander_leaf()) for turn in (-26, 26))
    ribs = (at(x, 40, at(0, -40, tuft, rib), turn=x * 1.7) for x in (-8, 8, 0))
    return at(-4, 0, ribs, turn=20, scale=0.95)


def celery_slice():
    d = "M-44 18C-48-44 48-44 44 18C42 32 24 32 21 18C16-6-16-6-21 18C-24 32-42 32-44 18Z"
    skin = stroke("M-44 18C-48-44 48-44 44 18", "#7cc450", 13)
    fibres = (circle(x, y, 2.5, "#86c051") for x, y in ((-28, 0), (-12, -13), (12, -13), (28, 0)))
    return solid(d, PALE_LEAF, skin, fibres, edge=LEAF_EDGE) + stroke(d, LEAF_EDGE, 4)


def bay_leaf():
    return at(0, 0, stalk("M0 44V56", BAY[1], 1.5), leaf(BAY, 24, "#e3e6a8"), turn=35)


def mint_leaf():
    d = ("M0-47Q9-42 10-35Q19-33 19-24Q28-20 26-11Q34-5 30 4Q35 12 28 19Q29 30 19 33Q12 44 0 45"
         "Q-12 44-19 33Q-29 30-28 19Q-35 12-30 4Q-34-5-26-11Q-28-20-19-24Q-19-33-10-35Q-9-42 0-47Z")
    return solid(d, MINT, veins(18, "#d5f8cf"), edge=LEAF_EDGE)


def mint():
    places = ((20, -82, 0.54), (20, 82, 0.54), (0, -46, 0.5), (0, 46, 0.5), (-4, 0, 0.48))
    leaves = (sprout(0, y, turn, scale, mint_leaf()) for y, turn, scale in places)
    return join(stalk("M0-4V30Q0 40 5 46", MINT[1], 3, LEAF_EDGE), leaves)


def spinach_leaf():
    d = "M0-47C26-42 38-6 26 16Q18 28 0 26Q-18 28-26 16C-38-6-26-42 0-47Z"
    ribs = at(0, -10, veins(20, "#a6e07f"), scale=0.8)
    blade = solid(d, ("#55b845", "#1f7a33"), ribs, highlight("M-12-32Q-20-24-21-14", 3, 0.45),
                  edge="#1c5522")
    return stalk("M0 24V46", "#a6e07f", 3, "#1c5522") + blade


def spinach():
    return join(sprout(0, 42, turn, scale, spinach_leaf())
                for turn, scale in ((-34, 0.74), (34, 0.74), (0, 0.94)))
