"""The paneer roll: its filling, its bread from slice to roll, the frying and the served dish."""

from .. import add
from ..kit.svg import at


def centred(name, width, height, *parts):
    """Declares a picture whose parts are drawn around its middle."""
    add(name, width, height, at(width / 2, height / 2, *parts))
