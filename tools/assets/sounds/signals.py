"""Raw material for effects: noise, struck metal, plucked strings and voices, as mono arrays."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes evenly through the values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, time_constant, attack=0.002):
    return np.exp(-clock(seconds) / time_constant) * np.minimum(clock(seconds) / attack, 1)


def _random(*key):
    """The same arguments always give the same sound, whatever else was made before."""
    return np.random.default_rng(zlib.crc32(repr(key).encode()))


def _full_scale(samples):
    return samples / np.abs(samples).max()


def band(samples, low, high, order=2):
    return signal.sosfilt(signal.butter(order, (low, high), "bandpass", fs=RATE, output="sos"), samples, axis=0)


def noise(seconds, low, high):
    return _full_scale(band(_random(seconds, low, high).standard_normal(len(clock(seconds))), low, high))


def whoosh(seconds, *pitches, width=0.55, peak=0.4):
    """Noise whose band glides through the pitches, swelling until `peak` of its length."""
    white = _random(seconds, pitches).standard_normal(len(clock(seconds)))
    frequencies, times, spectrum = signal.stft(white, RATE, nperseg=512)
    centres = np.interp(times, np.linspace(0, seconds, len(pitches)), np.log2(pitches))
    spectrum *= np.exp(-0.5 * ((np.log2(frequencies + 1)[:, None] - centres) / width) ** 2)
    swell = np.sin(np.interp(clock(seconds), (0, peak * seconds, seconds), (0, np.pi / 2, np.pi))) ** 2
    return _full_scale(signal.istft(spectrum, RATE)[1][: len(white)] * swell)


def glide(frequencies):
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def thud(seconds, pitch):
    """Saturated, so that a phone's speaker has overtones to play."""
    body = glide(pitch * (1 + 1.4 * np.exp(-clock(seconds) * 40))) * decay(seconds, seconds / 5)
    return _full_scale(np.tanh(2.5 * body) + 0.6 * noise(seconds, 200, 1800) * decay(seconds, 0.018))


def struck(seconds, pitch, ratios):
    """Ringing metal: higher partials die sooner, and each beats against a twin."""
    time = clock(seconds)
    partials = (
        np.sin(2 * np.pi * pitch * ratio * time)
        * (1 + 0.25 * np.cos(2 * np.pi * (2 + index) * time))
        * decay(seconds, seconds / (5 + 1.6 * index))
        / (1 + 0.5 * index)
        for index, ratio in enumerate(ratios)
    )
    return _full_scale(sum(partials))


def clang(seconds, pitch):
    return struck(seconds, pitch, (1, 1.47, 2.09, 2.56, 3.39, 4.15)) + 0.7 * noise(seconds, 1500, 7000) * decay(
        seconds, 0.012
    )


def bell(seconds, pitch):
    return struck(seconds, pitch, (1, 2, 2.4, 3, 4.1, 5.4, 6.8)) + 0.4 * struck(seconds, pitch / 2, (1,))


def gong(seconds, pitch, bend=-0.03):
    """A cloud of partials whose shimmer blooms after the stroke; `bend` is how far the pitch slides."""
    random, time = _random(seconds, pitch), clock(seconds)
    slide = np.cumsum(1 + bend * (1 - np.exp(-time * 5))) / RATE
    ratios = np.concatenate([(1, 1.52, 2.03, 2.71), random.uniform(3, 26, 70)])
    partials = (
        np.sin(2 * np.pi * pitch * ratio * slide + random.uniform(0, 6))
        / ratio
        * decay(seconds, seconds / (4 + ratio / 6), 0.003 + 0.008 * (ratio - 1))
        for ratio in ratios
    )
    return _full_scale(sum(partials))


def twang(seconds, pitch):
    """A bowstring: overtones that sag as the string slackens."""
    sag = pitch * (1 + 0.35 * np.exp(-clock(seconds) * 45))
    return _full_scale(sum(glide(sag * n) * decay(seconds, seconds / (4 + n)) / n**0.7 for n in range(1, 14)))


def crackle(seconds, per_second, low=900, high=6000):
    random, count = _random(seconds, per_second), len(clock(seconds))
    sparks = (random.random(count) < per_second / RATE) * random.uniform(0.2, 1, count) ** 2
    return _full_scale(signal.fftconvolve(sparks, noise(0.012, low, high) * decay(0.012, 0.003, 0.0002))[:count])


def voice(seconds, pitches, formants=(730, 1100, 2450), rasp=0.2, throats=1):
    """A shout or growl: buzzing folds through a vowel's resonances."""
    random, source = _random(seconds, pitches), 0
    for _ in range(throats):
        wobble = curve(seconds, *random.normal(1, 0.025, 3 + int(seconds * 30)))
        phase = np.cumsum(curve(seconds, *pitches) * wobble * random.uniform(0.84, 1.19) ** (throats > 1)) / RATE
        source = source + signal.sawtooth(2 * np.pi * phase) * (1 + rasp * np.sin(np.pi * phase * 0.31))
    source = _full_scale(source) + rasp * noise(seconds, 300, 4000)
    vowel = sum(band(source, centre * 0.86, centre * 1.16, 1) / (1 + index) for index, centre in enumerate(formants))
    return _full_scale(vowel * curve(seconds, 0, 1, 1, 0.9, 0.8, 0.6, 0.3, 0))


def stereo(samples):
    return samples if samples.ndim == 2 else np.column_stack([samples, samples])


def mix(*layers):
    """Sums (start in seconds, gain, samples) layers; the result is stereo if any of them is."""
    wide = any(samples.ndim == 2 for _, _, samples in layers)
    length = max(round(start * RATE) + len(samples) for start, _, samples in layers)
    total = np.zeros((length, 2) if wide else length)
    for start, gain, samples in layers:
        total[round(start * RATE) :][: len(samples)] += gain * (stereo(samples) if wide else samples)
    return total


def reverb(samples, seconds=1.0, wet=0.2):
    """Sets a sound in a wide space; the result is stereo."""
    response = band(_random(seconds).standard_normal((len(clock(seconds)), 2)), 180, 5000, 1)
    response *= decay(seconds, seconds / 6.5, 0.025)[:, None]
    echo = signal.fftconvolve(stereo(samples), response / np.linalg.norm(response, axis=0), axes=0)
    return mix((0, 1, samples), (0.012, wet, echo))
