#!/usr/bin/env python3
"""Fails if a built sound is silent, clips, or is out of the order voices, effects, music.

usage: sound_levels.py BUILT_ASSETS_FOLDER
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from job import run
from sounds import audio, effects, music, voices

SILENT_BELOW = -45  # Decibels, as are the margins.
VOICE_MARGIN = 2
MUSIC_MARGIN = 4


def measure(folder, names):
    """The loudness and the peak of each sound, both by name."""
    levels, peaks = {}, {}
    for name in names:
        wave = run("lame", "--quiet", "--decode", folder / name, "-")
        sound = audio.sox(["--ignore-length", "-t", "wav", "-"], stdin=wave)
        levels[name], peaks[name] = audio.loudness(sound), audio.peak(sound)
    return levels, peaks


def faults(folder):
    groups = [measure(folder, names) for names in (voices.SENTENCES, effects.RECIPES, [music.NAME])]
    levels, peaks = zip(*groups)
    for group in levels:
        yield from (f"{name} is silent" for name in group if group[name] < SILENT_BELOW)

    highest = dict(max(group.items(), key=lambda item: item[1]) for group in peaks)
    if sum(highest.values()) >= 1:
        yield f"these peaks clip when they sound together: {highest}"

    for upper, lower, margin in zip(levels, levels[1:], (VOICE_MARGIN, MUSIC_MARGIN)):
        above, below = min(upper, key=upper.get), max(lower, key=lower.get)
        gap = upper[above] - lower[below]
        if gap < margin:
            yield f"{above} is {gap:.1f} dB louder than {below}, and should be {margin} or more"


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
