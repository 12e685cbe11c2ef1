"""The banner strip, the poster, the new-game advert and the list of more games."""

from itertools import cycle

from .. import add
from ..kit import fruit, vegetables
from ..kit.ornaments import HEART, lettering, rays, sparkle, star
from ..kit.palette import BLUE, CREAM, GREEN, INK, PINK, PURPLE, RED, SUN, WALL, WHITE, YOLK
from ..kit.svg import at, circle, clipped, down, highlight, join, path, polar, rect, stroke
from . import bunny, treats

BANNER = (720, 84)
STRIP_HEIGHT = 102
LIST_FOOT = 18  # The list scrolls from this far above the bottom of its panel.
FRUIT = (fruit.strawberry, fruit.orange_slice, fruit.kiwi_slice)
VEGETABLES = (vegetables.carrot, vegetables.tomato, vegetables.avocado_half)
SUMMER = (fruit.watermelon_slice, fruit.banana, fruit.grapes)
ORCHARD = (*FRUIT, fruit.apple, fruit.blackberry, fruit.mango, fruit.blueberries, fruit.orange)
GARDEN = (*VEGETABLES, vegetables.corn, vegetables.beet, vegetables.peas, vegetables.capsicum,
          vegetables.cucumber_slice)
PICNIC = (*SUMMER, fruit.pineapple, fruit.strawberry_half, fruit.coconut_half, fruit.kiwi_slice,
          fruit.orange_segment)


def rounded(x, y, width, height, r):
    """Path data of a box with round corners."""
    return (
        f"M{x + r} {y}h{width - 2 * r}q{r} 0 {r} {r}v{height - 2 * r}q0 {r} {-r} {r}"
        f"h{2 * r - width}q{-r} 0 {-r} {-r}v{2 * r - height}q0 {-r} {r} {-r}Z"
    )


def sunny(width, height, colours, corner, *parts):
    """A rounded field of rays with the parts around its middle."""
    outline = rounded(2, 2, width - 4, height - 4, corner)
    glow = at(0, 0, rays(16, max(width, height), WHITE), opacity=0.2)
    return join(
        path(outline, down(*colours)),
        clipped(path(outline, INK), at(width / 2, height / 2, glow, *parts)),
        path(outline, "none", 4),
    )


def frieze(colours, trinket, ingredients):
    """Food along a winding ribbon. It has no frame, which would make it look like a button."""
    width, height = BANNER
    step = width / (len(ingredients) + 0.5)
    ribbon = f"M{step / 4} 0q{step / 2} -18 {step} 0" + f"t{step} 0" * (len(ingredients) - 1)
    return at(
        0,
        height / 2,
        stroke(ribbon, WHITE, 38),
        stroke(ribbon, colours[0], 30),
        [at(step * (i + 1.25), 0, trinket) for i in range(len(ingredients) - 1)],
        [treats.arranged(food, 0.58, (step * (i + 0.75), 5 * lean, 12 * lean))
         for i, (food, lean) in enumerate(zip(ingredients, cycle((-1, 1))))],
    )


def strip(width):
    edges = (rect(0, y, width, 3, WHITE) for y in (0, STRIP_HEIGHT - 3))
    return join(rect(0, 0, width, STRIP_HEIGHT, down(*WALL)), edges)


def poster(width, height):
    top, bottom = -height / 2, height / 2
    spread = width * 0.29
    return sunny(
        width,
        height,
        SUN,
        40,
        lettering("Let's cook!", 0, top + 130, 92),
        at(0, 110, bunny.portrait("glad"), scale=height / 800),
        rect(-width / 2, 100, width, height, CREAM, 5),
        at(-spread, 100, treats.salad(), scale=0.9),
        at(spread, 100, treats.fruit_bowl(), scale=0.9),
        at(0, bottom * 0.6 + 70, treats.row(FRUIT + VEGETABLES, width / 6.8, 0.9)),
    )


def list_panel(width, height):
    return path(rounded(4, 4, width - 8, height - 8, 36), down(CREAM, "#ffe9c7"))


def list_frame(width, height, list_height):
    """Lies over the list: a heading above it and a border around it."""
    heading = height - LIST_FOOT - list_height
    hole = rounded(12, heading, width - 24, list_height, 24)
    border = rounded(3, 3, width - 6, height - 6, 36) + hole
    sides = ((width * 0.17, FRUIT), (width * 0.81, SUMMER[:2]))
    return join(
        path(border, down(*PURPLE), 4, fill_rule="evenodd"),
        highlight(f"M40 13H{width - 40}", 5, 0.35),
        [at(x, heading / 2 + 3, treats.row(food, 56, 0.54)) for x, food in sides],
        lettering("More games", width / 2, heading / 2 + 18, 52),
    )


def game_box(width):
    """The icon goes on the left; the name is written in black along the top."""
    return join(
        rect(2, 2, width - 4, 116, WHITE, 3, rx=20, stroke=PURPLE[0]),
        [circle(130 + 22 * i, 82, 6, tones[0]) for i, tones in enumerate((PINK, YOLK, BLUE))],
        rect(width - 96, 60, 80, 44, down(*GREEN), 3, rx=22),
        path(f"M{width - 63} 72l18 10l-18 10Z", WHITE, 4, stroke=WHITE),
    )


def icon(size, colours, ingredient):
    return sunny(size, size, colours, 18, treats.arranged(ingredient, 0.76, (0, 0, 0)))


def new_game_frame():
    border = rounded(6, 3, 128, 128, 26) + rounded(18, 15, 104, 104, 16)
    return join(
        path(border, down(*YOLK), 3.5, fill_rule="evenodd"),
        rect(18, 118, 104, 38, down(*RED), 3.5, rx=14),
        lettering("NEW", 70, 146, 27),
    )


def spinner():
    return [circle(*polar(38, 36 * i), 4 + i * 0.7, WHITE, opacity=0.3 + i * 0.07)
            for i in range(10)]


add("banner_ad_1.png", *BANNER, frieze(PINK, at(0, 0, path(HEART, WHITE), scale=0.4), ORCHARD))
add("banner_ad_2.png", *BANNER, frieze(BLUE, star(8), GARDEN))
add("banner_ad_3.png", *BANNER, frieze(SUN, sparkle(10), PICNIC))
add("BT_get_it.png", 150, 68)  # Lies on every banner; blank, since these lead nowhere.
add("banner_touch.png", *BANNER)
add("block_portraint.png", 768, STRIP_HEIGHT, strip(768))
add("block_landscape.png", 1024, STRIP_HEIGHT, strip(1024))

add("web_posterPortrait.png", 700, 930, poster(700, 930))
add("web_poster1.png", 930, 700, poster(930, 700))

add("web_New_Game_Frame.png", 140, 160, new_game_frame())
add("web_new_game_icon.png", 102, 102, icon(102, BLUE, fruit.watermelon_slice))
add("web_rays.png", 230, 230, at(115, 115, rays(12, 112, YOLK[0]), opacity=0.7))

add("web_moregameAlert1.png", 752, 1020, list_panel(752, 1020))
add("web_alert_upper1.png", 752, 1020, list_frame(752, 1020, 920))
add("game_box1.png", 348, 120, game_box(348))
add("web_moregameAlert.png", 831, 676, list_panel(831, 676))
add("web_alert_upper.png", 831, 676, list_frame(831, 676, 435))
add("game_box.png", 384, 120, game_box(384))
add("web_icon.png", 100, 100, icon(100, SUN, fruit.strawberry))
add("web_progress_loading.png", 100, 100, at(50, 50, spinner()))
add(
    "web_connecting_alert.png",
    768,
    1024,
    rect(0, 0, 768, 1024, "#000000"),
    lettering("Connecting…", 384, 440, 56),
)
