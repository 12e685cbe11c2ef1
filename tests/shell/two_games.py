"""Plays two games at once on one data folder, as a double click starts them, each by touch.

usage: two_games.py BUILD_FOLDER
"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = Path(sys.argv.pop(1)) / "mirabun-drive"
# Far longer than the title takes to open its input.
PATIENCE_SECONDS = 20


class Game:
    """The test driver on a data folder, one command at a time. It starts at once, and is not
    waited for until it is asked something."""

    def __init__(self, data):
        self.process = subprocess.Popen(
            [DRIVE, "--data", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
        )
        self.reply = {"time": 0, "input": False, "events": []}

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.reply = json.loads(self.process.stdout.readline())
        return self.reply

    def wait_for_input(self):
        while not self.reply["input"]:
            assert self.reply["time"] < PATIENCE_SECONDS, "the game takes no input"
            self.ask("wait 0.1")

    def sees(self, picture):
        nodes = self.ask("nodes")["nodes"]
        return [node["box"] for node in nodes if node["picture"] == picture and node["shown"]]

    def tap_on(self, picture):
        [(x, y, width, height)] = self.sees(picture)
        middle = f"{x + width / 2} {y + height / 2}"
        self.ask(f"down {middle}")
        self.ask(f"up {middle}")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.quit()

    def quit(self):
        """Ends the game as the end of its commands does, and returns how it ended."""
        if not self.process.stdin.closed:
            self.process.stdin.close()
        self.process.stdout.close()
        return self.process.wait()


class TwoGames(unittest.TestCase):
    def test_a_setting_changed_in_one_game_outlasts_a_write_by_the_other(self):
        with tempfile.TemporaryDirectory() as data:
            settings = Path(data) / "settings.json"
            with Game(data) as muting, Game(data) as choosing:
                muting.wait_for_input()
                muting.tap_on("BT_Sound.png")
                self.assertTrue(muting.sees("BT_Mute.png"))
                muted = settings.stat().st_ino

                choosing.wait_for_input()
                choosing.tap_on("play.png")
                choosing.ask("wait 4")
                self.assertEqual(choosing.reply["scene"], "LevelSelect")
                self.assertNotEqual(settings.stat().st_ino, muted, "the scroll hint keeps its count")
                self.assertEqual((muting.quit(), choosing.quit()), (0, 0))

            with Game(data) as again:
                started = again.ask("wait 0")
                self.assertNotIn("music", [event["kind"] for event in started["events"]])
                again.wait_for_input()
                self.assertTrue(again.sees("BT_Mute.png"))


unittest.main()
