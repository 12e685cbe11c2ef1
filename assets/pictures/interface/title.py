"""The title screen, and the frame and name that the final photograph is given."""

from .. import add
from ..kit import fruit, vegetables
from ..kit.crockery import cast, chopping_board
from ..kit.morsels import frill
from ..kit.ornaments import HEART, lettering, sparkle, star
from ..kit.palette import BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YOLK
from ..kit.svg import at, circle, down, ellipse, join, path, radial, stroke
from . import bunny, rooms, treats
from .buttons import disc
from .rooms import HEIGHT, WIDTH

NAME_SIZE = 132
# Each letter of the name: the x of its middle, its lean and its colours.
FIRST_LETTERS = (("M", -208, -7, PINK), ("i", -130, -4, ORANGE), ("r", -82, -3, GREEN),
                 ("a", -16, 0, BLUE))
LAST_LETTERS = (("b", 68, 2, PURPLE), ("u", 147, 4, RED), ("n", 226, 7, YOLK))


def letters(which):
    """Part of the name on a slight arch; the origin is the middle of the whole name's baseline."""
    return join(
        at(x, x * x / 3600, lettering(letter, 0, 0, NAME_SIZE, down(*colours)), turn=lean)
        for letter, x, lean, colours in which
    )


def plaque():
    """The cloud that carries the name, with the bunny looking over it."""
    cloud = frill(280, 92, 16)
    return join(
        treats.arranged(vegetables.carrot, 1.25, (506, 232, -14)),
        treats.arranged(fruit.watermelon_slice, 1.1, (92, 250, -28)),
        treats.arranged(fruit.orange_slice, 0.85, (166, 226, 0)),
        treats.arranged(fruit.kiwi_slice, 0.8, (434, 230, 0)),
        at(300, 348, path(cloud, INK, opacity=0.2)),
        at(300, 340, path(cloud, down(WHITE, "#ffeccf"), 5)),
        at(300, 252, bunny.portrait("glad"), scale=0.8),
        [at(x, 250, bunny.paw(), scale=0.85) for x in (226, 374)],
        at(84, 150, star(22), turn=-15),
        at(474, 116, star(17), turn=15),
        at(140, 104, sparkle(15)),
    )


def bunting():
    colours = (rooms.ROSE, rooms.BUTTER, rooms.ICE, rooms.LILAC, rooms.HERB)
    flags = (
        at(x, 70 - x * x / 2460, rooms.pastel("M-26 0H26L0 54Z", colours[i % 5]), turn=-x / 21)
        for i, x in enumerate(range(-352, 353, 64))
    )
    return at(384, 0, stroke("M-384 10Q0 130 384 10", rooms.FRAME, 3), flags)


def kitchen():
    jars = ((-50, rooms.jar(rooms.LILAC)), (2, rooms.jar(rooms.BUTTER)), (54, rooms.herb_pot()))
    return join(
        rooms.wall(HEIGHT),
        bunting(),
        at(100, 530, rooms.shelf(*jars)),
        at(752, 500, rooms.shelf((-34, rooms.teapot()))),
    )


def salad_corner():
    board = at(0, 0, chopping_board(280, 170), scale=(0.9, 0.6))
    slices = ((-4, 0, 0), (24, 4, 0), (52, 8, 0))
    return join(
        at(156, 134, treats.salad(), scale=0.95),
        at(
            418,
            240,
            board,
            treats.arranged(vegetables.tomato, 0.8, (-66, -14, 0)),
            treats.arranged(vegetables.cucumber_slice, 0.54, *slices),
        ),
    )


def smoothie_corner():
    return join(
        at(190, 298, treats.smoothie()),
        cast(ellipse(250, 322, 40, 9, INK)),
        treats.arranged(fruit.apple, 0.9, (252, 286, 6)),
    )


def play_arrow():
    outline = "M20 12L76 43L20 74Z"
    return path(outline, INK, 20) + path(outline, WHITE, 11, stroke=WHITE)


def photo_frame():
    """Opaque up to the edges of the canvas, with a wide foot for the buttons."""
    hole = "M62 34H706Q734 34 734 62V904Q734 932 706 932H62Q34 932 34 904V62Q34 34 62 34Z"
    tones = (PINK[0], YOLK[0], BLUE[0], GREEN[0])
    spots = [
        *((x, 17) for x in range(64, 720, 40)),
        *((x, y) for x in (17, 751) for y in range(64, 920, 40)),
    ]
    heart = path(HEART, radial(*PINK), 2.5)
    return join(
        path(f"M0 0H{WIDTH}V{HEIGHT}H0Z{hole}", CREAM, fill_rule="evenodd"),
        stroke(hole, PINK[0], 6),
        [circle(x, y, 6, tones[i % 4]) for i, (x, y) in enumerate(spots)],
        at(52, 52, star(38), turn=-15),
        at(716, 54, heart, turn=15, scale=1.5),
        treats.arranged(fruit.strawberry, 1, (66, 950, -15)),
        treats.arranged(fruit.orange_slice, 1, (704, 952, 0)),
    )


add("splash_bg.png", WIDTH, HEIGHT, kitchen())
add("splash_table.png", WIDTH, 446, rooms.counter(0, 290, 446))
add("splash_table1.png", 580, 320, salad_corner())
add("splash_table2.png", 310, 350, smoothie_corner())
# The canvases of the name's two parts are centred on (299, 246) and (305, 230) of the plaque's.
add("title1.png", 600, 480, plaque())
add("title2.png", 600, 360, at(297, 314, letters(FIRST_LETTERS), scale=0.9))
add("title3.png", 600, 400, at(291, 350, letters(LAST_LETTERS), scale=0.9))
add("play.png", 182, 186, at(91, 92, disc(GREEN), scale=1.76))
add("play1.png", 88, 88, play_arrow())
add("loading_title.png", 520, 140, at(256, 108, letters(FIRST_LETTERS + LAST_LETTERS), scale=0.88))
add("whiteFrame.png", WIDTH, HEIGHT, photo_frame())
