"""Fruit, whole and cut."""

from .morsels import DARK_LEAF, LEAF_EDGE, LINE, ball, cube, disc, dots, leaf, solid, sprout, stalk
from .palette import GREEN, INK, ORANGE, RED, WHITE
from .svg import at, circle, down, ellipse, highlight, join, path, polar, polygon, radial, ring
from .svg import scatter, stroke

APPLE = ("#cdf06a", "#6cbb2e")
BANANA = ("#fff08a", "#ffc92e")
BANANA_FLESH = ("#fffbe0", "#fbe9a6")
KIWI = ("#d8ef7a", "#7cc135")
KIWI_SKIN = ("#bd9058", "#855a2e")
MANGO = ("#ffd84a", "#ffa11c")
PINEAPPLE = ("#fff29a", "#ffcf33")
MELON = ("#ff8585", "#f03d52")
GRAPE = ("#c88ae8", "#7436ad")
BLUEBERRY = ("#86a4f0", "#3a48a8")
BLACKBERRY = ("#7d559e", "#2c1745")
COCONUT = ("#b07a4a", "#6e4222")
TWIG = "#96642f"
SEED = "#33240f"

_PIP = "M0-5Q6 3 0 5Q-6 3 0-5Z"
APPLE_OUTLINE = ("M0-24C20-40 45-26 43 2C41 30 22 51 0 43C-22 51-41 30-43 2"
                 "C-45-26-20-40 0-24Z")


def apple(tones=APPLE):
    """A green apple, unless given other tones."""
    twig = stalk("M0-22Q-1-36-6-44", TWIG, 2.5)
    skin = solid(APPLE_OUTLINE, tones, highlight("M-22-18Q-33-12-33 2", 6))
    return twig + skin + sprout(0, -31, 66, 0.34, leaf(DARK_LEAF))


def apple_slice():
    d = "M-47-14Q-14-8-8-4Q0 2 8-4Q14-8 47-14C40 42-40 42-47-14Z"
    peel = stroke("M47-14C40 42-40 42-47-14", APPLE[1], 13)
    pips = (at(x, 6, path(_PIP, INK), turn=x * 7, scale=0.9) for x in (-9, 9))
    return solid(d, ("#fffef0", "#f3f2bd"), peel, pips)


def banana():
    d = "M26-36L36-34C54 16 6 56-44 32L-46 24C-6 24 24 4 26-36Z"
    ridge = stroke("M31-30C36 14-4 38-42 29", "#e8a818", 2.5)
    tip = circle(-46, 28, 7, "#6e4222")
    peel = solid(d, BANANA, ridge, tip, highlight("M24-6Q18 8 4 17", 3))
    return at(2, 2, stalk("M31-35L30-45", "#a5a03a", 6), peel)


def banana_slice():
    star = ring(3, 9, stroke("M0 8V-10", "#ecd183", 6))
    seeds = ring(6, 13, ellipse(0, 0, 2, 3, "#8a6236"), 30)
    return disc("#f7dd85", BANANA_FLESH, star, seeds, thickness=4, edge="#96692c")


def kiwi_whole():
    fuzz = scatter([stroke("M0-2V2", "#dcb884", 1.4)], 46, 40, 29, 2, turn=30)
    skin = solid("M-46 0C-46-46 46-46 46 0C46 46-46 46-46 0Z", KIWI_SKIN, fuzz)
    return skin + highlight("M-30-14Q-22-24-8-25", 4, 0.4)


def kiwi_slice():
    rays = ring(18, 25, stroke("M0-10V10", "#e9f7b0", 2, opacity=0.7))
    seeds = (ring(9, r, ellipse(0, 0, 1.8, 3.3, SEED), start) for r, start in ((20, 10), (24, 30)))
    return disc("#9a6b3a", KIWI, rays, seeds, ellipse(0, 0, 13, 11, "#fbfde0"))


def kiwi():
    """A whole one behind the half by which it is known."""
    whole = at(10, -14, kiwi_whole(), turn=-24, scale=0.85)
    return whole + at(-14, 15, kiwi_slice(), scale=0.72)


def mango():
    d = "M10-37C40-37 48-4 34 20C22 42-8 50-30 42C-44 36-30 22-29 4C-28-18-16-37 10-37Z"
    skin = solid(d, ("#ffe45e", "#ffb020", "#f5602e"), highlight("M-2-26Q-16-20-19-2"))
    return stalk("M12-36L15-45", TWIG, 3) + skin + sprout(12, -39, -102, 0.5, leaf(DARK_LEAF, 24))


def mango_slice():
    d = "M-48-10Q0 0 48-16C40 38-34 40-48-10Z"
    peel = stroke("M48-16C40 38-34 40-48-10", "#f5602e", 11)
    return solid(d, MANGO, peel, highlight("M-28 2Q-12 6 4 4", 4))


def mango_cube():
    return cube(MANGO, "#9c5412")


def orange():
    pores = dots([(20, 16), (28, 6), (12, 28), (26, 24), (16, 4), (2, 34)], 1.4, "#e0730d")
    top = circle(0, -31, 3.5, LEAF_EDGE) + sprout(0, -31, 68, 0.42, leaf(DARK_LEAF))
    return at(0, 4, ball(42, ("#ffbb40", "#fb8210"))) + pores + top


def orange_slice():
    pulp = stroke("M-2-4V-9M3-1V-6", "#ffe0a0", 1.8)
    segment = path("M0 16L-9-12Q0-15 9-12Z", radial(*ORANGE), 1.5, stroke=ORANGE[1]) + pulp
    return disc("#fb8a16", ("#fff6dc", "#fff0c8"), ring(9, 22, segment))


def orange_segment():
    pulp = stroke("M0-6V16M-10-7L-18 11M10-7L18 11M-20-9L-31 1M20-9L31 1", "#ffe0a0", 2.5)
    d = "M-46-16Q0-10 46-16C44 42-44 42-46-16Z"
    return solid(d, ORANGE, pulp, stroke("M-46-14Q0-8 46-14", "#fff0c8", 7), edge="#9c5412")


def pineapple():
    blade = solid("M0-48Q24 0 10 46H-10Q-24 0 0-48Z", DARK_LEAF, edge=LEAF_EDGE)
    spread = ((-58, 0.32), (58, 0.32), (-28, 0.38), (28, 0.38), (0, 0.42))
    crown = (sprout(0, -11, turn, scale, blade) for turn, scale in spread)
    lattice = "".join(f"M{x - 40}-20l80 80M{x + 40}-20l-80 80" for x in range(-64, 65, 16))
    eyes = dots([(x, y) for x in range(-24, 25, 16) for y in range(-12, 48, 16)], 1.6, "#a86414")
    skin = solid("M0-16C36-16 38 49 0 49C-38 49-36-16 0-16Z", ("#ffdc55", "#f09a1c"),
                 stroke(lattice, "#bd7416", 2), eyes, highlight("M-12-5Q-19 2-20 12", 3.5))
    return join(crown, skin)


def pineapple_ring():
    flesh = circle(0, 0, 29, "none", 30, stroke=radial(*PINEAPPLE))
    fibres = ring(16, 29, stroke("M0-9V8", "#f0b520", 2)) + ring(16, 26, highlight("M0-4V4", 2), 11)
    edges = (circle(0, 0, radius, "none", LINE, stroke="#96692c") for radius in (14, 45))
    return join(flesh, fibres, edges)


def pineapple_chunk():
    fibres = stroke("M0-26V20M-16-24L-7 20M16-24L7 20M-30-18L-19 8M30-18L19 8", "#f0b520", 2.5)
    d = "M-44-22Q0-48 44-22L17 36Q0 28-17 36Z"
    return solid(d, PINEAPPLE, fibres, highlight("M-28-23Q-16-29-6-29", 4), edge="#96692c")


_STRAWBERRY = "M0-30C22-40 42-26 37-2C32 22 14 47 0 47C-14 47-32 22-37-2C-42-26-22-40 0-30Z"


def strawberry():
    rows = ((-8, (-24, -8, 8, 24)), (6, (-16, 0, 16)), (20, (-9, 9)), (33, (0,)))
    seeds = (ellipse(x, y, 1.8, 3, "#ffe9a0") for y, row in rows for x in row)
    star = polygon([polar(10 if i % 2 else 27, 180 + 180 * i / 7) for i in range(14)])
    cap = at(0, -31, path(star, radial(*GREEN), 3.5, stroke=LEAF_EDGE), scale=(1.05, 0.6))
    flesh = solid(_STRAWBERRY, RED, seeds, highlight("M-29-18Q-32-10-30-1", 3.5))
    return flesh + cap + stalk("M0-33Q0-42 4-45", GREEN[1], 2.5, LEAF_EDGE)


def strawberry_half():
    flesh = at(0, 0, path(_STRAWBERRY, radial("#ffc4b8", "#ff7468")), scale=0.82)
    rays = stroke("M-26-14L0-6L26-14M-24 4L0 0L24 4M-15 22L0 8L15 22", "#ffe6de", 2.5)
    heart = path("M0-24Q16-8 0 28Q-16-8 0-24Z", "#fff3ec")
    return at(0, -5, solid(_STRAWBERRY, RED, flesh, rays, heart))


def watermelon_whole():
    bands = "M-48 0Q0-62 48 0Q0-22-48 0Q0 22 48 0Q0 62-48 0"
    stripes = stroke(bands, "#22702e", 7) + stroke(bands, "#22702e", 10, stroke_dasharray="1 12")
    d = "M-47 0A47 40 0 0 1 47 0A47 40 0 0 1-47 0Z"
    return solid(d, ("#a5e26a", "#49a83c"), stripes, highlight("M-30-20Q-20-31-6-32", 4, 0.6))


def watermelon_slice():
    rind = "M-50 22Q0 62 50 22"
    pips = (at(x, y, path(_PIP, SEED), turn=-x, scale=0.9)
            for x, y in ((0, -16), (-11, 2), (11, 2), (-20, 17), (0, 20), (20, 17)))
    layers = stroke(rind, "#f1fbd2", 24) + stroke(rind, "#49a83c", 15)
    return solid("M0-46L45 25Q0 62-45 25Z", MELON, layers, pips, highlight("M-5-26L-19-4", 3, 0.5))


def watermelon():
    """A whole one behind the slice by which it is known."""
    whole = at(8, -10, watermelon_whole(), scale=0.86)
    return whole + at(-16, 15, watermelon_slice(), turn=-10, scale=0.68)


def watermelon_cube():
    pips = [at(x, y, path(_PIP, SEED)) for x, y in ((-24, 4), (-12, 24), (22, 16), (4, -26))]
    return cube(MELON, "#8c2430", pips)


def grape():
    """One grape, to be drawn small."""
    return at(0, 0, ball(20, GRAPE, "#45206b"), scale=(1.9, 2.2))


def grapes():
    rows = ((37, (0,)), (21, (-10, 10)), (4, (-20, 20, 0)), (-14, (-29, 29, -10, 10)))
    berries = (at(x, y, ball(12, GRAPE, "#45206b")) for y, row in rows for x in row)
    top = stalk("M0-20Q0-38-8-45", TWIG, 3) + sprout(0, -29, 72, 0.42, leaf(breadth=38))
    return join(top, berries)


def blueberry_crown():
    star = polygon([polar(3 if i % 2 else 6, 36 * i) for i in range(10)])
    return path(star, "#252c6e", 1.2, stroke="#a9bdf7")


def blueberry():
    """One berry, to be drawn small."""
    return at(0, 0, ball(19, BLUEBERRY, "#252c6e"), at(4, -3, blueberry_crown()), scale=2.2)


def blueberries():
    places = ((0, -12, 0), (-22, 21, -70), (23, 22, 40))
    berries = (at(x, y, blueberry(), turn=turn, scale=0.55) for x, y, turn in places)
    return join(sprout(8, -16, 48, 0.46, leaf()), berries)


def blackberry():
    rows = ((35, (-7, 7)), (22, (-19, 19, 0)), (7, (-25, 25, -9, 9)), (-21, (-17, 17, 0)),
            (-8, (-26, 26, -9, 9)))
    beads = (at(x, y, ball(10.5, BLACKBERRY, "#1e0f30")) for y, row in rows for x in row)
    sepals = (sprout(0, -27, turn, 0.25, leaf(breadth=34)) for turn in (-72, 72, 0))
    return join(ellipse(0, 5, 26, 32, BLACKBERRY[1]), sepals, beads)


def coconut_whole():
    hairs = scatter([stroke("M0-5Q2 0 0 5", "#d0a070", 1.5)], 34, 38, 38, 5, turn=20)
    eyes = dots([(4, -24), (19, -19), (9, -9)], 4.5, "#45280f")
    return solid("M-44 0A44 44 0 0 1 44 0A44 44 0 0 1-44 0Z", COCONUT, hairs, eyes)


def coconut_half():
    hairs = stroke("M-32 12l5 11M-16 18l3 13M0 20v13M16 18l-3 13M32 12l-5 11", "#d0a070", 2)
    return join(
        solid("M-46-12C-48 56 48 56 46-12Z", COCONUT, hairs),
        ellipse(0, -12, 46, 24, COCONUT[1], LINE),
        ellipse(0, -12, 41, 19.5, WHITE),
        ellipse(0, -11, 30, 12, down("#d9d5cc", "#f8f6ef")),
    )


def coconut():
    """A whole one behind the half by which it is known."""
    whole = at(13, -13, coconut_whole(), scale=0.78)
    return whole + at(-11, 18, coconut_half(), turn=-14, scale=0.78)
