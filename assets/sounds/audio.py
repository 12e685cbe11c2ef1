"""What all sounds share. A sound is a sequence of mono samples between -1 and 1."""

import math
from array import array
from itertools import accumulate

from job import run

RATE = 44100
RAW = f"-t f32 -r {RATE} -c 1 -".split()
LOUDNESS_SECONDS = 0.1


def sox(source, effects="", stdin=b""):
    """The samples of a sox input after a chain of sox effects; noise is the same on every run."""
    return array("f", run("sox", "-R", *source, *RAW, *effects.split(), stdin=stdin))


def apply(sound, effects):
    return sox(RAW, effects, array("f", sound).tobytes())


def count(seconds):
    return round(seconds * RATE)


def peak(sound):
    return max(map(abs, sound), default=0)


def loudness(sound):
    """The level of the loudest tenth of a second, in decibels below full scale."""
    window = count(LOUDNESS_SECONDS)
    energy = [0] * window + list(accumulate(sample * sample for sample in sound))
    most = max((end - start for start, end in zip(energy, energy[window:])), default=0)
    return 10 * math.log10(most / window) if most else -math.inf


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def levelled(sound, decibels, ceiling):
    """The sound at the given loudness, or as near to it as keeps its peak under the ceiling."""
    return scaled(sound, min(10 ** ((decibels - loudness(sound)) / 20), ceiling / peak(sound)))


def mix(*parts):
    """Adds up parts, each a start in seconds, a gain and a sound."""
    total = [0.0] * max(count(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for index, sample in enumerate(sound, count(start)):
            total[index] += gain * sample
    return total


def looped(sound, seconds):
    """A loop of the given length: what rings on past its end is heard over its start."""
    loop = [0.0] * count(seconds)
    for index, sample in enumerate(sound):
        loop[index % len(loop)] += sample
    return loop


def encode(sound, target):
    """Writes an MP3 whose header tells the decoder what padding to drop, so loops have no gap."""
    pcm = array("h", (round(sample * 32767) for sample in sound)).tobytes()
    options = f"--quiet -r -s {RATE / 1000} -m m -V 0 --resample {RATE / 1000}"
    run("lame", *options.split(), "-", target, stdin=pcm)
