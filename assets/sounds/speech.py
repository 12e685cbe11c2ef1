"""Speaks a sentence in the game's voice."""

import tempfile

from job import AssetError, run

from .audio import apply, sox

# Words that the speech synthesiser gets wrong: syllables of phonemes, 1 marking a stressed one.
PRONUNCIATIONS = {
    "mirabun": "((m ih) 1) ((r ax) 0) ((b ah n) 1)",
    "paneer": "((p ax) 0) ((n ih r) 1)",
}

VOICE = """(voice_cmu_us_slt_arctic_hts)
           (set! hts_engine_params (cons '("-r" {pace}) hts_engine_params))"""
# Speeding the voice up or compressing it would blur the words.
BRIGHTEN = "gain -6 highpass 110 lowpass 8500 equalizer 3200 1q 2"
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
    return apply(spoken, f"{BRIGHTEN} norm -6 {TRIM_START} reverse {TRIM_START} reverse")
