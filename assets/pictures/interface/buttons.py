"""Buttons: discs with a white rim and a wordless glyph, and a pill."""

from .. import add
from ..kit.ornaments import lettering, star_outline
from ..kit.palette import BLUE, GREEN, INK, PINK, PURPLE, RED, SUN, WHITE
from ..kit.svg import at, circle, down, ellipse, highlight, join, path, rect, stroke


def solid(d, width=4):
    return path(d, WHITE, width, stroke=WHITE)


def disc(colours, glyph=""):
    """A button 96 across, around the origin."""
    return join(
        circle(0, 5, 47, INK, opacity=0.3),
        circle(0, 0, 46, WHITE, 4),
        circle(0, 0, 38, down(*colours)),
        ellipse(0, -19, 25, 13, WHITE, opacity=0.3),
        glyph,
    )


def pill(width, height, colours):
    """A long button around the origin."""
    x, y = -width / 2, -height / 2
    return join(
        rect(x, y + 4, width, height, INK, rx=height / 2, opacity=0.3),
        rect(x, y, width, height, WHITE, 3.5, rx=height / 2),
        rect(x + 6, y + 6, width - 12, height - 12, down(*colours), rx=height / 2 - 6),
        highlight(f"M{x + 26} {y + 13}H{-x - 26}", 5, 0.35),
    )


def privacy(colours):
    lock = join(
        stroke("M-6-2V-7A6 6 0 0 1 6-7V-2", WHITE, 4),
        rect(-11, -3, 22, 16, WHITE, rx=4),
        circle(0, 5, 3, colours[1]),
    )
    return at(110, 31, pill(210, 52, colours), at(-68, 0, lock), lettering("Privacy", 16, 8, 27))


SPEAKER = solid("M-22-7H-13L-1-17V17L-13 7H-22Z")
STAR = at(0, 2, solid(star_outline(24)))
CROSS = stroke("M-14-14L14 14M14-14L-14 14", WHITE, 10)
HOME = solid("M0-21L22-1H15V19H5V6H-5V19H-15V-1H-22Z", 3)
CAMERA = join(
    solid("M-22-10H-11L-7-17H7L11-10H22V16H-22Z", 6),
    circle(0, 2, 12, PURPLE[1]),
    circle(0, 2, 7, WHITE),
    circle(18, -6, 2.5, PURPLE[1]),
)
GAME_PAD = join(
    solid("M-14-12H14Q23-12 26 8Q26 21 16 14L9 8H-9L-16 14Q-26 21-26 8Q-23-12-14-12Z"),
    stroke("M-19-1H-7M-13-7V5", PURPLE[1], 4),
    circle(10, 2, 3.5, PINK[1]),
    circle(17, -4, 3.5, GREEN[1]),
)
DOOR = stroke("M-2-12V-21H21V21H-2V12", WHITE, 6) + stroke("M9 0H-24M-15-9L-24 0L-15 9", WHITE, 7)
LINKED_DOTS = join(
    stroke("M12-15L-15 0L12 15", WHITE, 5),
    [circle(x, y, 9, WHITE) for x, y in ((12, -15), (-15, 0), (12, 15))],
)
FRIEND = circle(0, -11, 8, WHITE) + solid("M-11 16Q-11 2 0 2T11 16Z")
SPEECH = join(
    solid("M-14-16H14Q22-16 22-8V4Q22 12 14 12H-2L-13 21V12Q-22 12-22 4V-8Q-22-16-14-16Z"),
    [circle(x, -2, 3.5, GREEN[1]) for x in (-11, 0, 11)],
)
FILM_CAMERA = join(
    solid("M-21-2H8V17H-21ZM8 7L22 0V16Z"),
    [circle(x, -13, 6, "none", 5, stroke=WHITE) for x in (-15, 2)],
)

# name: colours, glyph, size compared with the corner buttons
DISCS = {
    "BT_Menu": (SUN, stroke("M-17-14h34M-17 0h34M-17 14h34", WHITE, 8), 1),
    "BT_Home": (PINK, HOME, 1),
    "BT_Sound": (BLUE, SPEAKER + stroke("M8-8Q14 0 8 8M15-16Q29 0 15 16", WHITE, 5), 1),
    "BT_Mute": (("#c2ccd8", "#8593a6"), SPEAKER + stroke("M9-7L23 7M23-7L9 7", WHITE, 5), 1),
    "BT_Level_Next": (GREEN, solid("M-19-7H2V-19L22 0L2 19V7H-19Z"), 1),
    "BT_Level_MoreApps": (PURPLE, GAME_PAD, 1),
    "BT_Camera": (PURPLE, CAMERA, 1),
    "BT_Close": (RED, CROSS, 0.85),
    "web_close": (RED, CROSS, 0.7),
    "BT_YES": (GREEN, stroke("M-18 2L-6 14L18-13", WHITE, 10), 1.3),
    "BT_No": (RED, CROSS, 1.3),
    "BT_No_now": (GREEN, DOOR, 1.3),
    "BT_Rateus": (SUN, STAR, 1.3),
    "BT_Rate": (SUN, STAR, 1),
    "BT_Rateus_splash": (SUN, STAR, 1.1),
    "BT_Share": (BLUE, LINKED_DOTS, 1),
    "BT_info": (BLUE, circle(0, -17, 6, WHITE) + stroke("M0-2V19", WHITE, 10), 0.85),
    "BT_facebook": (PURPLE, at(12, 0, FRIEND, scale=0.85, opacity=0.8) + at(-9, 0, FRIEND), 1),
    "BT_twitter": (GREEN, SPEECH, 1),
    "BT_youtube": (SUN, FILM_CAMERA, 1),
}

for name, (colours, glyph, size) in DISCS.items():
    width, height = 2 * round(50 * size), 2 * round(53 * size)
    add(f"{name}.png", width, height, at(width / 2, height / 2, disc(colours, glyph), scale=size))

add("privacy.png", 220, 64, privacy(BLUE))
add("privacy1.png", 220, 64, privacy(("#8fd6ff", "#48a3e3")))
