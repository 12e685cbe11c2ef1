"""Speaks a sentence in the game's voice."""

import tempfile

from job import AssetError, run

from .audio import apply, sox

# Words that the speech synthesiser gets wrong: syllables of phonemes, 1 marking a stressed one.
PRONUNCIATIONS = {
    "mirabun": "((m ih) 1) ((r ax) 0) ((b ah n) 1)",
    "paneer": "((p ax) 0) ((n ih r) 1)",
}

# The voice is spoken slowly and played faster, which raises its pitch without warbling.
VOICE = """(voice_cmu_us_slt_arctic_hts)
           (set! hts_engine_params (cons '("-r" {pace}) hts_engine_params))"""
BRIGHTEN = "gain -6 speed 1.09 highpass 110 lowpass 8500 equalizer 3200 1q 2"
EVEN_OUT = "norm -6 compand 0.0002,0.04 6:-70,-70,-40,-36,-24,-18,0,-12 0 -20 0.001"
TRIM_START = "silence 1 0.005 -56d fade h 0.004 pad 0.02"


def say(sentence, pace):
    """A pace of 1 is the synthesiser's own; less is slower."""
    lexicon = [f"(lex.add.entry '(\"{word}\" nil ({way})))" for word, way in PRONUNCIATIONS.items()]
    setup = f"(begin {VOICE.format(pace=pace)} {' '.join(lexicon)})"
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        run("text2wave", "-eval", setup, "-o", wave.name, stdin=sentence.encode())
        if not wave.read():
            raise AssetError("text2wave said nothing: is the voice installed?")
        spoken = sox([wave.name])
    return apply(spoken, f"{BRIGHTEN} {EVEN_OUT} {TRIM_START} reverse {TRIM_START} reverse")
