"""One file of the asset build, and how it is made."""

import contextlib
import os
import signal
import subprocess
import threading
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class AssetError(Exception):
    """A source that cannot be turned into its asset."""


@dataclass(frozen=True)
class Job:
    name: str  # The file name that the game loads.
    source: Path  # Named in the error when the job fails.
    recipe: bytes  # Everything the result depends on: the job runs again when this changes.
    make: Callable[[Path], None]  # Writes the asset to the given path.


class Tools:
    """The tools under way. Each runs in a process group of its own, so that Ctrl-C cannot cut
    its output short and let it succeed: a stopped build ends them, and starts no more."""

    lock = threading.Lock()
    running = set()
    stopped = False

    @classmethod
    def start(cls, command):
        with cls.lock:
            if cls.stopped:
                raise AssetError("the build is stopped")
            tool = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, process_group=0)
            cls.running.add(tool)
            return tool

    @classmethod
    def finish(cls, tool, stdin):
        try:
            return tool.communicate(stdin)
        finally:
            with cls.lock:
                cls.running.discard(tool)

    @classmethod
    def stop(cls):
        with cls.lock:
            cls.stopped = True
            for tool in cls.running:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(tool.pid, signal.SIGKILL)


def run(*command, stdin=b""):
    """Runs a tool and returns its output."""
    tool = Tools.start([str(word) for word in command])
    output, errors = Tools.finish(tool, stdin)
    if tool.returncode != 0:
        raise AssetError(f"{command[0]}: {errors.decode(errors='replace').strip()}")
    return output
