"""One file of the asset build, and how it is made."""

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


# Set when the build is stopped, so that the jobs under way start no further tool.
stopping = threading.Event()


def run(*command, stdin=b""):
    """Runs a tool and returns its output."""
    if stopping.is_set():
        raise AssetError("the build is stopped")
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise AssetError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
