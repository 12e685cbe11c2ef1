"""Checks that the includes of the sources point down through the layers, and that only the engine
and the hosts see the platform.

usage: layers.py BUILD_FOLDER
"""

import re
import sys
import unittest
from pathlib import Path

sys.argv.pop(1)
SOURCES = Path(__file__).parents[2] / "src"
# From the bottom up. A file may include from its own layer and from those below it.
LAYERS = ("engine", "shell", "menus", "recipes/template", "recipes", "hosts")
# The router, which knows every scene.
ROUTER = "shell/ScreenManager.cpp"
PLATFORM = re.compile(r"SDL|GLES|EGL|GL/|curl/|jni\.h")
SEE_THE_PLATFORM = ("engine", "hosts")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)


def layer(path):
    return next((index for index, name in enumerate(LAYERS) if path.startswith(name + "/")), None)


def includes():
    """Each source's path within the sources, with whether an include is quoted, and what it names."""
    for file in sorted(SOURCES.rglob("*")):
        if file.suffix in (".cpp", ".h"):
            source = file.relative_to(SOURCES).as_posix()
            for mark, header in INCLUDE.findall(file.read_text()):
                yield source, mark == '"', header


class Layers(unittest.TestCase):
    def test_includes_point_down(self):
        wrong = []
        for source, quoted, header in includes():
            if not quoted:
                continue
            if layer(header) is None:
                wrong.append(f"{source} includes {header}, which names no layer")
            elif layer(header) > layer(source) and source != ROUTER:
                wrong.append(f"{source} includes {header}, from a layer above it")
        self.assertEqual(wrong, [])

    def test_only_the_engine_and_the_hosts_see_the_platform(self):
        wrong = [f"{source} includes {header}" for source, quoted, header in includes()
                 if not quoted and PLATFORM.match(header)
                 and LAYERS[layer(source)] not in SEE_THE_PLATFORM]
        self.assertEqual(wrong, [])


unittest.main()
