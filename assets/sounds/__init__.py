"""The voices, the effects and the music."""

from functools import partial
from pathlib import Path

from job import Job

from . import audio, effects, music, speech, voices

# Loudness in decibels, and the highest sample. The three ceilings add up to less than full scale,
# so a voice, an effect and the music can sound together.
VOICE_LEVEL = (-14, 0.58)
EFFECT_LEVEL = (-20, 0.28)
MUSIC_LEVEL = (-30, 0.11)


def sound_job(name, source, render, level, *inputs):
    """`inputs` are the bytes that decide what `render` gives."""

    def make(target):
        audio.encode(audio.levelled(render(), *level), target)

    shared = [Path(__file__).read_bytes(), code(audio)]
    return Job(name, Path(source), b"\0".join([name.encode(), *shared, *inputs]), make)


def code(module):
    return Path(module.__file__).read_bytes()


def jobs():
    for name, sentence in voices.SENTENCES.items():
        line = (sentence, voices.pace(name))
        say = partial(speech.say, *line)
        yield sound_job(name, voices.__file__, say, VOICE_LEVEL, code(speech), repr(line).encode())
    for name, recipe in effects.RECIPES.items():
        yield sound_job(name, effects.__file__, recipe, EFFECT_LEVEL, code(effects))
    tune = music.TUNE.read_bytes()
    yield sound_job(music.NAME, music.TUNE, music.play, MUSIC_LEVEL, code(music), tune)
