"""Levels, encoding, and the measurements that every finished file has to pass."""

import subprocess
from dataclasses import dataclass

import numpy as np
from scipy import ndimage, signal

from .signals import RATE, stereo

WINDOW_SECONDS = 0.4
LEVEL_TOLERANCE = 1.5
HIGHEST_PEAK = -0.5


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def _powers(samples):
    """Power in sliding windows, weighted roughly as the ear does: less bass, a little more presence."""
    samples = signal.lfilter(*signal.butter(1, 90, "highpass", fs=RATE), stereo(samples), axis=0)
    samples = samples + 0.58 * signal.lfilter(*signal.butter(1, 1700, "highpass", fs=RATE), samples, axis=0)
    return ndimage.uniform_filter1d((samples**2).mean(axis=1), round(WINDOW_SECONDS * RATE), mode="constant")


def loudness(samples, sustained=False):
    """In dB: of the loudest moment, or, if `sustained`, the mean over the time that it sounds."""
    powers = _powers(samples)
    return decibels(np.sqrt(powers[powers > powers.max() / 100].mean() if sustained else powers.max()))


def levelled(samples, level, sustained=False):
    return samples * 10 ** ((level - loudness(samples, sustained)) / 20)


def _limited(samples, ceiling):
    """Ducks smoothly around peaks. It wraps around the ends, so a loop stays seamless."""
    span = RATE // 100
    gains = np.minimum(10 ** (ceiling / 20) / np.maximum(np.abs(stereo(samples)).max(axis=1), 1e-9), 1)
    gains = ndimage.uniform_filter1d(ndimage.minimum_filter1d(gains, 2 * span, mode="wrap"), span, mode="wrap")
    return (samples.T * gains).T


def _trimmed(samples):
    heights = np.abs(stereo(samples)).max(axis=1)
    samples = samples[: np.flatnonzero(heights > heights.max() * 0.006)[-1]]
    index = np.arange(len(samples))
    return (samples.T * np.minimum(index / 40, 1) * np.minimum(index[::-1] / (len(index) * 0.15), 1)).T


def _cut_where_calm(loop):
    """The codec is least exact at a file's two ends, so they are put where the last tenth of a second is stillest."""
    last = loop[-RATE // 10 :]
    unrest = ndimage.uniform_filter1d((last**2).sum(axis=1), 64)
    return np.roll(loop, len(last) - np.argmin(unrest), axis=0)


@dataclass
class Standard:
    """What a family of sounds is held to, in dB of full scale."""

    level: float
    ceiling: float
    loop: bool = False

    def write(self, path, samples):
        samples = _cut_where_calm(samples) if self.loop else _trimmed(samples)
        for _ in range(2):
            samples = _limited(levelled(samples, self.level, self.loop), self.ceiling)
        path.parent.mkdir(parents=True, exist_ok=True)
        options = ["-Q", "-r", "-C", str(samples.ndim), "-R", str(RATE), "-q", "5", "--serial", "1"]
        subprocess.run(
            ["oggenc", *options, "-o", path, "-"], input=np.round(samples * 32767).astype("<i2").tobytes(), check=True
        )

    def check(self, path):
        """Measures the decoded file and returns a line about it; raises if it falls short."""
        raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path], check=True, capture_output=True).stdout
        channels = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True).stdout)
        samples = np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768
        samples = samples.repeat(2 // channels, axis=1)
        peak, level = decibels(np.abs(samples).max()), loudness(samples, self.loop)
        line = f"{path.stem:13}{len(samples) / RATE:6.2f} s  peak {peak:5.1f} dB  level {level:5.1f} dB"
        faulty = peak > HIGHEST_PEAK or abs(level - self.level) > LEVEL_TOLERANCE
        if self.loop:
            # A click is a step at the seam that stands out among the steps around it.
            reach = RATE // 50
            steps = np.abs(np.diff(np.vstack([samples[-reach:], samples[:reach]]), axis=0)).max(axis=1)
            seam, around = steps[reach - 1], np.delete(steps, reach - 1).max()
            line += f"  seam step {seam:.4f} (nearby up to {around:.4f})"
            faulty |= seam > around
        if faulty:
            raise ValueError(f"faulty sound: {line}")
        return line
