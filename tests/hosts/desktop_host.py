"""Starts the game in a real window under Xvfb and plays it with the mouse and the keyboard.

usage: desktop_host.py BUILD_FOLDER
"""

import contextlib
import os
import re
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

GAME = Path(sys.argv.pop(1)).resolve() / "mirabun"
PATIENCE_SECONDS = 240
# Well within the time after which a client of a sound server that never answers gives up, 30 s.
SOUND_SERVER_PATIENCE_SECONDS = 10
NOBODY = 65534
WINDOW = (800, 512)  # The game is shown at half size, with a bar on either side.


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class SilentSoundServer:
    """A sound server that takes every connection and never answers; its clients give up only
    after many seconds."""

    def __init__(self, stack):
        self.address = Path(stack.enter_context(tempfile.TemporaryDirectory())) / "native"
        self.listener = stack.enter_context(socket.socket(socket.AF_UNIX))
        self.listener.bind(str(self.address))
        self.listener.listen()
        self.clients = []
        threading.Thread(target=self.take_clients, daemon=True).start()

    def take_clients(self):
        while True:
            self.clients.append(self.listener.accept()[0])

    def is_awaited(self):
        """Whether a client has come and is still waiting for its answer."""
        return bool(self.clients) and all(map(self.is_open, self.clients))

    @staticmethod
    def is_open(client):
        try:
            while client.recv(4096, socket.MSG_DONTWAIT):
                pass
            return False
        except BlockingIOError:
            return True


class Desktop:
    """An X server with the game's window at its top left."""

    def __init__(self, stack, stderr=None, **environment):
        self.folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        server = stack.enter_context(
            running("Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-fbdir", self.folder,
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        )
        self.environment = {
            **os.environ,
            "DISPLAY": f":{server.stdout.readline().strip()}",
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "none",
            "ASAN_OPTIONS": "detect_leaks=0",  # The X libraries keep what they allocate.
            **environment,
        }
        self.game = stack.enter_context(
            running(GAME, "--data", self.folder / "data", env=self.environment, cwd="/",
                    stderr=stderr, text=True)
        )
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Mirabun$")

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(
            command, env=self.environment, text=True, timeout=PATIENCE_SECONDS
        ).strip()

    def click(self, x, y):
        """At a point of the design screen."""
        self.xdotool("mousemove", (WINDOW[0] - 384 + x) // 2, (1024 - y) // 2, "click", 1)

    def pixel(self, x, y):
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">20I", dump[:80])
        start = header[0] + 12 * header[19] + y * header[12] + 4 * x
        return tuple(dump[start : start + 3])

    def repeat_until(self, done, act=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not done():
            assert self.game.poll() is None, "the game has ended"
            assert time.monotonic() < deadline, "nothing happens"
            act()
            time.sleep(0.3)

    def window_property(self, name):
        """What xprop says of the property, without the values of an icon's pixels."""
        command = ["xprop", "-id", self.window, "-notype", "-len", "8", name]
        return subprocess.check_output(command, env=self.environment, text=True)

    def show_the_game(self):
        """Until the first frame is on the screen, in a window of a known size."""
        self.xdotool("windowmove", self.window, 0, 0)
        self.xdotool("windowsize", self.window, *WINDOW)
        self.repeat_until(lambda: self.pixel(WINDOW[0] // 2, WINDOW[1] // 2) != (0, 0, 0))

    def has_stored(self, text):
        settings = self.folder / "data/settings.json"
        return settings.exists() and text in settings.read_text()


class DesktopHost(unittest.TestCase):
    def test_a_bad_argument_gets_one_line_that_points_to_the_help(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for words in (["--fast"], ["--bogus"], ["--size"], ["--size", "768"], ["--size", "0x5"],
                      ["--data", ""]):
            done = subprocess.run([GAME, *words], capture_output=True, text=True, cwd=folder)
            self.assertNotEqual(done.returncode, 0, words)
            self.assertEqual(len(done.stderr.splitlines()), 1, words)
            self.assertIn("--help", done.stderr, words)
        self.assertEqual(list(folder.iterdir()), [], "nothing is written where it was started")
        for asked in ("--help", "-h"):
            self.assertIn("--data", subprocess.check_output([GAME, asked], text=True), asked)

    def test_a_data_folder_that_cannot_be_made_ends_it_with_one_line(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        folder.chmod(0o755)
        file = folder / "file"
        file.write_text("kept")
        os.mkfifo(folder / "pipe")
        (folder / "link").symlink_to(folder / "nowhere")
        locked = folder / "locked"
        locked.mkdir(mode=0o555)
        # Root may make a folder in any folder but the system's own.
        user = NOBODY if os.geteuid() == 0 else None
        cannot_make = [(data, None) for data in [
            file, file / "data", "/dev/null", folder / "pipe", folder / "link",
            folder / ("a" * 256), folder / "/".join(["b" * 200] * 21), "/sys/mirabun",
        ]] + [(locked / "data", user)]
        for data, as_user in cannot_make:
            done = self.run_without_display(folder, "--data", data, user=as_user)
            self.assertNotEqual(done.returncode, 0, data)
            self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
            self.assertIn(f"cannot make the folder {data}: ", done.stderr)
        self.assertEqual(file.read_text(), "kept")
        self.assertEqual(sorted(folder.iterdir()), [file, folder / "link", locked, folder / "pipe"])
        self.assertEqual(list(locked.iterdir()), [])
        for data, as_user in ((locked, user), ("/sys", None)):
            done = self.run_without_display(folder, "--data", data, user=as_user)
            self.assertIn("no display", done.stderr, f"it plays on with {data}")

    @staticmethod
    def run_without_display(folder, *words, user=None, **displays):
        """The game, where the environment names only `displays`."""
        environment = {
            **{name: value for name, value in os.environ.items()
               if not name.startswith("SDL_") and "DISPLAY" not in name},
            **displays,
            "XDG_RUNTIME_DIR": str(folder),
            "ASAN_OPTIONS": "detect_leaks=0",
        }
        return subprocess.run([GAME, *words], env=environment, capture_output=True, text=True,
                              timeout=PATIENCE_SECONDS, user=user)

    def test_without_a_display_it_says_which_and_ends(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        named = {
            (): "no display",
            (("DISPLAY", ":99"),): "the display :99",
            (("DISPLAY", ":9999"), ("WAYLAND_DISPLAY", "no-such-display")):
                "the display :9999 or the Wayland display no-such-display",
        }
        for displays, said in named.items():
            done = self.run_without_display(folder, "--data", folder / "data", **dict(displays))
            self.assertNotEqual(done.returncode, 0, displays)
            self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
            self.assertIn(said, done.stderr)

    def test_without_a_sound_device_it_says_so_in_one_line(self):
        with contextlib.ExitStack() as stack:
            no_devices = stack.enter_context(tempfile.NamedTemporaryFile())
            desktop = Desktop(stack, subprocess.PIPE, SDL_AUDIODRIVER="alsa",
                              ALSA_CONFIG_PATH=no_devices.name)
            desktop.show_the_game()
            desktop.game.terminate()
            said = desktop.game.communicate(timeout=PATIENCE_SECONDS)[1].splitlines()
            self.assertEqual(len(said), 1, said)
            self.assertIn("No sound", said[0])

    def test_a_sound_server_that_never_answers_holds_up_neither_the_first_frame_nor_the_end(self):
        with contextlib.ExitStack() as stack:
            server = SilentSoundServer(stack)
            desktop = Desktop(stack, SDL_AUDIODRIVER="pulseaudio",
                              PULSE_SERVER=f"unix:{server.address}")
            desktop.repeat_until(lambda: server.clients)
            desktop.show_the_game()
            self.assertTrue(server.is_awaited(), "the game waited for the sound server")
            desktop.game.terminate()
            self.assertEqual(desktop.game.wait(timeout=SOUND_SERVER_PATIENCE_SECONDS), 0)
            self.assertTrue(desktop.has_stored("isSound"))

    def test_the_window_has_the_bunny_and_lets_the_desktop_composite(self):
        with contextlib.ExitStack() as stack:
            desktop = Desktop(stack)
            icon = re.search(r"Icon \((\d+) x (\d+)\)", desktop.window_property("_NET_WM_ICON"))
            self.assertIsNotNone(icon, "no icon")
            self.assertEqual(icon[1], icon[2])
            self.assertGreater(int(icon[1]), 64)
            self.assertNotIn("= 1", desktop.window_property("_NET_WM_BYPASS_COMPOSITOR"))

    def test_a_click_on_play_leads_to_the_chooser(self):
        with contextlib.ExitStack() as stack:
            desktop = Desktop(stack)
            desktop.xdotool("windowmove", desktop.window, 0, 0)
            desktop.xdotool("windowsize", desktop.window, *WINDOW)
            desktop.xdotool("windowfocus", desktop.window)
            # Nothing answers until the intro is over.
            desktop.repeat_until(
                lambda: desktop.has_stored('"isSound":false'), lambda: desktop.click(648, 74)
            )
            self.assertEqual(desktop.pixel(200, 256), (0, 0, 0), "the bar beside the game")
            where_the_menu_button_comes = (242, 20)
            title = desktop.pixel(*where_the_menu_button_comes)

            desktop.click(387, 466)
            desktop.repeat_until(lambda: desktop.has_stored("isScrollTime_Level"))
            self.assertNotIn(desktop.pixel(*where_the_menu_button_comes), (title, (0, 0, 0)))

            def escape_and_confirm():
                desktop.xdotool("key", "Escape")
                desktop.click(304, 382)

            desktop.repeat_until(lambda: desktop.game.poll() is not None, escape_and_confirm)
            self.assertEqual(desktop.game.returncode, 0)


unittest.main()
