"""Every picture of the game. Each module here draws its own with the shared kit."""

import importlib
import inspect
import pkgutil
from pathlib import Path

from job import Job, run

from .kit.svg import document

_jobs = []


def _declare(name, svg, code):
    def make(target):
        run("rsvg-convert", "-o", target, stdin=svg.encode())

    _jobs.append(Job(name, Path(code.co_filename), svg.encode(), make))


def add(name, width, height, *parts):
    """Declares a picture: its file name, its size in design units and its SVG parts."""
    _declare(name, document(width, height, *parts), inspect.currentframe().f_back.f_code)


def picture(name, width, height):
    """Declares the picture that the decorated function draws; the function stays callable."""

    def declare(draw):
        _declare(name, document(width, height, draw()), draw.__code__)
        return draw

    return declare


def jobs():
    for module in pkgutil.walk_packages(__path__, f"{__name__}."):
        importlib.import_module(module.name)
    return _jobs
