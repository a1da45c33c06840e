"""Numbered notation, and its performance by FluidSynth.

A tune is written as Chinese players would: "3:1 5:.5 6:.5 1':2" gives scale degrees and their beats. An apostrophe
raises a note by an octave and a comma lowers it, 0 is a rest, "^" adds a grace note from above, and "|" is for the eye.
"""

import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .signals import RATE, band

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
TAIL_SECONDS = 4
SEMITONES = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9}
PENTATONIC = (0, 2, 4, 7, 9)

# General MIDI's nearest relatives of the instruments we want.
PROGRAMS = {
    "zither": 107,
    "dulcimer": 15,
    "lute": 106,
    "harp": 46,
    "flute": 73,
    "bamboo": 77,
    "fiddle": 40,
    "shawm": 111,
    "strings": 48,
    "slow_strings": 49,
    "bass": 43,
    "horn": 60,
    "trombone": 57,
    "war_drum": 116,
    "block": 115,
    "chimes": 8,
    "kit": 0,
}
KIT_CHANNEL = 9
EXPRESSION, MODULATION = 11, 1


def parse(tune):
    """Yields (beat, beats, semitones above degree 1, graced)."""
    beat = 0.0
    for token in tune.replace("|", " ").split():
        grace, degree, octaves, beats = re.fullmatch(r"(\^?)(\d)([',]*):([\d.]+)", token).groups()
        if degree != "0":
            yield beat, float(beats), SEMITONES[degree] + 12 * (octaves.count("'") - octaves.count(",")), bool(grace)
        beat += float(beats)


def scale_between(low, high):
    return [step for step in range(low, high + 1) if step % 12 in PENTATONIC]


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


class Player:
    """One instrument's notes. `key` is the MIDI note of degree 1."""

    def __init__(self, instrument, key=0):
        self.instrument = instrument
        self.key = key
        self.channel = KIT_CHANNEL if instrument == "kit" else 0
        self.events = [(0, 0xC0, PROGRAMS[instrument])]
        self.random = np.random.default_rng(PROGRAMS[instrument])

    def note(self, beat, beats, step, force):
        """Never quite on the beat nor quite as hard, as by hand."""
        start = max(beat + self.random.uniform(0, 0.012), 0)
        force = int(np.clip(force + self.random.integers(-4, 5), 1, 127))
        self.events += [(start, 0x90, self.key + step, force), (beat + beats - 0.005, 0x80, self.key + step, 0)]
        return self

    def tune(self, at, tune, force=90, octave=0):
        for beat, beats, step, graced in parse(tune):
            start, step, weight = at + beat, step + 12 * octave, force + step * 0.6 + 5 * (beat % 2 == 0)
            if graced:
                self.note(start - 0.11, 0.11, scale_between(step + 1, step + 4)[0], weight - 14)
            self.note(start, beats, step, weight)
        return self

    def sing(self, at, tune, force=90, octave=0):
        """A tune for breath or bow: long notes swell, gather vibrato and die away."""
        for beat, beats, _, _ in parse(tune):
            parts = np.linspace(0, 0.95, 16) if beats > 1 else [0]
            for part in parts:
                self.events += [
                    (at + beat + part * beats, 0xB0, EXPRESSION, int(np.interp(part, (0, 0.35, 1), (112, 127, 92)))),
                    (at + beat + part * beats, 0xB0, MODULATION, int(45 * part)),
                ]
        return self.tune(at, tune, force, octave)

    def tremolo(self, at, tune, force=84, octave=0, stroke=0.125):
        """A tune for plucked strings: long notes are kept alive by rapid strokes."""
        for beat, beats, step, _ in parse(tune):
            strokes = np.arange(0, beats - 0.01, stroke) if beats > 1 else [0]
            for offset in strokes:
                self.note(
                    at + beat + offset,
                    stroke if beats > 1 else beats,
                    step + 12 * octave,
                    force - (20 + 5 * offset) * (offset > 0),
                )
        return self

    def glissando(self, at, beats, first, last, force=70):
        steps = scale_between(*sorted((first, last)))[:: 1 if first < last else -1]
        for index, step in enumerate(steps):
            self.note(at + beats * index / len(steps), 1.5, step, force - 22 + 22 * index / len(steps))
        return self

    def beat(self, at, pattern, step, force=110):
        """Sixteenths: "X" is a full stroke, "x" a medium one, "o" a light one."""
        for index, mark in enumerate(pattern.replace(" ", "")):
            if mark != ".":
                self.note(at + index / 4, 0.9, step, force * {"X": 1, "x": 0.78, "o": 0.56}[mark])
        return self

    def midi(self, tempo):
        track, last = b"\0\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"), 0
        silence = (max(event[0] for event in self.events) + TAIL_SECONDS * tempo / 60, 0xB0, MODULATION, 0)
        for beat, status, *data in sorted([*self.events, silence], key=lambda event: round(event[0] * TICKS)):
            tick = round(beat * TICKS)
            track += _variable_length(tick - last) + bytes([status | self.channel, *data])
            last = tick
        track += b"\0\xff\x2f\0"
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track

    def perform(self, tempo=120):
        """Dry stereo samples at full scale."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "take.mid"), Path(folder, "take.raw")
            midi.write_bytes(self.midi(tempo))
            options = [
                "-niq",
                "-R0",
                "-C0",
                "-r",
                str(RATE),
                "-T",
                "raw",
                "-O",
                "float",
                "-o",
                "synth.dynamic-sample-loading=1",
            ]
            subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
            samples = np.fromfile(raw, "float32").reshape(-1, 2).astype(float)
        peak = np.abs(samples).max()
        if peak < 1e-4:
            raise ValueError("the part is silent: are its notes in the instrument's range?")
        samples /= peak
        if self.instrument == "war_drum":
            # The font's drum is nearly all bass; driving it adds the slap that small speakers can play.
            samples = band(np.tanh(3 * samples), 75, 9000)
        return samples
