"""The menu music: sixteen bars in A minor, led by a santur or by a choir."""

from art.synth import Sound, decay, drum, echo, loop, mix, noise, pluck, to_wav, voice

BEAT = 60 / 108
BAR = 4 * BEAT
PEAK = 0.55
SANTUR = (1, 0.55, 0.35, 0.2, 0.1)

AM, F, C, G = (57, 60, 64), (53, 57, 60), (55, 60, 64), (55, 59, 62)
BASS_NOTES = {AM: 45, F: 41, C: 48, G: 43}

# Each bar: its chord, and its melody as (note, beats).
SCORE = (
    (AM, ((69, 1.5), (72, 0.5), (76, 2))),
    (F, ((77, 1), (76, 0.5), (74, 0.5), (72, 2))),
    (C, ((72, 1.5), (74, 0.5), (76, 1), (79, 1))),
    (G, ((74, 3), (71, 1))),
    (AM, ((69, 1.5), (72, 0.5), (76, 2))),
    (F, ((77, 1), (79, 0.5), (77, 0.5), (76, 1), (72, 1))),
    (G, ((74, 1.5), (72, 0.5), (71, 1), (74, 1))),
    (AM, ((69, 4),)),
    (F, ((81, 1.5), (79, 0.5), (77, 1), (81, 1))),
    (C, ((79, 1.5), (77, 0.5), (76, 2))),
    (G, ((74, 1), (76, 0.5), (77, 0.5), (79, 1), (74, 1))),
    (AM, ((76, 3), (79, 1))),
    (F, ((81, 1.5), (79, 0.5), (77, 1), (81, 1))),
    (C, ((79, 1), (76, 1), (72, 1), (76, 1))),
    (G, ((74, 1.5), (76, 0.5), (74, 1), (71, 1))),
    (AM, ((69, 4),)),
)


def percussion() -> Sound:
    low, high = drum(0.3, 140, 55, 13), drum(0.15, 420, 260, 32)
    shaker = decay(noise(0.08, 6500, 3000), 55)
    return mix(
        *((beat * BEAT, 0.75, low) for beat in (0, 1.5, 2)),
        *((beat * BEAT, 0.3, high) for beat in (1, 3, 3.75)),
        *((half * BEAT / 2, 0.14 if half % 2 else 0.07, shaker) for half in range(8)),
    )


def accompaniment(chord: tuple) -> Sound:
    bass = pluck(BASS_NOTES[chord], 1.4 * BEAT, (1, 0.6, 0.25), 2.5)
    strings = [pluck(chord[index], 0.7, (1, 0.3, 0.1)) for index in (0, 1, 2, 1) * 2]
    return mix(
        (0, 1, percussion()),
        *((beat * BEAT, 0.35, bass) for beat in (0, 1.5, 3)),
        *((half * BEAT / 2, 0.18, string) for half, string in enumerate(strings)),
        *((0, 0.07, voice(note, BAR + 0.1, "o", 2)) for note in chord),
    )


def santur(note: int, _beats: float, _index: int) -> Sound:
    return pluck(note, 1.4, SANTUR, 3)


def choir(note: int, beats: float, index: int) -> Sound:
    sung = voice(note - 12, beats * BEAT + 0.05, "oea"[index % 3])
    return mix((0, 1.6, sung))


def melody(instrument) -> Sound:
    start, parts = 0.0, []
    for _, notes in SCORE:
        for index, (note, beats) in enumerate(notes):
            parts.append((start, 1, instrument(note, beats, index)))
            start += beats * BEAT
    return echo(mix(*parts), 0.75 * BEAT, 0.22)


def build():
    bars = {chord: accompaniment(chord) for chord in BASS_NOTES}
    backing = mix(*((index * BAR, 1, bars[chord]) for index, (chord, _) in enumerate(SCORE)))
    for name, instrument in (("music_instrumental", santur), ("music_vocal", choir)):
        song = mix((0, 1, backing), (0, 0.4, melody(instrument)))
        yield f"sounds/{name}.wav", to_wav(loop(song, len(SCORE) * BAR), PEAK)
