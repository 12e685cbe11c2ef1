"""Plays the background tune as a loop."""

import re
import tempfile
from pathlib import Path

from job import AssetError, run

from .audio import looped, sox

NAME = "bg_sound_mirabun.mp3"
TUNE = Path(__file__).with_name("tune.abc")
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")


def seconds(tune):
    """The length of a tune in quarter-note time that has one voice and no repeat signs."""
    beats_in_bar = int(re.search(r"^M:(\d+)/4$", tune, re.MULTILINE)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)$", tune, re.MULTILINE)[1])
    return tune.count("|") * beats_in_bar * 60 / tempo


def play():
    if not SOUND_FONT.exists():
        raise AssetError(f"the sound font {SOUND_FONT} is not installed")
    with tempfile.TemporaryDirectory() as scratch:
        midi, wave = Path(scratch) / "tune.mid", Path(scratch) / "tune.wav"
        run("abc2midi", TUNE, "-o", midi)
        run("fluidsynth", *"-niq -C 0 -g 0.5 -O float -F".split(), wave, SOUND_FONT, midi)
        return looped(sox([wave], "highpass 70 lowpass 7000"), seconds(TUNE.read_text()))
