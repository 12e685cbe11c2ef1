"""Eggs, dairy, bread and the other ingredients that do not grow in the garden."""

from .morsels import LINE, ball, cube, dots, solid, stalk
from .palette import BLUE, CHINA, CREAM, PINK, RED, WHITE, YOLK
from .svg import at, circle, down, ellipse, highlight, join, path, polygon, radial, rect, stroke

EGG_SHELL = ("#fff3e0", "#eec79a")
EGG_WHITE = (WHITE, "#e9edf2")
CRUST = ("#e8ac5e", "#c47f34")
CRUMB = ("#fffaea", "#f9e6b8")
CHEESE = ("#ffe873", "#ffc62e")
PANEER = ("#fffef8", "#f6ecd0")
HONEY = ("#ffd24d", "#f09412")
PEANUT = ("#f5d79e", "#d9a55c")
CHOCOLATE = ("#94572f", "#5f331a")

EGG_OUTLINE = "M0-47C21-47 36-14 36 10C36 33 20 47 0 47C-20 47-36 33-36 10C-36-14-21-47 0-47Z"


def egg(tones=EGG_SHELL):
    """An egg in its shell, or peeled when given EGG_WHITE."""
    return solid(EGG_OUTLINE, tones, highlight("M-11-32Q-21-22-24-6", 5, 0.9))


def egg_half():
    yolk = at(0, 11, ball(20, YOLK, "#eb9c14"))
    return solid(EGG_OUTLINE, EGG_WHITE, yolk)


def bread_slice():
    d = "M-36-10C-56-22-42-45 0-45C42-45 56-22 36-10L38 38Q38 44 32 44H-32Q-38 44-38 38Z"
    crumb = at(0, 0, path(d, radial(*CRUMB)), scale=0.84)
    holes = dots([(-16, -20), (14, -24), (4, -4), (-14, 12), (18, 16), (-2, 26)], 2, "#ebcf94")
    return solid(d, CRUST, crumb, holes)


def cheese():
    holes = (circle(x, y, r, "#eba417") for x, y, r in
             ((-24, 12, 7), (2, 22, 5), (22, 6, 8), (44, 22, 6), (-8, 2, 3.5), (-34, 34, 6)))
    top = solid("M-46-4L14-36Q40-28 46-10Z", ("#fff6b0", CHEESE[0]),
                ellipse(12, -21, 8, 3.5, "#f5c030"))
    return solid("M-46-4L46-10V30L-46 36Z", CHEESE, holes) + top


def paneer_cube():
    return cube(PANEER, "#8f6f48", dots([(-20, 22), (18, 18), (28, 2), (6, -26)], 2, "#e2d2a8"))


def paneer():
    return join(at(x, y, paneer_cube(), scale=0.58) for x, y in ((-23, 20), (23, 20), (0, -17)))


def milk():
    d = "M-31-44H31L24 41Q23 46 18 46H-18Q-23 46-24 41Z"
    drink = rect(-34, -26, 68, 66, radial(WHITE, "#eef1f4")) + ellipse(0, -26, 29, 5, WHITE)
    shine = stroke("M19-14L16 28", "#d3e6f5", 4) + highlight("M-23-37v5", 4)
    rim = ellipse(0, -43, 31, 5, "#eaf7ff", LINE)
    return solid(d, ("#d8f0ff", "#a9d8f5"), drink, shine) + rim


def yogurt():
    d = "M-33-10C-38-24-22-26-19-27C-20-38-2-36 2-47C14-42 18-34 17-28C30-28 37-20 33-10Z"
    swirl = solid(d, CHINA, stroke("M-19-27Q-4-21 17-28", "#c3d1de", 2.5))
    label = circle(0, 19, 15, CREAM) + path("M0 9Q13 26 0 28Q-13 26 0 9Z", BLUE[0])
    pot = solid("M-35-8H35L28 41Q27 46 22 46H-22Q-27 46-28 41Z", BLUE, label,
                highlight("M-26 4L-22 32", 4, 0.5))
    return swirl + pot + rect(-40, -14, 80, 10, WHITE, LINE, rx=5)


def honey():
    cell = polygon([(0, -7), (6, -3.5), (6, 3.5), (0, 7), (-6, 3.5), (-6, -3.5)])
    comb = (at(x, y, path(cell, HONEY[0], 1.5, stroke="#bd7416"))
            for x, y in ((-6, 19), (6, 19), (0, 8.5)))
    jar = solid("M-24-24H24C46-10 44 46 20 46H-20C-44 46-46-10-24-24Z", HONEY,
                ellipse(0, 15, 21, 19, CREAM), comb, highlight("M-26-8Q-32 4-30 18", 4))
    dipper = at(10, -26, stalk("M0 0V-24", "#dca765", 4), at(0, -21, ball(6, PEANUT)), turn=38)
    drip = path("M-22-28H22V-20Q16-14 11-20Q10-6 4-10Q1-12 1-19Q-10-12-22-20Z", HONEY[0], 2)
    return dipper + jar + rect(-29, -32, 58, 11, down(*CRUST), LINE, rx=5) + drip


def peanut():
    d = ("M0-46C22-46 24-22 16-8Q13-1 17 6C28 24 20 46 0 46"
         "C-20 46-28 24-17 6Q-13-1-16-8C-24-22-22-46 0-46Z")
    dimples = stroke("M-9-32V36M0-38V40M9-32V36", "#b98440", 2.2, stroke_dasharray="4 7")
    return solid(d, PEANUT, dimples)


def peanuts():
    nut = solid("M0-14C13-14 13 14 0 14C-13 14-13-14 0-14Z", ("#e59a68", "#b8602f"),
                highlight("M-3-7Q-5-4-5 0", 2.5))
    shells = at(-20, -2, peanut(), turn=14, scale=0.9) + at(19, -8, peanut(), turn=38, scale=0.85)
    return shells + at(14, 35, nut, turn=70) + at(36, 24, nut, turn=20)


def chocolate():
    squares = (
        rect(x, y, 20, 17, down("#a86a3d", CHOCOLATE[0]), 1.5, rx=2, stroke="#4a2612")
        + highlight(f"M{x + 4} {y + 4}h9", 2, 0.4)
        for x in (-22, 2)
        for y in (-41, -20, 1)
    )
    wrapper = solid("M-28 10L28 2V46H-28Z", RED, stroke("M-30 32H30", "#ffd95e", 7))
    foil = solid("M-31 2L-16 6L-6-2L8 3L18-6L31-5L29 8L-29 18Z", (WHITE, "#c3d1de"))
    bar = rect(-26, -45, 52, 80, CHOCOLATE[1], LINE, rx=4)
    return at(0, 0, bar, squares, wrapper, foil, turn=18, scale=0.95)


def cocoa():
    """Cocoa powder heaped in a little bowl."""
    specks = dots([(-14, -12), (4, -24), (14, -8), (-2, -8), (24, -4), (-26, -2)], 1.6, "#c58e60")
    heap = solid("M-40 4C-26-10-14-36 0-36C14-36 26-10 40 4Z", CHOCOLATE, specks)
    bowl = solid("M-46 2H46C44 26 30 38 16 40H-16C-30 38-44 26-46 2Z", PINK,
                 dots([(-26, 16), (-9, 24), (9, 24), (26, 16)], 3.5, WHITE))
    return heap + bowl


def ice_cube():
    glints = highlight("M12 12L28-2M16 24L30 12M-8-30L6-34", 4, 0.85)
    return cube(("#e8f9ff", "#9fd8f7"), "#4a92c4", glints)
