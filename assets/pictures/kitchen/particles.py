"""The textures of the streams, the bubbles and the steam."""

from .. import add
from ..kit.palette import CHINA, WHITE
from ..kit.svg import at, blob, blurred, circle, highlight, path, radial, rect

add("particle_drop.png", 32, 32, circle(16, 16, 15, WHITE))
add(
    "particle_bubble.png", 48, 48,
    circle(24, 24, 21, WHITE, 3, stroke=WHITE, fill_opacity=0.3),
    highlight("M11 22q2-9 11-11", 4, 1),
)
add("particle_steam.png", 96, 96, blurred(9, circle(48, 48, 25, WHITE, opacity=0.5)))
add("particle_salt.png", 24, 24, rect(3, 3, 18, 18, radial(*CHINA), 3, stroke="#9db6cc", rx=4))
add(
    "particle_pepper.png", 24, 24,
    at(12, 12, path(blob(11, 9, seed=2, wobble=0.2, corners=7), radial("#6b584c", "#2e2420"))),
)
