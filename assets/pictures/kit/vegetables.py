"""Vegetables, whole and cut. The leafy ones are in greens."""

import random

from .morsels import DARK_LEAF, LEAF_EDGE, LINE, ball, cube, disc, dots, frill, leaf, solid
from .morsels import sprout, stalk
from .palette import GREEN, LEAF, RED, WHITE, YOLK
from .svg import at, blob, circle, down, ellipse, highlight, join, path, polar, polygon, radial
from .svg import rect, ring, smooth, stroke

CARROT = ("#ffab45", "#f57418")
AVOCADO = ("#f4f5a8", "#a9d24e")
AVOCADO_SKIN = ("#5f9a36", "#2f6224")
RED_CAPSICUM = ("#ff6a55", "#d42222")
GREEN_CAPSICUM = ("#7ed24a", "#2f9432")
ONION = ("#dd85c6", "#93357f")
GARLIC = ("#fffef8", "#eadcc6")
POTATO = ("#ebc68a", "#c08f4e")
POTATO_FLESH = ("#fff4c2", "#f3d67e")
CUCUMBER = ("#f2fbd5", "#c4e894")
BEET = ("#d8437f", "#86164a")
GINGER = ("#f3d6a0", "#cf9f5c")


def carrot():
    top = solid(frill(17, 40, 11), LEAF, stroke("M0-26V44", LEAF_EDGE, 3), edge=LEAF_EDGE)
    creases = stroke("M-18-10h13M6 2h12M-12 16h10M2 30h8", "#c9560f", 2.5)
    root = solid("M0-30C24-30 21-10 16 8Q9 38 3 54Q0 59-3 54Q-9 38-16 8C-21-10-24-30 0-30Z",
                 CARROT, creases, highlight("M-10-21Q-13-18-12-15M-10-3L-8 9", 3.5))
    tops = (sprout(0, -24, turn, 0.46, top) for turn in (-34, 34, 0))
    return at(-6, 7, tops, root, turn=42, scale=0.94)


def carrot_slice():
    rays = ring(10, 28, stroke("M0-4V4", "#ffc778", 3.5))
    core = path(frill(15, 15, 8), "#ffd088") + circle(0, 0, 7, CARROT[0])
    return disc("#ea6812", CARROT, rays, core, thickness=3, edge="#8f3f10")


_AVOCADO = "M0-47C17-47 19-28 25-15C46 20 30 47 0 47C-30 47-46 20-25-15C-19-28-17-47 0-47Z"


def avocado_half():
    flesh = at(0, 0.5, path(_AVOCADO, radial(*AVOCADO)), scale=(0.84, 0.88))
    return solid(_AVOCADO, AVOCADO_SKIN, flesh, at(0, 15, ball(16, ("#c98a4d", "#85491f"))))


def avocado():
    """A whole one behind the half by which it is known."""
    bumps = dots([(4, -32), (14, -12), (22, 8), (12, 4), (24, 24), (4, -18)], 1.8, "#8fc259")
    whole = at(16, -4, solid(_AVOCADO, AVOCADO_SKIN, bumps), turn=16, scale=0.88)
    return whole + at(-14, 4, avocado_half(), turn=-10, scale=0.9)


def avocado_slice():
    """A thin crescent cut lengthwise: dark skin, flesh from green at the skin to butter yellow."""
    d = "M-47 18C-38-36 38-36 47 18Q44 22 38 18C20-8-20-8-38 18Q-44 22-47 18Z"
    flesh = path(d, down("#86c93a", "#cfe765", "#fbf2a0"))
    rind = stroke("M-47 18C-38-36 38-36 47 18", AVOCADO_SKIN[1], 7)
    return solid(d, AVOCADO, flesh, rind, highlight("M-20-10Q-8-15 4-14", 3), edge="#23401a")


def capsicum(tones=RED_CAPSICUM):
    """A bell pepper, red unless given GREEN_CAPSICUM."""
    side = solid("M0-26C14-40 42-34 41-6C40 16 36 44 20 44Q6 44 0 30Z", tones)
    middle = "M0-26C20-32 23-14 21 6C19 30 14 47 0 47C-14 47-19 30-21 6C-23-14-20-32 0-26Z"
    return join(
        side,
        at(0, 0, side, scale=(-1, 1)),
        solid(middle, tones, highlight("M-11-14Q-13 0-10 14")),
        highlight("M-32-18Q-35-8-33 2", 4, 0.55),
        at(0, -28, solid(frill(13, 5, 6), DARK_LEAF)),
        stalk("M0-30Q-1-41 8-45", LEAF[1], 5),
    )


def capsicum_ring(tones=RED_CAPSICUM):
    wall = frill(33, 33, 4, 0.53)
    return stalk(wall, tones[1], 10) + stroke(wall, tones[0], 4.5)


def capsicum_strip(tones=RED_CAPSICUM):
    d = "M-38 16C-42-22 26-24 40 6"
    return stalk(d, tones[1], 14) + stroke(d, tones[0], 7) + highlight("M-24-6Q-12-13 2-12", 3)


# The pale flesh inside a capsicum's wall, for each colour of skin.
_CAPSICUM_FLESH = {RED_CAPSICUM: ("#ffd6c8", "#f7a08a"), GREEN_CAPSICUM: ("#eaf8c8", "#b6de84")}


def capsicum_cube(tones=RED_CAPSICUM, seed=0):
    """A diced piece of the wall: glossy skin on top, and the pale cut flesh along its near edge.

    The seed makes each piece a little differently cut; all are about 80 across, like a cube.
    """
    chance = random.Random(seed)
    corners = [polar(chance.uniform(30, 40), 90 * i + 45 + chance.uniform(-16, 16))
               for i in range(4)]
    top = [(x * 1.06, y * 0.8 - 6) for x, y in corners]
    skin = smooth(top)
    cut = smooth([(x, y + 16) for x, y in top])
    return join(
        path(cut, down(*_CAPSICUM_FLESH[tones]), 4.5),
        path(skin, radial(*tones), 4.5),
        highlight(f"M{top[3][0] * 0.5:.1f} {top[3][1] * 0.6:.1f}Q0 {top[3][1] * 0.75:.1f} "
                  f"{top[0][0] * 0.5:.1f} {top[0][1] * 0.6:.1f}", 4.5, 0.75),
    )


def _bulb(tones, seam):
    d = "M-8-46L0-41L8-47C6-26 41-24 41 7C41 30 20 41 0 41C-20 41-41 30-41 7C-41-24-6-26-8-46Z"
    seams = stroke("M-3-34C-36-6-32 26-8 41M3-34C36-6 32 26 8 41M0-30C-12 0-10 24-2 41"
                   "M1-30C14 0 12 24 2 41", seam, 2)
    roots = stalk("M-5 40l-4 6M0 40v7M5 40l4 6", "#ecd2a0", 1.5)
    return roots + solid(d, tones, seams, highlight("M-22-13Q-33-4-33 8", 4))


def onion():
    return _bulb(ONION, "#7a2468")


def onion_ring():
    edge = circle(0, 0, 38, "none", 16, stroke="#7a2f72")
    skin = circle(0, 0, 39, "none", 9, stroke="#cf7cc4")
    return edge + skin + circle(0, 0, 35.5, "none", 6, stroke="#fdf0fb")


def onion_piece():
    d = "M-44-10Q0-46 44-10L27 30Q0 10-27 30Z"
    layers = stroke("M-44-8Q0-44 44-8", "#b650a5", 18) + stroke("M-36 13Q0-14 36 13", "#dfa8d8", 4)
    return solid(d, (WHITE, "#f6dcf2"), layers, edge="#7a2f72")


def garlic():
    cloves = (
        (1, "M0-24C16-16 46-14 44 14C42 36 20 42 0 38Z"),
        (-1, "M0-24C16-16 46-14 44 14C42 36 20 42 0 38Z"),
        (1, "M-6-46H7C5-22 28-14 28 14Q28 41 0 41Q-28 41-28 14C-28-14-4-22-6-46Z"),
        (1, "M0-16C18 6 18 43 0 43C-18 43-18 6 0-16Z"),
    )
    blush = stroke("M-19 6Q-22 20-17 30M19 6Q22 20 17 30M36 8Q38 18 33 26", "#dcbccb", 2.5)
    return join(at(0, 0, solid(d, GARLIC, blush), scale=(side, 1)) for side, d in cloves)


def garlic_clove():
    d = "M16-45C12-20 40 0 24 30C12 50-26 46-28 20C-30-8 0-18 16-45Z"
    seam = stroke("M13-28C14-4 18 16 4 38", "#d9c39e", 3)
    return solid(d, ("#fffbe6", "#f0dcaa"), seam, highlight("M-6-4Q-18 6-18 20"))


def _calyx(points):
    star = [polar(6 if i % 2 else 22, 180 * i / points) for i in range(points * 2)]
    return path(polygon(star), radial(*GREEN), 3, stroke=LEAF_EDGE)


def tomato():
    d = "M0-31C24-42 46-22 46 4C46 30 24 42 0 42C-24 42-46 30-46 4C-46-22-24-42 0-31Z"
    crown = at(0, -28, _calyx(5), scale=(1.2, 0.7))
    skin = solid(d, RED, highlight("M-25-17Q-35-8-35 4", 6))
    return skin + crown + stalk("M0-30Q0-39 5-42", LEAF[1], 3, LEAF_EDGE)


def tomato_slice():
    seeds = (ellipse(x, y, 1.8, 3.2, "#ffeeb0") for x, y in ((-6, -3), (0, 3), (6, -3)))
    chamber = join(path("M0 13L-14-6Q0-17 14-6Z", "#ff9f7d", 3, stroke="#ff9f7d"), seeds)
    return disc("#dc2f2f", ("#ff6f5c", "#ee4238"), ring(5, 23, chamber), edge="#7c2a1e")


def pea():
    """One pea, to be drawn small."""
    return at(0, 0, ball(15, GREEN, LEAF_EDGE), scale=2.8)


def peas():
    """An open pod."""
    back = solid("M-54-6C-24-32 28-30 54-4C30 30-30 30-54-6Z", ("#3f9a30", "#2a7426"))
    row = (at(x, y, ball(11, GREEN, LEAF_EDGE)) for x, y in ((-31, -4), (31, -3), (-11, -5),
                                                             (11, -5)))
    lip = solid("M-54-6C-26 12 26 12 54-4C34 36-34 36-54-6Z", LEAF,
                highlight("M-24 14Q-12 18 0 18", 3))
    return at(0, 0, stalk("M52-4Q58-8 56-16", LEAF[1], 3), back, row, lip, turn=-32, scale=0.95)


def potato():
    eyes = stroke("M-20 8q3 3 7 1M10-12q3 3 7 1M16 14q3 2 6 0", "#8a5c2b", 2.5)
    specks = dots([(-4, 18), (30, 0), (-2, -2), (-30, -2)], 1.5, "#a5753c")
    skin = solid(blob(49, 35, 4, 0.09, 9), POTATO, eyes, specks, highlight("M-30-13Q-22-22-8-23"))
    return at(0, 0, skin, turn=-20)


def potato_cube():
    return cube(POTATO_FLESH, "#96692c")


def corn():
    kernels = (
        rect(x, y, 9.5, 8.5, radial("#fff08f", "#ffc524"), rx=3.2)
        for x in (-20.5, -10, 0.5, 11)
        for y in range(-56, 40, 9)
    )
    cob = solid("M0-54C20-54 22-10 18 40H-18C-22-10-20-54 0-54Z", ("#f0a516", "#e08e0e"), kernels)
    husk = solid("M-4 48C-8 20 10-4 32-14C24 6 34 44-4 48Z", LEAF,
                 stroke("M6 40Q10 16 22 2", "#dcf5a8", 2))
    stem = stalk("M0 46v8", LEAF[1], 6)
    return at(0, 0, stem, cob, husk, at(0, 0, husk, scale=(-1, 1)), turn=32, scale=0.95)


def corn_kernel():
    d = "M0-38C30-38 42-30 38-8C34 16 22 40 0 40C-22 40-34 16-38-8C-42-30-30-38 0-38Z"
    germ = ellipse(0, 28, 14, 20, "#fff5c4")
    return solid(d, YOLK, germ, highlight("M-24-18Q-20-26-6-26", 7)) + stroke(d, "#a86a10", 6)


def cucumber():
    stripes = stroke("M-48 0Q0-14 48 0M-44 11Q0-2 44 11", "#93d863", 3, opacity=0.7)
    d = "M-42-12Q0-26 42-12C60-6 56 22 38 18Q0 8-38 18C-56 22-60-6-42-12Z"
    whole = solid(d, DARK_LEAF, stripes, highlight("M-36-7Q-22-12-8-13", 3, 0.55))
    return at(-4, -4, whole, turn=-42) + at(25, 25, cucumber_slice(), scale=0.5)


def cucumber_slice():
    heart = path(frill(20, 20, 6), "#bfe48c")
    seeds = ring(6, 14, path("M0 6Q-6-4 0-6Q6-4 0 6Z", "#fbffe9"))
    return disc("#3f9a35", CUCUMBER, heart, seeds, edge=LEAF_EDGE)


def beet():
    top = leaf(DARK_LEAF, 32, "#d8437f")
    tops = (
        at(0, -6, sprout(0, -12, 0, 0.35, top), stalk("M0 0V-14", BEET[0], 2), turn=turn)
        for turn in (-42, 42, 0)
    )
    d = "M0-14C36-16 38 22 14 34Q4 39 5 51Q-4 42-12 35C-38 22-36-16 0-14Z"
    marks = stroke("M10 22q6-2 10-7M-18 20q4 5 10 7", "#6c0f3a", 2)
    return join(tops, solid(d, BEET, marks, highlight("M-12-4Q-20 0-20 9", 4)))


def beet_slice():
    rings = (path(blob(r, r, r, 0.05), "none", 3, stroke="#ee7fab") for r in (8, 19, 30))
    return disc("#6c0f3a", BEET, rings, thickness=3)


def ginger():
    d = ("M-46 24C-52 10-36 4-26 2C-32-8-42-18-32-26C-20-32-14-16-8-10C-6-20-10-40 4-40"
         "C20-40 14-22 16-14C24-20 34-32 43-21C50-10 34-2 28 6C40 8 50 18 42 28C34 36 22 24 10 26"
         "C-8 28-36 46-46 24Z")
    joints = stroke("M-29-5q8-2 13-10M-7-22q10 4 21 0M24-17q4 9 12 12M-28 5q8 12 5 27"
                    "M28 10q-5 7-4 16M-6 4q4 8 2 16", "#a9763a", 2)
    return solid(d, GINGER, joints, highlight("M-1-32v5M-40 16q2-4 7-5", 3.5))


def ginger_slice():
    fibres = at(0, 0, ring(8, 16, circle(0, 0, 1.8, "#e0b94e")), scale=(1, 0.7))
    flesh = path(blob(39, 30, 3), radial("#fff3b0", "#f5d566"))
    ringed = path(blob(27, 20, 3), "none", 2, stroke="#e6c258")
    return path(blob(46, 37, 3), GINGER[1], LINE) + flesh + ringed + fibres
