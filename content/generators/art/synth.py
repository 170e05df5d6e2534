"""A small synthesiser. A sound is a list of samples; times are in seconds, pitches MIDI notes."""

import io
import math
import operator
import random
import struct
import wave
from functools import cache

RATE = 22050
TAU = 2 * math.pi
FULL_SCALE = 32767
CYCLE_SAMPLES = 2048

# The centre and width, in hertz, and the level of each resonance of a sung vowel.
VOWELS = {
    "a": ((750, 160, 1.0), (1200, 180, 0.6), (2600, 250, 0.12)),
    "e": ((480, 130, 1.0), (1800, 220, 0.4), (2550, 250, 0.16)),
    "o": ((450, 130, 1.0), (820, 150, 0.55), (2700, 250, 0.05)),
}

Sound = list[float]


def times(seconds: float) -> list[float]:
    return [index / RATE for index in range(round(seconds * RATE))]


def hertz(note: float) -> float:
    return 440 * 2 ** ((note - 69) / 12)


def mix(*parts: tuple[float, float, Sound]) -> Sound:
    """Adds up sounds given as (start, level, sound)."""
    total = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in parts)
    for start, level, sound in parts:
        first = round(start * RATE)
        span = slice(first, first + len(sound))
        total[span] = [old + level * new for old, new in zip(total[span], sound)]
    return total


def loop(sound: Sound, seconds: float) -> Sound:
    """Folds whatever rings on after `seconds` onto the start, so that the end joins it."""
    length = round(seconds * RATE)
    return mix((0, 1, [0.0] * length), (0, 1, sound[:length]), (0, 1, sound[length:]))


def fade(sound: Sound, rise: float, fall: float) -> Sound:
    end = (len(sound) - 1) / RATE
    gains = (min(1, t / rise, (end - t) / fall) for t in times(len(sound) / RATE))
    return list(map(operator.mul, sound, gains))


def decay(sound: Sound, rate: float) -> Sound:
    """Strikes a steady sound: it starts at once, without a click, and dies away."""
    dying = [sample * math.exp(-rate * index / RATE) for index, sample in enumerate(sound)]
    return fade(dying, 0.002, 0.02)


def echo(sound: Sound, delay: float, level: float) -> Sound:
    return mix((0, 1, sound), (delay, level, sound), (2 * delay, level * level, sound))


def glide(seconds: float, frequency_at) -> Sound:
    """A sine whose frequency is a function of time."""
    phase, sound = 0.0, []
    for t in times(seconds):
        phase += TAU * frequency_at(t) / RATE
        sound.append(math.sin(phase))
    return sound


def noise(seconds: float, centre: float, width: float, seed: int = 0) -> Sound:
    """A band of noise with a peak of 1."""
    draw = random.Random(f"{centre}/{seed}").random
    radius = math.exp(-math.pi * width / RATE)
    feedback, damping = 2 * radius * math.cos(TAU * centre / RATE), radius * radius
    sound = [0.0, 0.0]
    for _ in range(round(seconds * RATE) - len(sound)):
        sound.append(draw() - 0.5 + feedback * sound[-1] - damping * sound[-2])
    return normalise(sound, 1)


@cache
def pluck(note: int, seconds: float, partials=(1, 0.5, 0.25, 0.12), rate: float = 5) -> Sound:
    """A struck string, whose higher partials die sooner."""
    sound = [0.0] * round(seconds * RATE)
    for number, level in enumerate(partials, 1):
        speed, dying = TAU * hertz(note) * number, -rate * math.sqrt(number)
        sound = [
            old + level * math.sin(speed * t) * math.exp(dying * t)
            for old, t in zip(sound, times(seconds))
        ]
    return fade(sound, 0.003, 0.04)


@cache
def voice(note: int, seconds: float, vowel: str, singers: int = 3) -> Sound:
    """A sung vowel. Each singer is a little out of tune and has a vibrato of his own."""
    cycle = _vowel_cycle(note, vowel)
    sound = [0.0] * round(seconds * RATE)
    for singer in range(singers):
        pitch = hertz(note + 0.07 * (singer - (singers - 1) / 2))
        vibrato = TAU * (4.8 + 0.37 * singer)
        phase = singer * 0.37
        for index in range(len(sound)):
            phase += pitch * (1 + 0.007 * math.sin(vibrato * index / RATE)) / RATE
            sound[index] += cycle[int(phase % 1 * CYCLE_SAMPLES)] / singers
    return fade(sound, 0.05, 0.1)


@cache
def _vowel_cycle(note: int, vowel: str) -> Sound:
    cycle = [0.0] * CYCLE_SAMPLES
    for number in range(1, int(3400 / hertz(note)) + 1):
        frequency = hertz(note) * number
        level = 0.5 / number**2 + sum(
            gain / (1 + ((frequency - centre) / width) ** 2)
            for centre, width, gain in VOWELS[vowel]
        )
        step = TAU * number / CYCLE_SAMPLES
        cycle = [old + level * math.sin(step * index) for index, old in enumerate(cycle)]
    return normalise(cycle, 1)


def drum(seconds: float, high: float, low: float, rate: float) -> Sound:
    """A skin or a ball being hit: the pitch drops quickly from `high` to `low` hertz."""
    return decay(glide(seconds, lambda t: low + (high - low) * math.exp(-45 * t)), rate)


def normalise(sound: Sound, peak: float) -> Sound:
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def to_wav(sound: Sound, peak: float) -> bytes:
    """A 16-bit mono file whose loudest sample is `peak` of full scale."""
    samples = map(round, normalise(sound, peak * FULL_SCALE))
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, len(sound), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *samples))
    return data.getvalue()
