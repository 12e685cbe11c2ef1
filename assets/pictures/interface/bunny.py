"""The bunny chef of the title screen, in parts that each turn about their origin."""

from ..kit.ornaments import HEART
from ..kit.palette import INK, PINK, RED, WHITE
from ..kit.svg import (
    at, circle, clipped, down, ellipse, highlight, join, path, radial, rect, stroke,
)

FUR = radial(WHITE, "#fff6ea", "#f7dfc6")
BLUSH = "#ffb3c4"
SHIRT = ("#8fdcf5", "#4fb0e3")
EAR_ROOT = (56, -140)
HAT_ROOT = (0, -150)


def mirrored(*parts):
    return join(at(0, 0, *parts, scale=(side, 1)) for side in (-1, 1))


def ear():
    return join(
        path("M-17 10C-44-50-40-160 0-164C40-160 44-50 17 10Z", FUR, 5),
        path("M0-12C-24-50-24-132 0-138C24-132 24-50 0-12Z", down(BLUSH, "#ffd9e1")),
    )


def hat():
    puffs = "M-38-22C-76-30-68-82-32-74C-26-108 26-108 32-74C68-82 76-30 38-22Z"
    return join(
        path(puffs, radial(WHITE, WHITE, "#dfe9f2"), 5),
        stroke("M-18-28L-23-50M0-28V-54M18-28L23-50", "#c3d1de", 4),
        path("M-40-26Q0-34 40-26V2Q0-6-40 2Z", down(*PINK), 5),
        highlight("M-28-19Q-14-22 0-22", 4, 0.6),
    )


def head():
    """Without eyes or mouth; the origin is the chin."""
    outline = "M0 0C-70 0-112-22-110-64C-108-120-66-164 0-164S108-120 110-64C112-22 70 0 0 0Z"
    return join(
        path(outline, FUR, 5),
        mirrored(
            ellipse(70, -50, 19, 13, BLUSH, opacity=0.8),
            stroke("M94-58L126-66M95-46L126-42", INK, 3),
        ),
        path("M-10-70Q0-75 10-70Q8-60 0-58Q-8-60-10-70Z", PINK[1], 3),
    )


def face(mood):
    """The eyes and mouth on head(): "smile", "glad", "amazed" or "wink"."""
    wide = ellipse(0, 0, 13, 17, INK) + circle(-4, -6, 5.5, WHITE) + circle(5, 7, 2.5, WHITE)
    shut = stroke("M-14 4Q0-16 14 4", INK, 6)
    lip = "M-22-50Q-11-38 0-50Q11-38 22-50"
    teeth = path("M-9-45V-32H9V-45L0-50ZM0-50V-32", WHITE, 2.5)
    jaw = path(f"{lip}C24-6-24-6-22-50Z", "#b83a4b", 3.5)
    smile = teeth + stroke(f"{lip}M0-58V-50", INK, 4)
    laugh = jaw + clipped(jaw, ellipse(0, -18, 14, 10, PINK[0])) + smile
    left, right, mouth = {
        "smile": (wide, wide, smile),
        "glad": (shut, shut, laugh),
        "amazed": (*[at(0, -2, wide, scale=1.2)] * 2, ellipse(0, -34, 11, 14, "#b83a4b", 3.5)),
        "wink": (wide, shut, laugh),
    }[mood]
    return at(-44, -88, left) + at(44, -88, right) + mouth


def body():
    """Shirt, apron and feet; the origin is between the soles."""
    foot = ellipse(44, -22, 40, 22, FUR, 5) + stroke("M54-3V-14M70-7L68-17", INK, 3)
    return join(
        mirrored(foot),
        path("M-52-262C-92-220-104-110-84-64Q0-10 84-64C104-110 92-220 52-262Z", down(*SHIRT), 5),
        path("M-44-222H44L52-170L72-160V-80Q0-40-72-80V-160L-52-170Z", WHITE, 4),
        at(0, -178, path(HEART, radial(*PINK)), scale=0.9),
        path("M-54-264H54Q40-232 0-226Q-40-232-54-264Z", down(*RED), 4),
        mirrored(path("M0-230L28-226L20-206Z", down(*RED), 3.5)),
        circle(0, -230, 9, RED[0], 3.5),
    )


def sleeve():
    """Hangs from the shoulder; the elbow is 70 below."""
    return join(
        path("M-22 0A22 22 0 0 1 22 0L24 70A24 24 0 0 1-24 70Z", down(*SHIRT), 5),
        highlight("M-11 2V40", 5, 0.5),
    )


def forearm():
    """Hangs from the elbow; the middle of the paw is 70 below."""
    return rect(-18, -18, 36, 96, FUR, 5, rx=18)


def paw():
    return circle(0, 0, 25, FUR, 5) + stroke("M-8 23V11M8 23V11", INK, 3.5)


def portrait(mood):
    """The whole head with ears and hat; the origin is the chin."""
    return join(mirrored(at(*EAR_ROOT, ear(), turn=18)), head(), face(mood), at(*HAT_ROOT, hat()))
