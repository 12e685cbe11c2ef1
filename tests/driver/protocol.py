"""Holds mirabun-drive to the interface that outside scripts rely on.

usage: protocol.py BUILD_FOLDER
"""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = Path(sys.argv.pop(1)) / "mirabun-drive"


def replies(commands, *arguments):
    output = subprocess.check_output([DRIVE, *arguments], input="\n".join(commands), text=True)
    lines = output.splitlines()
    assert len(lines) == len(commands), "one line for each command"
    return [json.loads(line) for line in lines]


def pick(reply, *keys):
    return tuple(reply[key] for key in keys)


class Protocol(unittest.TestCase):
    def test_a_script_plays_a_step(self):
        start, _, ready, nodes, down = replies(
            ["wait 0", "open Salad_Level2", "wait 1.5", "nodes", "down 84 708 3"]
        )
        self.assertEqual(pick(start, "scene", "input"), ("Splash", False))
        self.assertIn("music", [event["kind"] for event in start["events"]])
        self.assertEqual(pick(ready, "time", "scene", "input"), (1.5, "Salad_Level2", True))
        [plate] = [node for node in nodes["nodes"] if node["tag"] == 10]
        self.assertEqual(plate["picture"], "S_screen1_plate.png")
        self.assertEqual(pick(plate, "box", "shown"), ([16, 577, 216, 216], True))
        click = down["events"][0]
        self.assertEqual(pick(click, "kind", "name", "loop"), ("effect", "button.mp3", False))

    def test_what_is_not_understood_is_an_error_and_the_driver_goes_on(self):
        wrong = ["jump", "", "wait", "wait -1", "down 1", "up 1 2 x", "open Pie", "shot /no/x"]
        *errors, last = replies([*wrong, "back"])
        self.assertEqual(["error" in reply for reply in errors], [True] * len(wrong))
        self.assertNotIn("error", last)

    def test_a_bad_argument_is_refused_in_one_line(self):
        for words in (["--data", ""], ["--size", "5x5"], ["--bogus"]):
            done = subprocess.run([DRIVE, *words], input="", capture_output=True, text=True)
            self.assertNotEqual(done.returncode, 0, words)
            self.assertEqual(len(done.stderr.splitlines()), 1, words)
            self.assertEqual(done.stdout, "", words)

    def test_a_shot_has_the_visible_size(self):
        with tempfile.TemporaryDirectory() as folder:
            shot = Path(folder) / "a shot.png"
            replies([f"shot {shot}"], "--size", "300x200")
            self.assertEqual(struct.unpack(">2I", shot.read_bytes()[16:24]), (300, 200))


unittest.main()
