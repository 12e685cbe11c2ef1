#!/usr/bin/env python3
"""Writes the length of every built voice, a line each: seconds, a space, and the file name.

usage: voice_lengths.py BUILT_ASSETS_FOLDER OUTPUT_FILE
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from job import run
from sounds import audio, voices


def seconds(path):
    wave = run("lame", "--quiet", "--decode", path, "-")
    return len(audio.sox(["--ignore-length", "-t", "wav", "-"], stdin=wave)) / audio.RATE


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, output = Path(sys.argv[1]), Path(sys.argv[2])
    lines = (f"{seconds(folder / name):.3f} {name}\n" for name in sorted(voices.SENTENCES))
    output.write_text("".join(lines))
