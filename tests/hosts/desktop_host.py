"""Starts the game in a real window under Xvfb and plays it with the mouse and the keyboard.

usage: desktop_host.py BUILD_FOLDER [TEST_CASE]
"""

import contextlib
import os
import re
import resource
import select
import shutil
import signal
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
BOX_PROGRAM = GAME.with_name("mirabun-message")
PATIENCE_SECONDS = 240
# Far longer than a process takes to end once it is told to, however busy the machine.
MOMENT_SECONDS = 20
# Well within the time after which a client of a sound server that never answers gives up, 30 s.
SOUND_SERVER_PATIENCE_SECONDS = 10
# Root without the powers to pass over the modes of files, as a user who is not root is barred,
# who still owns the build; the bounding and inheritable sets lose them too, or the game would have
# them again as it starts.
MODE_POWERS = "-dac_override,-dac_read_search,-fowner"
BARRED = (["setpriv", f"--inh-caps={MODE_POWERS}", f"--bounding-set={MODE_POWERS}", "--"]
          if os.geteuid() == 0 else [])
WINDOW = (800, 512)  # The game is shown at half size, with a bar on either side.
DESIGN = (768, 1024)
PHOTO_MESSAGE = "Your photo"  # The title of the box that says where the photo is.
# Where the title's buttons are on the design screen: Play, which leads to the chooser, and the
# sound's switch.
PLAY = (387, 466)
SOUND_SWITCH = (648, 74)
X_PORT = 6000  # The TCP port of the X display numbered 0; each number after it has the next.
DISPLAY_NUMBERS = 1000  # Those of the displays that may be tried.


def unpack_pam(data):
    """The width, height and rows, top first, of a portable arbitrary map of RGBA."""
    header, pixels = data.split(b"ENDHDR\n", 1)
    fields = dict(line.split(b" ", 1) for line in header.splitlines()[1:])
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    return width, height, [pixels[4 * width * y : 4 * width * (y + 1)] for y in range(height)]


def rounded(value):
    """As the game rounds: halves away from zero."""
    return int(value + 0.5)


def game_rows(width, height):
    """The window's rows and columns that show the game, fitted whole and centred."""
    zoom = min(width / DESIGN[0], height / DESIGN[1])
    left = rounded(width / 2 - DESIGN[0] * zoom / 2)
    right = rounded(width / 2 + DESIGN[0] * zoom / 2)
    bottom = rounded(height / 2 - DESIGN[1] * zoom / 2)
    top = rounded(height / 2 + DESIGN[1] * zoom / 2)
    return range(height - top, height - bottom), range(left, right)


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(timeout=PATIENCE_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()


def processes(matching):
    """The numbers of the processes whose folders in /proc match."""
    found = []
    for process in Path("/proc").iterdir():
        try:
            if process.name.isdigit() and matching(process):
                found.append(int(process.name))
        except OSError:  # It has ended, or is another user's.
            pass
    return found


def wait_for(done, failure, seconds=MOMENT_SECONDS):
    """A moment at the most, unless told otherwise."""
    deadline = time.monotonic() + seconds
    while not done():
        assert time.monotonic() < deadline, failure
        time.sleep(0.1)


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


class Doorkeeper:
    """An X display on the loopback that forwards its clients to an X server's socket while
    `admits` holds of how many it has let in and how many of those are still there, and from then
    on refuses every client."""

    def __init__(self, stack, server, admits):
        self.listener = stack.enter_context(socket.socket())
        number = next((number for number in range(DISPLAY_NUMBERS)
                       if self.binds(X_PORT + number)), None)
        assert number is not None, "no port of the loopback is free for a display"
        self.display = f"127.0.0.1:{number}"
        self.listener.listen()
        self.admitted = 0
        self.peers = {}  # Each end, and the one that what comes from it goes to.
        stop = threading.Event()
        forwarding = threading.Thread(target=self.forward, args=(server, admits, stop))
        forwarding.start()
        stack.callback(forwarding.join)
        stack.callback(stop.set)

    def binds(self, port):
        try:
            self.listener.bind(("127.0.0.1", port))
            return True
        except OSError:
            return False

    def forward(self, server, admits, stop):
        """On one thread, so that a client that leaves is seen to have left before the next
        comes."""
        listener = self.listener
        while not stop.is_set():
            ready = select.select([end for end in (listener, *self.peers) if end], [], [], 0.1)[0]
            for end in ready:
                if end in self.peers:
                    self.carry(end)
            if listener and not admits(self.admitted, len(self.peers) // 2):
                listener.close()
                listener = None
            elif listener in ready:
                client = listener.accept()[0]
                upstream = socket.socket(socket.AF_UNIX)
                upstream.connect(server)
                self.peers.update({client: upstream, upstream: client})
                self.admitted += 1
        for end in self.peers:
            end.close()

    def carry(self, end):
        """What came from one end to the other, or both closed where one has."""
        with contextlib.suppress(OSError):
            if data := end.recv(1 << 16):
                self.peers[end].sendall(data)
                return
        peer = self.peers.pop(end)
        del self.peers[peer]
        end.close()
        peer.close()


def keep_lines(stream, lines):
    """Each line of the stream as it comes, until it ends."""
    for line in stream:
        lines.append(line)


def screen_layout(dump):
    """Where the pixels of an X server's screen dump start, and the bytes of a row."""
    header = struct.unpack(">20I", dump[:80])
    return header[0] + 12 * header[19], header[12]


def shows_a_frame(screen_dump, screen):
    """Whether the middle of the screen of an X server that keeps it in the file is drawn, rather
    than the black of the root window. A server that is resetting may have cut the file short."""
    dump = screen_dump.read_bytes() if screen_dump.exists() else b""
    if len(dump) < 80:
        return False
    start, stride = screen_layout(dump)
    start += screen[1] // 2 * stride + 4 * (screen[0] // 2)
    return dump[start : start + 3] not in (b"", b"\0\0\0")


def x_server(stack, folder, screen, *options):
    """The number of a new X server's display, with the options, which keeps its screen in the
    folder, and the server's process."""
    server = stack.enter_context(
        running("Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % screen, "-nocursor",
                "-fbdir", folder, *options, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                text=True)
    )
    return server.stdout.readline().strip(), server


def without_displays(folder, **variables):
    """This environment, naming no display and no choice of SDL's but those that `variables` set,
    and without the variables that they set to None."""
    environment = {
        **{name: value for name, value in os.environ.items()
           if not name.startswith("SDL_") and "DISPLAY" not in name},
        **variables,
        "XDG_RUNTIME_DIR": str(folder),
        "ASAN_OPTIONS": "detect_leaks=0",
    }
    return {name: value for name, value in environment.items() if value is not None}


class Desktop:
    """An X server, with the window manager that is named if any, and the game's window on it."""

    def __init__(self, stack, stderr=None, screen=(800, 600), window_manager=None, ignored=(),
                 **environment):
        self.stack = stack
        self.folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        self.screen = screen
        self.window_manager = window_manager
        # A server that resets between two of the test's clients would turn the next away.
        display, self.x_server = x_server(stack, self.folder, screen, "-noreset")
        self.environment = {
            **os.environ,
            "DISPLAY": f":{display}",
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "none",
            "ASAN_OPTIONS": "detect_leaks=0",  # The X libraries keep what they allocate.
            **environment,
        }
        self.game = None
        if window_manager:
            stack.enter_context(running(window_manager, env=self.environment,
                                        stderr=subprocess.DEVNULL))
            check = "_NET_SUPPORTING_WM_CHECK"  # Which the manager sets once it runs.
            self.repeat_until(lambda: "window id" in self.xprop("-root", check))
        def start():
            """As a launcher may start it, with signals ignored; and keeping no core if it fails."""
            for number in ignored:
                signal.signal(number, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

        self.game = stack.enter_context(
            running(GAME, "--data", self.folder / "data", env=self.environment, cwd="/",
                    stderr=stderr, text=True, preexec_fn=start)
        )
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Mirabun$")

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(
            command, env=self.environment, text=True, timeout=PATIENCE_SECONDS
        ).strip()

    def click(self, x, y, *action):
        """At a point of the design screen, or the other action of the mouse that is named."""
        self.xdotool("mousemove", "--window", self.window, (WINDOW[0] - 384 + x) // 2,
                     (1024 - y) // 2, *(action or ("click", 1)))

    def screen_dump(self):
        """The screen's pixels as bytes of BGRX, where they start, and the bytes of a row."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        return dump, *screen_layout(dump)

    def pixel(self, x, y):
        dump, start, stride = self.screen_dump()
        start += y * stride + 4 * x
        return tuple(dump[start : start + 3])

    def place(self, window):
        """Where the window is on the screen: its left, top, width and height."""
        info = subprocess.check_output(["xwininfo", "-id", window], env=self.environment, text=True)
        return tuple(
            int(re.search(rf"{name}:\s+(-?\d+)", info)[1])
            for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        )

    def window_rows(self):
        """The window's size, and what the screen shows of each of its rows."""
        dump, start, stride = self.screen_dump()
        left, top, width, height = self.place(self.window)
        seen = min(height, self.screen[1] - top), min(width, self.screen[0] - left)
        rows = [dump[start + y * stride + 4 * left : start + y * stride + 4 * (left + seen[1])]
                for y in range(top, top + seen[0])]
        return (width, height), rows

    def whole_redraw(self):
        """What a whole redraw of the frame that the window shows would show, and what the window
        shows, which the game keeps as it is until it has been read."""
        picture = self.folder / "data/whole.pam"
        self.game.send_signal(signal.SIGUSR1)
        self.repeat_until(picture.exists)
        width, height, rows = unpack_pam(picture.read_bytes())
        picture.unlink()
        shown = self.window_rows()
        self.game.send_signal(signal.SIGCONT)
        return (width, height, rows), shown

    def differences_from_a_whole_redraw(self):
        """The rows of the window that differ from a whole redraw of the frame that it shows, or
        from the black of the bars beside the game."""
        # The first only makes sure that the game has taken up the window's events until now.
        self.whole_redraw()
        (width, height, whole), (size, shown) = self.whole_redraw()
        rows, columns = game_rows(*size)
        assert (width, height) == (len(columns), len(rows)), f"{width}x{height} in {size}"
        differing = []
        for y, row in enumerate(shown):
            expected = bytearray(4 * size[0])
            if y in rows:
                at, drawn = 4 * columns.start, whole[y - rows.start]
                for channel in range(3):
                    expected[at + 2 - channel : at + 4 * width : 4] = drawn[channel::4]
            if any(row[channel::4] != expected[channel : len(row) : 4] for channel in range(3)):
                differing.append(y)
        return differing

    def resize(self, width, height):
        self.xdotool("windowsize", self.window, width, height)

    def resize_roughly(self, width, height):
        """Resizes the window to many sizes one after another, as fast as a hand drags its border,
        and ends at the one given."""
        for step in range(24):
            self.resize(width + (step % 5) * 97 - 200, height + (step % 7) * 83 - 250)
        self.resize(width, height)

    def cover(self, left, top, width, height):
        """Lays another window over the game's, and takes it away."""
        cover, found = self.another_window(left, top, width, height)
        self.xdotool("windowunmap", "--sync", found)
        cover.terminate()

    def another_window(self, left, top, width, height):
        """Another program's window where it is shown, and that program's process."""
        other = self.stack.enter_context(
            running("xmessage", "-geometry", f"{width}x{height}+{left}+{top}", "other",
                    env=self.environment, stderr=subprocess.DEVNULL)
        )
        return other, self.xdotool("search", "--sync", "--onlyvisible", "--class", "^Xmessage$")

    def minimise(self):
        """Minimises the game's window and brings it back, or hides and shows it where no window
        manager can minimise it."""
        if self.window_manager:
            self.xdotool("windowminimize", "--sync", self.window)
            self.xdotool("windowactivate", "--sync", self.window)
        else:
            self.xdotool("windowunmap", "--sync", self.window)
            self.xdotool("windowmap", "--sync", self.window)

    def message_boxes(self):
        """The windows of the box that says where the photo is."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.environment, text=True,
                              capture_output=True)
        if tree.returncode != 0:  # A window went while the tree was read.
            return self.message_boxes()
        return re.findall(rf'^\s*(0x[0-9a-f]+) "{PHOTO_MESSAGE}":', tree.stdout, re.MULTILINE)

    def message_box(self):
        """The box that says where the photo is, once it is up, and the window it belongs to."""
        self.repeat_until(self.message_boxes)
        [box] = self.message_boxes()
        owner = re.search(r"# (0x[0-9a-f]+)", self.xprop("-id", box, "WM_TRANSIENT_FOR"))
        return box, owner and int(owner[1], 16)

    def box_programs(self):
        """The processes of the message boxes on this display, whatever started them."""
        display = f"\0DISPLAY={self.environment['DISPLAY']}\0".encode()
        return processes(lambda process: (process / "exe").readlink() == BOX_PROGRAM and
                         display in b"\0" + (process / "environ").read_bytes())

    def share_until_the_box_is_up(self):
        """The box that says where the photo is, once its program and the process that draws it
        both run."""
        self.game.send_signal(signal.SIGUSR2)
        box, _ = self.message_box()
        self.repeat_until(lambda: len(self.box_programs()) == 2)
        return box

    def wait_until_the_boxes_go(self):
        wait_for(lambda: not self.message_boxes() and not self.box_programs(), "the box stays")

    def drag_the_box(self, *places):
        """Drags the box that says where the photo is from place to place, by its left and top."""
        [box] = self.message_boxes()
        for left, top in places:
            self.xdotool("windowmove", "--sync", box, left, top)

    def answer(self, box):
        """Answers the box with the Return key, and waits for it to go and for the game to hear
        that its program has ended."""
        self.xdotool("windowfocus", box, "key", "Return")
        self.repeat_until(lambda: not self.message_boxes() and not self.started())

    def show_another_window(self):
        """Beside the game's, until the window manager has given it the focus."""
        _, found = self.another_window(1500, 900, 200, 100)
        self.repeat_until(lambda: self.xdotool("getwindowfocus") == found)

    def started(self):
        """The processes that the game has started and not yet heard the end of."""
        parent = f"\nPPid:\t{self.game.pid}\n"
        return processes(lambda process: parent in (process / "status").read_text())

    def repeat_until(self, done, act=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not done():
            assert self.game is None or self.game.poll() is None, "the game has ended"
            assert time.monotonic() < deadline, "nothing happens"
            act()
            time.sleep(0.3)

    def window_property(self, name):
        """What xprop says of the property, without the values of an icon's pixels."""
        return self.xprop("-id", self.window, "-notype", "-len", "8", name)

    def xprop(self, *words):
        return subprocess.check_output(["xprop", *words], env=self.environment, text=True)

    def show_the_game(self):
        """Until the first frame is on the screen, in a window of a known size."""
        self.xdotool("windowmove", self.window, 0, 0)
        self.xdotool("windowsize", self.window, *WINDOW)
        self.repeat_until(lambda: self.pixel(WINDOW[0] // 2, WINDOW[1] // 2) != (0, 0, 0))

    def turn_the_sound_off(self):
        """In a window of a known size, once the title answers, which is after its intro."""
        self.xdotool("windowmove", self.window, 0, 0)
        self.xdotool("windowsize", self.window, *WINDOW)
        self.xdotool("windowfocus", self.window)
        self.turn_the_sound("false")

    def turn_the_sound(self, on):
        """With the title's button, until the settings say that it is on or off."""
        self.repeat_until(lambda: self.has_stored(f'"isSound":{on}'),
                          lambda: self.click(*SOUND_SWITCH))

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
        file = folder / "file"
        file.write_text("kept")
        os.mkfifo(folder / "pipe")
        (folder / "link").symlink_to(folder / "nowhere")
        locked = folder / "locked"
        locked.mkdir(mode=0o555)
        cannot_make = [(data, False) for data in [
            file, file / "data", "/dev/null", folder / "pipe", folder / "link",
            folder / ("a" * 256), folder / "/".join(["b" * 200] * 21), "/sys/mirabun",
        ]] + [(locked / "data", True)]
        for data, barred in cannot_make:
            done = self.run_without_display(folder, "--data", data, barred=barred)
            self.assertNotEqual(done.returncode, 0, data)
            self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
            self.assertIn(f"cannot make the folder {data}: ", done.stderr)
        self.assertEqual(file.read_text(), "kept")
        self.assertEqual(sorted(folder.iterdir()), [file, folder / "link", locked, folder / "pipe"])
        self.assertEqual(list(locked.iterdir()), [])
        for data, barred in ((locked, True), ("/sys", False)):
            done = self.run_without_display(folder, "--data", data, barred=barred)
            self.assertIn("no display", done.stderr, f"it plays on with {data}")

    def test_without_data_it_keeps_its_files_in_the_users_data_folder_or_ends_with_one_line(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        started = folder / "started"
        started.mkdir()
        file = folder / "file"
        file.write_text("kept")
        locked = folder / "locked"
        locked.mkdir(mode=0o555)
        home = folder / "home"
        # The environment, whether the modes of files bar the game, and where it cannot make its
        # folder; an XDG_DATA_HOME that is empty or relative is ignored.
        cannot_make = [
            ({"XDG_DATA_HOME": str(file)}, False, file / "mirabun"),
            ({"XDG_DATA_HOME": None, "HOME": "/sys"}, False, "/sys/.local/share/mirabun"),
            ({"XDG_DATA_HOME": None, "HOME": str(locked)}, True, locked / ".local/share/mirabun"),
            ({"XDG_DATA_HOME": "", "HOME": str(file)}, False, file / ".local/share/mirabun"),
            ({"XDG_DATA_HOME": "data", "HOME": str(file)}, False, file / ".local/share/mirabun"),
        ]
        for variables, barred, data in cannot_make:
            done = self.run_without_display(folder, barred=barred, cwd=started, **variables)
            self.assertEqual(done.returncode, 1, variables)
            self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
            self.assertIn(f"cannot make the folder {data}: ", done.stderr)
            self.assertIn("--data can name another folder", done.stderr)
        done = self.run_without_display(folder, cwd=started, XDG_DATA_HOME=None, HOME="home")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.splitlines(), [
            "mirabun: cannot find your data folder: XDG_DATA_HOME and HOME name no absolute path; "
            "--data can name another folder"])
        self.assertEqual(file.read_text(), "kept")
        self.assertEqual(list(locked.iterdir()), [])
        in_home = [home, home / ".local", home / ".local/share", home / ".local/share/mirabun"]
        made = [({"XDG_DATA_HOME": str(folder / "data")}, [folder / "data", folder / "data/mirabun"])]
        made += [({"XDG_DATA_HOME": ignored, "HOME": str(home)}, in_home)
                 for ignored in (None, "", "data")]
        for variables, folders in made:
            done = self.run_without_display(folder, cwd=started, **variables)
            self.assertIn("no display", done.stderr, f"it plays on with {variables}")
            for made_folder in folders:
                self.assertEqual(made_folder.stat().st_mode & 0o777, 0o700, made_folder)
            shutil.rmtree(folders[0])
        self.assertEqual(list(started.iterdir()), [], "nothing is kept where it was started")

    @staticmethod
    def run_without_display(folder, *words, barred=False, cwd=None, **variables):
        """The game, started in `cwd`, where the environment names no display but those that
        `variables` set, and has none of the variables that they set to None; barred by the modes
        of files if `barred`."""
        return subprocess.run([*(BARRED if barred else []), GAME, *words],
                              env=without_displays(folder, **variables), capture_output=True,
                              text=True, timeout=PATIENCE_SECONDS, cwd=cwd)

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

    def test_it_shows_its_window_on_the_display_it_was_started_on_or_ends_with_one_line(self):
        # The display, its X server's options, what a display in front of the server lets in, how
        # often the game is started on a new one, and the start of the line that may end the game.
        displays = [
            ("an X server that resets when its last client leaves", [], None, 3, None),
            ("a display that lets in one connection and then no more", [],
             lambda admitted, present: not admitted, 1, "cannot open the display {display}"),
            ("a display that lets in clients until the last has left", [],
             lambda admitted, present: not admitted or present, 1, None),
            ("an X server that cannot draw with GLX", ["-extension", "GLX"], None, 1,
             "cannot open a window: "),
        ]
        for what, options, admits, starts, line in displays:
            for start in range(starts):
                with self.subTest(what, start=start), contextlib.ExitStack() as stack:
                    display, game = self.start_on_a_new_display(stack, options, admits)
                    if game.returncode is not None:
                        said = game.communicate(timeout=PATIENCE_SECONDS)[1]
                        self.assertIsNotNone(line, f"the game ended: {said}")
                        self.assertEqual((game.returncode, len(said.splitlines())), (1, 1), said)
                        self.assertTrue(said.startswith(f"mirabun: {line}".format(display=display)),
                                        said)

    def start_on_a_new_display(self, stack, options, admits):
        """The display, and the game started on it, once its first frame is on the screen or it
        has ended. The display is a new X server with the options, behind a doorkeeper that
        admits clients so if `admits`; no other client comes to it."""
        folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        screen = (800, 600)
        number, _ = x_server(stack, folder, screen, *options)
        display = Doorkeeper(stack, f"/tmp/.X11-unix/X{number}", admits).display if admits \
            else f":{number}"
        environment = without_displays(folder, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        game = stack.enter_context(running(GAME, "--data", folder / "data", env=environment,
                                           stderr=subprocess.PIPE, text=True))
        wait_for(lambda: game.poll() is not None or shows_a_frame(folder / "Xvfb_screen0", screen),
                 f"the game plays on {display} with no frame on the screen", PATIENCE_SECONDS)
        return display, game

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

    def test_a_display_that_goes_ends_it_with_one_line_and_what_it_could_not_write_written(self):
        with contextlib.ExitStack() as stack:
            desktop = Desktop(stack, subprocess.PIPE, ignored=(signal.SIGXFSZ,))
            said = []
            reader = threading.Thread(target=keep_lines, args=(desktop.game.stderr, said))
            reader.start()
            desktop.turn_the_sound_off()
            # On a disk where no file may grow, the music is switched on again.
            size = resource.RLIMIT_FSIZE
            limit = resource.prlimit(desktop.game.pid, size)
            resource.prlimit(desktop.game.pid, size, (0, limit[1]))
            desktop.click(*SOUND_SWITCH)
            wait_for(lambda: any("Cannot write" in line for line in said), "it was written")
            resource.prlimit(desktop.game.pid, size, limit)
            desktop.x_server.terminate()
            self.assertEqual(desktop.game.wait(timeout=MOMENT_SECONDS), 1)
            reader.join()
            self.assertTrue(desktop.has_stored('"isSound":true'), "the change is lost")
            self.assertEqual(said[-1], f"mirabun: the display {desktop.environment['DISPLAY']} "
                             "has gone\n")

    def test_the_window_has_the_bunny_and_lets_the_desktop_composite(self):
        with contextlib.ExitStack() as stack:
            desktop = Desktop(stack)
            icon = re.search(r"Icon \((\d+) x (\d+)\)", desktop.window_property("_NET_WM_ICON"))
            self.assertIsNotNone(icon, "no icon")
            self.assertEqual(icon[1], icon[2])
            self.assertGreater(int(icon[1]), 64)
            self.assertNotIn("= 1", desktop.window_property("_NET_WM_BYPASS_COMPOSITOR"))

    def test_resized_as_it_opens_it_plays_on_and_shows_what_a_whole_redraw_shows(self):
        for _ in range(4):
            with contextlib.ExitStack() as stack:
                desktop = Desktop(stack)
                for size in ((800, 512), (300, 200), (800, 512), (500, 590), WINDOW):
                    desktop.resize(*size)
                self.assertEqual(desktop.differences_from_a_whole_redraw(), [])

    def test_a_click_on_play_leads_to_the_chooser(self):
        with contextlib.ExitStack() as stack:
            desktop = Desktop(stack)
            desktop.turn_the_sound_off()
            self.assertEqual(desktop.pixel(200, 256), (0, 0, 0), "the bar beside the game")
            where_the_menu_button_comes = (242, 20)
            title = desktop.pixel(*where_the_menu_button_comes)

            desktop.click(*PLAY)
            desktop.repeat_until(lambda: desktop.has_stored("isScrollTime_Level"))
            self.assertNotIn(desktop.pixel(*where_the_menu_button_comes), (title, (0, 0, 0)))

            def escape_and_confirm():
                desktop.xdotool("key", "Escape")
                desktop.click(304, 382)

            desktop.repeat_until(lambda: desktop.game.poll() is not None, escape_and_confirm)
            self.assertEqual(desktop.game.returncode, 0)

    def test_after_a_resize_or_a_cover_the_window_shows_what_a_whole_redraw_shows(self):
        changes = [
            ("taller", Desktop.resize, 768, 1024),
            ("shorter", Desktop.resize, 700, 500),
            ("taller by a little", Desktop.resize, 700, 590),
            ("as tall, wider", Desktop.resize, 1000, 590),
            ("narrow and tall", Desktop.resize, 300, 1050),
            ("tiny", Desktop.resize, 40, 30),
            ("beyond the screen", Desktop.resize, 1300, 1500),
            ("back", Desktop.resize, *WINDOW),
            ("dragged about", Desktop.resize_roughly, *WINDOW),
            ("covered in part", Desktop.cover, 300, 100, 250, 200),
            ("covered wholly", Desktop.cover, 0, 0, WINDOW[0] + 20, WINDOW[1] + 20),
            ("minimised and brought back", Desktop.minimise),
        ]
        for window_manager in (None, "openbox"):
            with contextlib.ExitStack() as stack:
                desktop = Desktop(stack, screen=(1100, 1100), window_manager=window_manager)
                desktop.turn_the_sound_off()
                desktop.click(*PLAY)
                desktop.repeat_until(lambda: desktop.has_stored("isScrollTime_Level"))
                for change, make, *arguments in changes:
                    with self.subTest(change, window_manager=window_manager):
                        make(desktop, *arguments)
                        self.assertEqual(desktop.differences_from_a_whole_redraw(), [])


class DesktopMessageBox(unittest.TestCase):
    def test_while_the_photos_box_is_up_the_window_is_drawn_whole_and_takes_no_tap(self):
        aside = (1050, 600)  # Where the box is beside the window, whatever its size.
        changes = [
            ("the box dragged over it", Desktop.drag_the_box, (10, 10), (60, 200), (250, 120),
             (40, 330), aside),
            ("taller", Desktop.resize, 768, 1024),
            ("shorter", Desktop.resize, 700, 500),
            ("back", Desktop.resize, *WINDOW),
            ("covered in part", Desktop.cover, 300, 100, 250, 200),
            ("covered wholly", Desktop.cover, 0, 0, WINDOW[0] + 20, WINDOW[1] + 20),
            ("minimised and brought back", Desktop.minimise),
        ]
        viewers = self.failing_viewers()
        for window_manager in (None, "openbox"):
            with contextlib.ExitStack() as stack:
                desktop = Desktop(stack, screen=(1800, 1100), window_manager=window_manager,
                                  PATH=viewers)
                desktop.turn_the_sound_off()
                desktop.game.send_signal(signal.SIGUSR2)
                box, owner = desktop.message_box()
                self.assertEqual(owner, int(desktop.window), "the box belongs to the game's window")
                left, top, width, height = desktop.place(box)
                game = desktop.place(desktop.window)
                self.assertTrue(0 <= left + width / 2 - game[0] <= game[2] and
                                0 <= top + height / 2 - game[1] <= game[3],
                                f"the box, {width}x{height}+{left}+{top}, lies over the game, {game}")
                # Shared again while it is up, the photo brings no second box.
                desktop.game.send_signal(signal.SIGUSR2)
                for change, make, *arguments in changes:
                    with self.subTest(change, window_manager=window_manager):
                        make(desktop, *arguments)
                        self.assertEqual(desktop.differences_from_a_whole_redraw(), [])
                desktop.click(*PLAY)
                desktop.xdotool("key", "--window", desktop.window, "Escape")
                desktop.answer(box)
                # On the title, where neither Play nor Escape was taken, nor the box shown again.
                desktop.turn_the_sound("true")
                self.assertEqual(desktop.message_boxes(), [])
                self.assertFalse(desktop.has_stored("isScrollTime_Level"), "Play was taken")
                desktop.click(*PLAY)
                desktop.repeat_until(lambda: desktop.has_stored("isScrollTime_Level"))

                desktop.game.send_signal(signal.SIGUSR2)
                desktop.message_box()
                desktop.game.terminate()
                self.assertEqual(desktop.game.wait(timeout=PATIENCE_SECONDS), 0)
                self.assertEqual(desktop.message_boxes(), [], "the box goes with the game")

    def test_the_box_goes_with_the_game_however_it_ends_and_the_game_never_waits_on_it(self):
        ends = [
            ("killed", signal.SIGKILL, (), None),
            ("crashed", signal.SIGSEGV, (), None),
            ("its terminal closed", signal.SIGHUP, (), 0),
            ("a Ctrl+C, started with SIGTERM ignored", signal.SIGINT, (signal.SIGTERM,), 0),
        ]
        viewers = self.failing_viewers()
        for end, number, ignored, status in ends:
            with self.subTest(end), contextlib.ExitStack() as stack:
                desktop = Desktop(stack, ignored=ignored, PATH=viewers)
                desktop.share_until_the_box_is_up()
                desktop.game.send_signal(number)
                try:
                    ended = desktop.game.wait(timeout=MOMENT_SECONDS)
                except subprocess.TimeoutExpired:
                    self.fail("the game waits on the box")
                if status is not None:  # Whatever a crash's status is, the sanitizers' too.
                    self.assertEqual(ended, status)
                desktop.wait_until_the_boxes_go()

    def test_the_box_goes_with_its_program_and_the_first_tap_after_a_box_counts(self):
        with contextlib.ExitStack() as stack:
            desktop = Desktop(stack, screen=(1800, 1100), window_manager="openbox",
                              PATH=self.failing_viewers())
            desktop.turn_the_sound_off()
            # Ended from a task manager, the program that the game started takes its box along;
            # the game then takes taps, and the next share shows one box.
            for number in (signal.SIGKILL, signal.SIGTERM):
                desktop.share_until_the_box_is_up()
                [started] = desktop.started()
                os.kill(started, number)
                desktop.wait_until_the_boxes_go()
                self.assertIsNone(desktop.game.poll(), "the game has ended")
            desktop.turn_the_sound("true")
            # A button held on the game when the box comes up, and let go over the box.
            desktop.click(700, 600, "mousedown", 1)
            box = desktop.share_until_the_box_is_up()
            self.assertEqual(len(desktop.message_boxes()), 1)
            left, top, width, height = desktop.place(box)
            desktop.xdotool("mousemove", left + width // 2, top + height // 2, "mouseup", 1)
            desktop.answer(box)
            desktop.click(*SOUND_SWITCH)  # Once, as soon as the box has gone.
            wait_for(lambda: desktop.has_stored('"isSound":false'), "the first tap is lost")
            # With another window in front, as a box may leave the desktop, the tap that brings the
            # game to the front counts too.
            desktop.show_another_window()
            desktop.click(*PLAY)  # Once.
            wait_for(lambda: desktop.has_stored("isScrollTime_Level"),
                     "the tap that brings the game to the front is lost")

    def failing_viewers(self):
        """A PATH whose opener opens nothing, so that Share shows the box."""
        viewers = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (viewers / "xdg-open").write_text("#!/bin/sh\nexit 4\n")
        (viewers / "xdg-open").chmod(0o755)
        return f"{viewers}:{os.environ['PATH']}"


unittest.main()
