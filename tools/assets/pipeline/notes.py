"""Note lists, and MIDI files made from them. The notation is in docs/assets.md."""

import itertools
import re
import struct
from dataclasses import dataclass, field

from .errors import AssetError, unknown

# General MIDI programs.
INSTRUMENTS = {
    "piano": 0, "electric_piano": 4, "harpsichord": 6, "celesta": 8, "glockenspiel": 9, "music_box": 10,
    "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14, "organ": 16, "accordion": 21, "harmonica": 22,
    "guitar": 24, "steel_guitar": 25, "electric_guitar": 27, "bass": 32, "electric_bass": 33, "synth_bass": 38,
    "violin": 40, "cello": 42, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "trumpet": 56,
    "trombone": 57, "tuba": 58, "muted_trumpet": 59, "horn": 60, "brass": 61, "saxophone": 65, "oboe": 68,
    "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "recorder": 74, "pan_flute": 75, "whistle": 78,
    "ocarina": 79, "square": 80, "saw": 81, "pad": 89, "crystal": 98, "banjo": 105, "koto": 107, "kalimba": 108,
    "steel_drum": 114, "woodblock": 115, "taiko": 116, "birds": 123, "applause": 126, "drums": 0,
}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "tom": 45, "crash": 49, "ride": 51, "jingle": 54,
         "bongo": 60, "conga": 63, "shaker": 70, "clave": 75, "block": 76, "triangle": 81}
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
           "dim": (0, 3, 6), "sus": (0, 5, 7)}
_DRUM_CHANNEL = 9
_TICKS_PER_STEP = 96


@dataclass
class Track:
    instrument: str
    volume: int = 100
    octave: int = 4  # of the chords' roots
    steps: list = field(default_factory=list)


@dataclass
class Score:
    step_seconds: float = 0.25
    bar: int = 8  # steps
    chords: list = field(default_factory=list)  # one entry a bar
    tracks: list = field(default_factory=list)

    @property
    def length(self):
        """In steps. Shorter tracks repeat."""
        return max(len(self.chords) * self.bar, *(len(track.steps) for track in self.tracks))

    def chord_at(self, step):
        if not self.chords:
            raise AssetError('chord tones need a line "chords ..."')
        halves = self.chords[step // self.bar % len(self.chords)].split(",")
        return halves[step % self.bar * len(halves) // self.bar]


def read_tune(text):
    score = Score()
    for number, line in enumerate(text.splitlines(), 1):
        command, *words = line.split() or ["#"]
        if command == "tempo":
            score.step_seconds = 60 / float(words[0]) / 2
        elif command == "bar":
            score.bar = int(words[0])
        elif command == "chords":
            score.chords += words
        elif command == "play":
            score.tracks.append(Track(words[0], *map(int, words[1:])))
        elif command != "#":
            for bar in map(str.split, line.split("|")):
                if len(bar) != score.bar or not score.tracks:
                    raise AssetError(f'line {number}: "{" ".join(bar)}" is not a bar of {score.bar} steps below "play"')
                score.tracks[-1].steps += bar
    return score


def _semitone(letter, accidental):
    return _SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental]


def _keys(score, track, word, step):
    if track.instrument == "drums":
        if word not in DRUMS:
            raise unknown("drum", word, DRUMS)
        return [DRUMS[word]]
    if note := re.fullmatch(r"([A-G])([#b]?)(\d)", word):
        return [_semitone(note[1], note[2]) + 12 * (int(note[3]) + 1)]
    if word not in ("x", "1", "3", "5", "8", "10"):
        raise AssetError(f'"{word}" is no note; write C5, F#4, Bb3, a chord tone (1 3 5 8 10), x, "-" or "."')
    chord = re.fullmatch(r"([A-G])([#b]?)(.*)", score.chord_at(step))
    if not chord or chord[3] not in _CHORDS:
        raise AssetError(f'"{score.chord_at(step)}" is no chord; a root is followed by one of {list(_CHORDS)}')
    root, shape = _semitone(chord[1], chord[2]), _CHORDS[chord[3]]
    base = 12 * (track.octave + 1)
    if word == "x":  # folded into one octave, so that chords follow each other smoothly
        return [base + (root + interval) % 12 for interval in shape]
    tones = {"1": 0, "3": shape[1], "5": shape[2], "8": 12, "10": 12 + shape[1]}
    return [base + (root + 4) % 12 - 4 + tones[word]]


def _events(score, track, channel):
    if track.instrument not in INSTRUMENTS:
        raise unknown("instrument", track.instrument, INSTRUMENTS)
    yield 0, bytes([0xC0 | channel, INSTRUMENTS[track.instrument]])
    steps = list(itertools.islice(itertools.cycle(track.steps), score.length))
    for step, words in enumerate(steps):
        if words in ("-", "."):
            continue
        end = next((later for later in range(step + 1, len(steps)) if steps[later] != "-"), len(steps))
        accent = 1 if step % score.bar == 0 else 0.92 if step % 2 == 0 else 0.84
        for word in words.split("+"):
            for key in _keys(score, track, word, step):
                yield step * _TICKS_PER_STEP + 1, bytes([0x90 | channel, key, min(127, round(track.volume * accent))])
                yield end * _TICKS_PER_STEP - 6, bytes([0x80 | channel, key, 0])


def _quantity(value):
    groups = [value & 127]
    while value := value >> 7:
        groups.insert(0, value & 127 | 128)
    return bytes(groups)


def midi(score, tail_seconds):
    """A MIDI file with a beat per step, and time at its end for the last notes to die away."""
    events = [(0, b"\xff\x51\x03" + round(score.step_seconds * 1e6).to_bytes(3, "big"))]
    for channel, track in enumerate(score.tracks):
        events += _events(score, track, _DRUM_CHANNEL if track.instrument == "drums" else channel)
    end = round((score.length + tail_seconds / score.step_seconds) * _TICKS_PER_STEP)
    events += [(end, b"\xb0\x7b\0"), (end, b"\xff\x2f\0")]
    data, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        data += _quantity(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, _TICKS_PER_STEP) + b"MTrk" + struct.pack(">I", len(data)) + data
