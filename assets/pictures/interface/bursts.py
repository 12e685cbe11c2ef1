"""The particles of the bursts. They are pale, so that an effect can tint them."""

from .. import add
from ..kit.ornaments import sparkle, star_outline
from ..kit.palette import WHITE
from ..kit.svg import at, blob, blurred, circle, path, radial

STAR = path(star_outline(28), radial(WHITE, WHITE, "#e6e6e6"), 3.5, stroke="#b8a698")
GLOW = blurred(4, circle(0, 0, 12, WHITE, opacity=0.7))
CRUMB = path(blob(13, 11, 3, 0.28, 7), radial(WHITE, "#dddddd"), 2, stroke="#9c8878")

add("particle_star.png", 64, 64, at(32, 34, STAR))
add("particle_sparkle.png", 64, 64, at(32, 32, GLOW, sparkle(30)))
add("particle_crumb.png", 32, 32, at(16, 16, CRUMB))
