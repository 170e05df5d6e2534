"""The one-shot effects and the stadium ambience."""

import math
import random

from art.synth import RATE, TAU, Sound, decay, drum, echo, fade, glide, loop, mix, noise, pluck
from art.synth import to_wav, voice

BELL = (1, 0.2, 0.3, 0.08)
REED = (1, 0.1, 0.45, 0.05, 0.2)
AMBIENCE_SECONDS = 12
AMBIENCE_OVERLAP = 1.5


def tune(notes, gap: float, ring: float, partials=BELL, rate: float = 7) -> Sound:
    return mix(*((i * gap, 1, pluck(note, ring, partials, rate)) for i, note in enumerate(notes)))


def crowd(seconds: float, excitement: float) -> Sound:
    """Thousands of voices; they grow brighter with excitement, from 0 to 1."""
    return mix(
        (0, 0.7, noise(seconds, 330, 260)),
        (0, 0.8, noise(seconds, 560 + 220 * excitement, 300)),
        (0, 0.25 + 0.4 * excitement, noise(seconds, 1150, 420)),
        (0, 0.04 + 0.12 * excitement, noise(seconds, 2500, 900)),
    )


def applause(seconds: float) -> Sound:
    dice = random.Random(1)
    claps = [decay(noise(0.06, centre, 900), 70) for centre in (1100, 1500, 1900, 2400)]
    count = int(seconds * 70)
    return mix(
        *((dice.uniform(0, seconds), dice.random(), dice.choice(claps)) for _ in range(count))
    )


def chant() -> Sound:
    syllables = (
        (0, 55, 0.35, "o"),
        (0.33, 60, 0.7, "e"),
        (1.05, 55, 0.35, "o"),
        (1.38, 52, 0.8, "e"),
    )
    sung = ((start, 1, voice(note, length, vowel, 7)) for start, note, length, vowel in syllables)
    return echo(mix(*sung), 0.13, 0.4)


def ball_strike(weight: float) -> Sound:
    thud = drum(0.2, 380, 150 - 50 * weight, 38 - 14 * weight)
    return mix((0, 1, thud), (0, 0.3 + 0.4 * weight, decay(noise(0.08, 1300, 1400), 80)))


def whistle() -> Sound:
    def pipe(pitch: float) -> Sound:
        return glide(0.55, lambda t: pitch + 110 * math.sin(TAU * 34 * t) - 300 * math.exp(-50 * t))

    blown = mix((0, 1, pipe(2350)), (0, 0.45, pipe(2620)), (0, 0.25, noise(0.55, 2500, 700)))
    return echo(fade(blown, 0.02, 0.08), 0.11, 0.15)


def goal() -> Sound:
    return mix(
        (0, 1, fade(crowd(3.6, 1), 0.18, 2.2)),
        (0.15, 0.22, tune((60, 64, 67, 72, 76, 79), 0.1, 1.4, REED, 2.5)),
        (0.6, 0.3, fade(applause(2.8), 0.5, 1.5)),
    )


def goal_chance() -> Sound:
    return mix(
        (0, 1, fade(crowd(1.7, 0.6), 0.45, 1.1)),
        (0.1, 0.25, fade(voice(53, 1.4, "o", 7), 0.4, 0.9)),
    )


def nowruz() -> Sound:
    melody = tune((74, 75, 78, 79, 81, 79, 78, 79, 81, 82, 81, 78, 75, 74), 0.16, 0.9, REED, 5)
    beats = ((beat * 0.48, 0.8, drum(0.3, 200, 90, 14)) for beat in range(5))
    return mix((0, 0.7, echo(melody, 0.24, 0.25)), *beats)


def ambience() -> Sound:
    seconds = AMBIENCE_SECONDS + AMBIENCE_OVERLAP

    def gain(t: float) -> float:
        # A square-root cross-fade keeps noise equally loud where the ends overlap.
        edge = math.sqrt(min(1, t / AMBIENCE_OVERLAP, (seconds - t) / AMBIENCE_OVERLAP))
        turn = TAU * t / AMBIENCE_SECONDS
        return edge * (1 + 0.16 * math.sin(turn) + 0.1 * math.sin(3 * turn))

    murmur = [sample * gain(index / RATE) for index, sample in enumerate(crowd(seconds, 0.15))]
    far_drum = echo(drum(0.3, 150, 80, 14), 0.17, 0.35)
    beats = ((bar * 3 + beat, 0.25, far_drum) for bar in range(4) for beat in (0, 0.75, 1.5, 1.875))
    return loop(mix((0, 1, murmur), (5, 0.12, chant()), *beats), AMBIENCE_SECONDS)


def pack_charge() -> Sound:
    """A drum roll that quickens under a rising tone, for as long as a pack trembles."""
    beats = ((1.7 * (i / 22) ** 0.65, 0.3 + i / 30, drum(0.12, 260, 130, 30)) for i in range(22))
    rise = fade(glide(1.8, lambda t: 180 * 2 ** (1.3 * t)), 1.5, 0.08)
    return mix((0, 0.3, rise), (0, 0.5, fade(noise(1.8, 2200, 1500), 1.7, 0.05)), *beats)


def pack_clue() -> Sound:
    return echo(mix((0, 1, drum(0.5, 190, 60, 9)), (0, 0.3, pluck(79, 0.5, BELL))), 0.12, 0.3)


def pack_reveal() -> Sound:
    fanfare = tune((60, 67, 72, 76, 79, 84), 0.06, 1.6, REED, 2.2)
    glitter = tune((91, 96, 100, 103), 0.09, 0.8)
    return mix((0, 1, drum(0.7, 170, 50, 6)), (0, 0.45, fanfare), (0.4, 0.2, glitter))


# Each clip's recipe, and its peak as a share of full scale.
CLIPS = {
    "click2": (lambda: drum(0.06, 1500, 750, 70), 0.4),
    "buy": (lambda: tune((84, 79, 88), 0.06, 0.4, rate=11), 0.55),
    "coin": (lambda: tune((86, 90, 93, 98), 0.05, 0.5, rate=9), 0.5),
    "upgrade": (lambda: echo(tune((67, 72, 76, 79, 84, 88), 0.07, 0.7), 0.16, 0.3), 0.65),
    "error": (lambda: tune((58, 53), 0.13, 0.3, REED, 10), 0.5),
    "whistle": (whistle, 0.5),
    "goal": (goal, 0.85),
    "pass": (lambda: ball_strike(0), 0.75),
    "kick": (lambda: ball_strike(1), 0.85),
    "goalchance": (goal_chance, 0.65),
    "stadium": (lambda: fade(crowd(3, 0.3), 0.6, 1.4), 0.55),
    "ole": (lambda: mix((0, 1, chant()), (0, 0.35, fade(crowd(2.5, 0.4), 0.2, 0.8))), 0.7),
    "cheer": (lambda: fade(mix((0, 1, crowd(2.6, 0.8)), (0, 0.7, applause(2.5))), 0.2, 1.5), 0.7),
    "pack_charge": (pack_charge, 0.65),
    "pack_clue": (pack_clue, 0.75),
    "pack_reveal": (pack_reveal, 0.8),
    "nowruz": (nowruz, 0.65),
    "ambience": (ambience, 0.45),
}


def build():
    for name, (recipe, peak) in CLIPS.items():
        yield f"sounds/{name}.wav", to_wav(recipe(), peak)
