"""The sound effects: tones and noise from sox, laid out in time. Pitches are in hertz."""

import random

from .audio import RATE, apply, looped, mix, peak, scaled, sox

RECIPES = {}

# The key of the music, so that chimes agree with it.
C5, E5, G5, C6, E6, G6, C7 = 523, 659, 784, 1047, 1319, 1568, 2093
CROSSFADE = 0.25


def effect(name):
    """Declares the effect that the decorated function makes."""

    def declare(recipe):
        RECIPES[name] = recipe
        return recipe

    return declare


def synth(seconds, wave, shaping):
    """A sox waveform through a chain of sox effects, brought to full scale."""
    sound = sox(["-r", RATE, "-n"], f"synth {seconds} {wave} gain -12 {shaping}")
    return scaled(sound, 1 / peak(sound))


def dying(seconds):
    """The shape of something struck: a quick rise and a natural decay."""
    return f"fade h 0.003 fade p 0 -0 0.01 fade l 0 -0 {seconds - 0.001} trim 0 {seconds * 0.75}"


def ping(pitch, seconds):
    """A struck tone. A pitch such as "300/900" glides."""
    return synth(seconds, f"sine {pitch}", dying(seconds))


def bell(pitch, seconds=1.2):
    return mix((0, 1, ping(pitch, seconds)), (0, 0.2, ping(pitch * 3, seconds / 3)))


def bubble(pitch, seconds=0.14):
    return ping(f"{pitch:.0f}/{pitch * 3:.0f}", seconds)


def knock(pitch):
    """A tap on wood."""
    return mix((0, 1, ping(pitch, 0.4)), (0, 0.4, ping(pitch * 2.7, 0.15)))


def band(pitch):
    """Keeps the octave or so around a pitch."""
    return f"bandpass {pitch:.0f} 1.2q lowpass {pitch * 2:.0f}"


def crunch(pitch, seconds):
    return synth(seconds, "whitenoise", f"{band(pitch)} {dying(seconds)}")


def swish(pitch, seconds):
    """Noise that swells and sinks."""
    swell = f"fade h {seconds * 0.4} -0 {seconds * 0.55}"
    return synth(seconds, "pinknoise", f"{band(pitch)} {swell}")


def whoosh(pitches, seconds):
    """Air that passes through the pitches in turn."""
    step = seconds / (len(pitches) + 2)
    return mix(*((step * i, 1, swish(pitch, step * 3)) for i, pitch in enumerate(pitches)))


def hiss(pitch, seconds):
    """Noise that stays steady when looped at the given length: its two fades overlap."""
    fades = f"fade q {CROSSFADE} -0 {CROSSFADE}"
    return synth(seconds + CROSSFADE, "pinknoise", f"{band(pitch)} {fades}")


def scatter(grain, pitches, number, seconds):
    """Grains spread unevenly over a time, each of a chance pitch within the range."""
    chance = random.Random(number)
    grains = [grain(chance.uniform(*pitches)) for _ in range(min(number, 12))]
    starts = [(i + chance.random()) * seconds / number for i in range(number)]
    return mix(*((start, chance.uniform(0.4, 1), chance.choice(grains)) for start in starts))


def crackle(pitches, number, seconds):
    return scatter(lambda pitch: crunch(pitch, 0.05), pitches, number, seconds)


def strokes(pitches, seconds):
    """Rubbing to and fro: one swish for each pitch."""
    step = seconds / len(pitches)
    return mix(*((step * i, 1, swish(pitch, step)) for i, pitch in enumerate(pitches)))


def chime(pitches, step):
    return mix(*((step * i, 1, bell(pitch)) for i, pitch in enumerate(pitches)))


@effect("button.mp3")
def button():
    return mix((0, 1, ping("520/1100", 0.3)), (0.04, 0.4, ping(C6, 0.3)))


@effect("main panel tap.mp3")
def panel_tap():
    return knock(C5)


@effect("cake_tap.mp3")
def landing():
    return mix((0, 1, ping("420/120", 0.45)), (0.07, 0.5, chime([G5, C6], 0.1)))


@effect("Char_jump.mp3")
def jump():
    spring = synth(0.5, "triangle 240/880", "lowpass 2000 tremolo 22 55 fade h 0.01 -0 0.3")
    return mix((0, 1, spring), (0.38, 0.6, bell(C6)))


@effect("item go woosh.mp3")
def flying_past():
    return whoosh([2200, 1600, 1100, 700], 0.42)


@effect("whoo_came.mp3")
def sliding_in():
    return whoosh([450, 700, 1100, 1600], 0.4)


@effect("popup_open.mp3")
def popup():
    return mix((0, 1, bubble(300, 0.3)), (0.08, 0.6, chime([E5, G5, C6], 0.07)))


@effect("particle.mp3")
def sparkle():
    """High and brief, because praise is spoken over it."""
    return chime([C6, E6, G6, C7], 0.06)


@effect("camera.mp3")
def shutter():
    blade = mix((0, 1, crunch(2600, 0.22)), (0, 0.8, ping(900, 0.2)))
    return mix((0, 1, blade), (0.03, 0.6, swish(1800, 0.08)), (0.09, 1, blade), (0.2, 1, bell(G6)))


@effect("Water_drop.mp3")
def drip():
    return mix((0, 1, bubble(600, 0.25)), (0.11, 0.25, bubble(900)))


@effect("yogurt.mp3")
def dollop():
    plop = ping("380/110", 0.4)
    return mix((0, 0.4, swish(900, 0.16)), (0.08, 1, plop), (0.19, 0.5, bubble(260, 0.25)))


@effect("knife_cut.mp3")
def cut():
    slicing = mix((0, 0.6, swish(2400, 0.18)), (0.02, 0.4, crackle((1500, 3500), 8, 0.12)))
    return mix((0, 1, slicing), (0.15, 1, knock(240)))


@effect("eat_sound_effect.mp3")
def bite():
    munch = mix((0, 1, crackle((900, 3000), 14, 0.12)), (0, 0.6, ping("220/120", 0.3)))
    return mix((0, 1, munch), (0.24, 0.6, apply(scaled(munch, 0.3), "speed 0.85 gain 3")))


# These three start again while the finger keeps moving: after 2.14, 2.06 and 3.16 seconds.


@effect("stir_1.mp3")
def stir():
    clinks = [(start, 0.3, bell(pitch, 0.4)) for start, pitch in [(0.45, G6), (1.5, E6)]]
    slop = scatter(bubble, (220, 480), 13, 1.9)
    return mix((0, 1, strokes([650, 900] * 2, 2.1)), (0.05, 0.35, slop), *clinks)


@effect("rubbing_soap.mp3")
def spread():
    return strokes([1100, 1600] * 3, 2.04)


@effect("roll_dough.mp3")
def rolling_pin():
    rumble = apply(scaled(strokes([260, 340] * 2, 3.1), 0.5), "tremolo 14 45")
    return mix((0, 1, rumble), *((0.02 + 0.775 * i, 0.12, knock(200)) for i in range(4)))


# Loops.


@effect("pour_milk.mp3")
def pour():
    gurgle, splash = scatter(bubble, (280, 620), 54, 3), scatter(bubble, (700, 1400), 75, 3)
    return looped(mix((0, 0.35, hiss(1300, 3)), (0, 0.7, gurgle), (0, 0.35, splash)), 3)


@effect("add_powder.mp3")
def shake():
    return looped(strokes([4200, 3200] * 4, 1.6), 1.6)


@effect("machine_stir.mp3")
def blender():
    # Whole numbers of cycles fit the loop; the first second, where the filter settles, is dropped.
    motor = synth(3, "sawtooth 131", "lowpass 900 highpass 180 tremolo 12 25 trim 1")
    churn = scatter(bubble, (250, 600), 30, 2)
    return looped(mix((0, 0.7, motor), (0, 0.7, hiss(1500, 2)), (0, 0.25, churn)), 2)


@effect("fry_donut.mp3")
def sizzle():
    return looped(mix((0, 0.65, hiss(4500, 3)), (0, 0.7, crackle((1500, 5000), 110, 3))), 3)


@effect("drinkGlass.mp3")
def drink():
    slurp = mix((0, 0.5, swish(1500, 0.45)), (0.03, 0.4, scatter(bubble, (500, 1000), 11, 0.36)))
    gulp = mix((0, 1, ping("340/130", 0.25)), (0.08, 0.9, bubble(190, 0.25)))
    return looped(mix((0, 1, slurp), (0.45, 1, gulp), (0.8, 0.9, slurp), (1.27, 0.9, gulp)), 1.6)
