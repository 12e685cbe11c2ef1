"""The loading screen: its backdrop, and the sheet of parts that its skeleton moves."""

from pathlib import Path

from .. import add
from ..kit import fruit, vegetables
from ..kit.crockery import bowl_back, bowl_front, chopping_board
from ..kit.greens import lettuce
from ..kit.morsels import sized
from ..kit.ornaments import HEART, lettering, rays, sparkle, star
from ..kit.palette import GREEN, INK, ORANGE, PINK, STEEL, WHITE, WOOD
from ..kit.pantry import egg_half
from ..kit.svg import (
    at, circle, clipped, down, element, ellipse, group, highlight, join, path, radial, rect, stroke,
)
from . import bunny, rooms, treats

ATLAS = Path(__file__).resolve().parents[2] / "animation" / "food_loading_screen.atlas"
RAYS_RADIUS = 380
CARROT_LENGTH = 200
SLICE_WIDTH = 13
CHOPS = 9


def backdrop():
    sprinkles = (fruit.strawberry, fruit.kiwi_slice, vegetables.carrot, fruit.orange_slice)
    places = ((78, 84), (274, 52), (498, 58), (692, 92), (60, 290), (712, 300))
    return join(
        rect(0, 0, rooms.WIDTH, rooms.HEIGHT, down("#ffe9b0", "#ffd9b8", "#ffd0da")),
        group(
            [treats.arranged(sprinkles[i % 4], 0.7, (x, y, i * 47 % 60 - 30))
             for i, (x, y) in enumerate(places)],
            opacity=0.3,
        ),
        [at(x, y, sparkle(14)) for x, y in ((170, 170), (600, 176), (386, 96), (40, 480),
                                            (730, 500))],
        rect(0, 880, rooms.WIDTH, 144, down("#bfe9e2", "#9fe0d8")),
        rect(0, 872, rooms.WIDTH, 10, WHITE),
    )


def fading_rays():
    stops = (
        element("stop", offset=offset, stop_color=WHITE, stop_opacity=opacity)
        for offset, opacity in ((0, 0.9), (0.6, 0.6), (1, 0))
    )
    fade = element(
        "radialGradient", stops, id="fade", cx=0, cy=0, r=RAYS_RADIUS - 8,
        gradientUnits="userSpaceOnUse",
    )
    return at(RAYS_RADIUS, RAYS_RADIUS, fade, rays(12, RAYS_RADIUS, "url(#fade)"))


def counter():
    """The worktop, with the groove of the progress bar in its front."""
    return join(
        ellipse(0, 112, 340, 14, INK, opacity=0.15),
        rect(-316, -20, 632, 132, down(rooms.ROSE[0], PINK[0]), 5, rx=20),
        path("M-296-150H296L338-26V-10Q338-2 330-2H-330Q-338-2-338-10V-26Z", rooms.SEAM, 5),
        path("M-296-150H296L338-26H-338Z", down(*WOOD), 5),
        stroke("M-270-120q60-8 120 0M130-60q60-8 150 0M-280-52q50-6 110 0", "#d5924f", 3),
        rect(-228, 28, 456, 40, WHITE, 4, rx=20),
        lettering("Loading", 0, 97, 24),
    )


def knife():
    return join(
        path("M22-14H146Q140 34 84 38H22Z", down(*STEEL), 4),
        highlight("M34 27H84Q110 25 122 10", 4, 0.9),
        rect(-28, -15, 54, 26, down(*PINK), 4, rx=11),
    )


def chopped_carrot(chops):
    """Lying down, with its leaves to the right of the origin and `chops` slices gone."""
    end = SLICE_WIDTH * chops - CARROT_LENGTH + 10
    root = path("M-20-27C8-27 8 27-20 27L-186 15Q-200 0-186-15Z", down(*ORANGE), 4)
    creases = stroke("M-40-25v14M-66 22v-13M-98-20v12M-130 18v-11M-160-16v9", "#d9690f", 3)
    leaf = path("M0 0Q30-20 72 0Q30 20 0 0Z", down(*GREEN), 3.5)
    return join(
        [at(-4, 0, leaf, turn=turn) for turn in (-28, 28, 0)],
        clipped(rect(end, -40, CARROT_LENGTH, 80, INK), root, creases),
        ellipse(end, 0, 8, 28 + end * 0.07, "#ffd088", 3.5),
    )


def parts():
    """The drawing of each region of the atlas, around its pivot."""
    whole = {
        "lettuce": lettuce,
        "cucumber": vegetables.cucumber,
        "tomato": vegetables.tomato,
        "avocado": vegetables.avocado_half,
        "egg": egg_half,
    }
    limbs = (bunny.body, bunny.head, bunny.ear, bunny.hat, bunny.sleeve, bunny.forearm, bunny.paw)
    return {
        **{draw.__name__: draw() for draw in (*limbs, counter, knife)},
        **{f"face_{mood}": bunny.face(mood) for mood in ("smile", "glad", "amazed", "wink")},
        **{f"carrot_{chops}": chopped_carrot(chops) for chops in range(CHOPS + 1)},
        **{name: sized(draw(), 1.3, 4) for name, draw in whole.items()},
        **{f"{name}_served": layer for name, layer in treats.salad_layers().items()},
        "board": at(0, 0, chopping_board(410, 160), scale=(1, 0.68)),
        "bowl_back": bowl_back(*treats.BOWL, PINK, shade=False),
        "bowl_front": bowl_front(*treats.BOWL, PINK),
        "bar": rect(1, -13, 438, 26, down(*GREEN), rx=13) + highlight("M16-6H424", 4, 0.5),
        "slice": sized(vegetables.carrot_slice(), 0.48, 3),
        "star": star(27),
        "heart": at(0, 0, path(HEART, radial(*PINK), 3) + circle(-11, -11, 3, WHITE), scale=1.2),
    }


def declare_sheet():
    """Draws every part where the atlas says it is."""
    name, *lines = ATLAS.read_text().splitlines()
    drawings = parts()
    placed, right, bottom = [], 0, 0
    for line in lines:
        region, *numbers = line.split()
        x, y, width, height, pivot_x, pivot_y = map(int, numbers)
        drawing = at(x + pivot_x, y + pivot_y, drawings[region])
        placed.append(clipped(rect(x, y, width, height, INK), drawing))
        right, bottom = max(right, x + width), max(bottom, y + height)
    add(name, right, bottom, placed)


add("loading_bg.png", rooms.WIDTH, rooms.HEIGHT, backdrop())
add("loading_rays.png", 2 * RAYS_RADIUS, 2 * RAYS_RADIUS, fading_rays())
declare_sheet()
