"""Heaps of food in a round bowl, as they look while they are stirred."""

import math

from .svg import polar

_GOLDEN_ANGLE = 137.5


def _nearest(heap_angles, angle):
    turns = [abs((heap - angle + 180) % 360 - 180) for heap in heap_angles]
    return turns.index(min(turns))


def wound(heap_angles, count, radius, twist, strays, chance):
    """Even places for pieces, each as (heap, x, y, angle). The heaps start at their angles and are
    wound into a spiral by `twist` degrees; a share `strays` of the pieces has left its heap."""
    for i in range(count):
        reach, angle = math.sqrt((i + 0.5) / count), i * _GOLDEN_ANGLE
        own = _nearest(heap_angles, angle - twist * (1 - reach))
        heap = i % len(heap_angles) if chance.random() < strays else own
        yield heap, *polar(reach * radius, angle), angle
