"""Checks the built pictures, that a broken source fails the build by name, and that Ctrl-C keeps
what the build has made.

usage: asset_build.py BUILD_FOLDER
"""

import collections
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILT = Path(sys.argv.pop(1)) / "assets"
SOURCES = Path(__file__).parents[2] / "assets"

# Names under which the scenes load one and the same picture.
TWINS = [
    {"detectDiff.png", "detectSpr_img.png"},
    {"pepper_1.png", "sw1_pepper.png"},
    {"PR_screen2_bread_Roll_Dummy.png", "PR_screen3_bread.png"},
]

BROKEN_SOURCES = [
    ("particles/broken.plist", "<plist><dict>"),
    ("pictures/broken.py", "from . import add\nadd('broken.png', 9, 9, '<path')"),
    ("pictures/broken.py", "def draw(:"),
]


def made(output):
    return [path for path in output.iterdir() if path.is_file() and not path.name.startswith(".")]


def as_a_terminal_job():
    """In a process group of its own, as a shell starts it, where Ctrl-C reaches every process."""
    os.setpgrp()
    signal.signal(signal.SIGINT, signal.SIG_DFL)


class AssetBuild(unittest.TestCase):
    def test_no_two_pictures_are_the_same_by_accident(self):
        names = collections.defaultdict(set)
        for picture in BUILT.glob("*.png"):
            names[picture.read_bytes()].add(picture.name)
        same = [group for group in names.values() if len(group) > 1 and group not in TWINS]
        self.assertEqual(same, [])

    def test_a_broken_source_fails_the_build_and_is_named(self):
        for source, content in BROKEN_SOURCES:
            with self.subTest(content), tempfile.TemporaryDirectory() as name:
                copy = shutil.copytree(SOURCES, Path(name) / "assets")
                (copy / source).write_text(content)
                command = [sys.executable, copy / "build.py", Path(name) / "out", "broken*"]
                done = subprocess.run(command, capture_output=True, text=True)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(source, done.stderr)

    def test_an_interrupt_stops_the_build_and_keeps_what_it_made(self):
        with tempfile.TemporaryDirectory() as name:
            output = Path(name)
            command = [sys.executable, SOURCES / "build.py", output]
            with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True, preexec_fn=as_a_terminal_job) as build:
                self.assertIn("assets:", build.stdout.readline())
                os.killpg(build.pid, signal.SIGINT)
                under_way = len(made(output)) + os.cpu_count()
                build.communicate()
            self.assertNotEqual(build.returncode, 0)
            kept = {path.name: path.stat().st_ino for path in made(output)}
            self.assertLessEqual(len(kept), under_way, "jobs started after the interrupt")

            subprocess.run([*command, *kept], check=True, capture_output=True)
            self.assertEqual({path.name: path.stat().st_ino for path in made(output)}, kept)


unittest.main()
