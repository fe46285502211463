#!/usr/bin/python3
"""Builds the game's sounds from tools/sounds/sounds.txt into assets/sounds (Ogg Vorbis, mono, 44100 Hz).

Every sound is synthesised here from a short description: no recording is used. The output is committed, so
neither the build nor CI runs this tool. Standard library and oggenc (Debian package vorbis-tools: the clip
is rendered to 16-bit WAV, then encoded); a full build takes about 30 seconds.

    /usr/bin/python3 tools/sounds/build_sounds.py            # build everything
    /usr/bin/python3 tools/sounds/build_sounds.py sfx/button # build the sounds whose id starts so

Description format (one sound per "sound" line, its layers indented below it):

    sound ID [variants=N] [length=S] [level=DB] [loop=S]
      KIND key=value key=value ...

- ID is the clip id, its path under assets/sounds without ".ogg". With variants=N the clips are ID_1..ID_N,
  each drawn with its own random seed; loops are written as ID itself.
- A value "a~b" is drawn uniformly between a and b, once per variant; so one line describes a family.
- level is the loudness relative to the common target, in dB (UI clicks sit a little below the voices).
- loop=S makes a seamless loop of S seconds: tails of late events wrap round to the start, and continuous
  beds cross-fade into themselves.
- Kinds: tone, noise, bubbles, voice, pluck, melody, drum, chirps. Their keys are listed in the LAYER_KEYS
  table below; every layer takes at= (start, s), gain= (linear) and length= (s).
"""
import math
import os
import random
import re
import shlex
import struct
import subprocess
import sys
import wave

RATE = 44100
# Vorbis quality (oggenc -q): high enough that the synthesised tones keep their edges, about 10 kB a second.
OGG_QUALITY = "4"
# A fixed stream serial keeps the encoded files the same from one build to the next.
OGG_SERIAL = "1"
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "sounds")
DESCRIPTION = os.path.join(HERE, "sounds.txt")
SOUND_TYPE_HEADER = os.path.join(ROOT, "game", "foundation", "types", "SoundType.h")

# Loudness target of an ordinary effect: the gated RMS of its active part, in dBFS; peaks are kept below
# PEAK_LIMIT so that four effects and the music together rarely reach full scale.
TARGET_RMS_DB = -21.0
PEAK_LIMIT_DB = -3.0
FADE_IN_S = 0.002
FADE_OUT_S = 0.015
LOOP_BED_CROSSFADE_S = 1.5

COMMON_KEYS = {"at": 0.0, "gain": 1.0, "length": 0.5}
LAYER_KEYS = {
    # A sum of sine partials (ratio:amplitude) with a pitch glide, attack and exponential decay.
    "tone": {"freq": 440.0, "freq_end": 0.0, "partials": "1:1", "attack": 0.003, "decay": 0.2,
             "vibrato_rate": 0.0, "vibrato_depth": 0.0, "partial_decay": 0.0},
    # Filtered noise with an attack/hold/release envelope and a slow random flicker.
    "noise": {"filter": "lowpass", "cutoff": 1000.0, "cutoff_end": 0.0, "q": 0.7, "attack": 0.01,
              "release": 0.1, "decay": 0.0, "flicker": 0.0, "flicker_rate": 8.0},
    # Random small bubbles: short sine chirps that rise as they fade.
    "bubbles": {"rate": 20.0, "freq": "300~900", "size": "0.015~0.05", "rise": 1.6, "attack": 0.05,
                "release": 0.1},
    # A non-verbal murmur: a buzzy source through three moving formants, with a pitch contour.
    "voice": {"pitch": 150.0, "contour": "0:1 1:1", "vowels": "m:0 m:1", "syllables": "0-1",
              "breath": 0.05, "vibrato": 0.0},
    # A plucked string (Karplus-Strong).
    "pluck": {"freq": 220.0, "brightness": 0.5, "damping": 0.996},
    # A melody: notes "D4/1 F4/0.5 -/0.5" (note or chord D3+A3, length in beats; "-" rests).
    "melody": {"instrument": "pluck", "tempo": 90.0, "notes": "", "octave": 0.0, "spread": 0.0},
    # A frame-drum pattern: "D" deep stroke, "t" rim slap, "s" soft footstep, "." rest, one symbol per step.
    "drum": {"pattern": "", "tempo": 90.0, "step": 0.5},
    # Bird chirps: quick up-and-down whistles at random times.
    "chirps": {"rate": 0.5, "freq": "2500~4200", "count": "2~4"},
}
BED_KINDS = {"noise"}

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
VOWELS = {
    # F1, F2, F3 (Hz) and their relative gains; "m" and "n" are hums through a closed mouth.
    "a": ((750, 1200, 2600), (1.0, 0.5, 0.2)),
    "e": ((480, 1850, 2600), (1.0, 0.45, 0.25)),
    "i": ((300, 2200, 2950), (1.0, 0.3, 0.2)),
    "o": ((480, 850, 2450), (1.0, 0.55, 0.15)),
    "u": ((330, 750, 2300), (1.0, 0.3, 0.1)),
    "m": ((260, 1000, 2200), (1.0, 0.12, 0.05)),
    "h": ((600, 1500, 2500), (0.6, 0.4, 0.3)),
}


class DescriptionError(Exception):
    pass


# ---------------------------------------------------------------------------------------------- parsing


def parse_description(path):
    """Returns a list of sounds: dicts with id, options and layers (kind, raw key values)."""
    sounds = []
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            where = "%s:%d" % (os.path.basename(path), number)
            try:
                words = shlex.split(line, comments=True)
            except ValueError as error:
                raise DescriptionError("%s: %s" % (where, error))
            if not words:
                continue
            text = line.strip()
            if not line[0].isspace():
                if words[0] != "sound" or len(words) < 2:
                    raise DescriptionError("%s: expected 'sound ID ...', got %r" % (where, text))
                sounds.append({"id": words[1], "options": parse_pairs(words[2:], where), "layers": [],
                               "where": where})
            else:
                if not sounds:
                    raise DescriptionError("%s: a layer before any sound" % where)
                kind = words[0]
                if kind not in LAYER_KEYS:
                    raise DescriptionError("%s: unknown layer kind %r" % (where, kind))
                pairs = parse_pairs(words[1:], where)
                for key in pairs:
                    if key not in LAYER_KEYS[kind] and key not in COMMON_KEYS:
                        raise DescriptionError("%s: %s has no key %r" % (where, kind, key))
                sounds[-1]["layers"].append((kind, pairs, where))
    return sounds


def parse_pairs(words, where):
    pairs = {}
    for word in words:
        if "=" not in word:
            raise DescriptionError("%s: expected key=value, got %r" % (where, word))
        key, value = word.split("=", 1)
        pairs[key] = value
    return pairs


def resolve(kind, raw, rng):
    """Fills defaults and draws every "a~b" value for one variant."""
    values = dict(COMMON_KEYS)
    values.update(LAYER_KEYS[kind])
    for key, text in raw.items():
        values[key] = text
    out = {}
    for key, value in values.items():
        default = COMMON_KEYS.get(key, LAYER_KEYS[kind].get(key))
        if isinstance(default, float):
            out[key] = draw(value, rng)
        else:
            out[key] = value
    return out


def draw(value, rng):
    if isinstance(value, float):
        return value
    if "~" in value:
        low, high = (float(part) for part in value.split("~"))
        return rng.uniform(low, high)
    return float(value)


def draw_range(text, rng):
    low, high = (float(part) for part in text.split("~")) if "~" in text else (float(text),) * 2
    return low, high


# ------------------------------------------------------------------------------------------- building


class Biquad:
    """A second-order filter (the usual cookbook shapes), cheap enough to retune every block."""

    def __init__(self, kind, freq, q):
        self.kind = kind
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.tune(freq, q)

    def tune(self, freq, q):
        freq = min(max(freq, 20.0), RATE * 0.45)
        w = 2.0 * math.pi * freq / RATE
        alpha = math.sin(w) / (2.0 * q)
        cos_w = math.cos(w)
        if self.kind == "lowpass":
            b0 = b2 = (1 - cos_w) / 2
            b1 = 1 - cos_w
        elif self.kind == "highpass":
            b0 = b2 = (1 + cos_w) / 2
            b1 = -(1 + cos_w)
        elif self.kind == "bandpass":
            b0, b1, b2 = alpha, 0.0, -alpha
        else:
            raise DescriptionError("unknown filter %r" % self.kind)
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = b0 / a0, b1 / a0, b2 / a0
        self.a1, self.a2 = -2 * cos_w / a0, (1 - alpha) / a0

    def run(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def envelope_ar(n, attack, release):
    """Linear attack and a cosine release over n samples."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env = [1.0] * n
    for i in range(min(a, n)):
        env[i] = i / a
    for i in range(min(r, n)):
        env[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return env


def layer_tone(p, n, rng):
    f0, f1 = p["freq"], p["freq_end"] or p["freq"]
    partials = [tuple(float(x) for x in item.split(":")) for item in p["partials"].split()]
    attack = max(1, int(p["attack"] * RATE))
    decay = max(p["decay"], 1e-4)
    out = [0.0] * n
    for ratio, amp in partials:
        # Higher partials of struck glass die faster.
        tau = decay / (1.0 + p["partial_decay"] * (ratio - 1.0))
        phase = rng.uniform(0, 2 * math.pi) if ratio != 1.0 else 0.0
        k = math.exp(-1.0 / (tau * RATE))
        level = 1.0
        for i in range(n):
            t = i / RATE
            f = (f0 + (f1 - f0) * i / n) * ratio
            if p["vibrato_depth"]:
                f *= 1.0 + p["vibrato_depth"] * math.sin(2 * math.pi * p["vibrato_rate"] * t)
            if f < RATE * 0.45:
                phase += 2 * math.pi * f / RATE
                a = level * (i / attack if i < attack else 1.0)
                out[i] += amp * a * math.sin(phase)
            if i >= attack:
                level *= k
    return out


def layer_noise(p, n, rng):
    filt = Biquad(p["filter"], p["cutoff"], p["q"])
    c0, c1 = p["cutoff"], p["cutoff_end"] or p["cutoff"]
    env = envelope_ar(n, p["attack"], p["release"])
    decay_k = math.exp(-1.0 / (p["decay"] * RATE)) if p["decay"] > 0 else 1.0
    flicker, level, target = p["flicker"], 1.0, 1.0
    out = [0.0] * n
    gain = 1.0
    smooth = 1.0 - math.exp(-2 * math.pi * p["flicker_rate"] / RATE)
    for i in range(n):
        if i % 64 == 0:
            filt.tune(c0 + (c1 - c0) * i / n, p["q"])
            if flicker and rng.random() < p["flicker_rate"] * 64 / RATE:
                target = 1.0 - flicker * rng.random()
        level += (target - level) * smooth
        out[i] = filt.run(rng.uniform(-1, 1)) * env[i] * gain * level
        gain *= decay_k
    return out


def layer_bubbles(p, n, rng):
    out = [0.0] * n
    low, high = draw_range(p["freq"], rng)
    size_low, size_high = draw_range(p["size"], rng)
    count = int(p["rate"] * n / RATE)
    for _ in range(count):
        start = rng.randrange(0, max(1, n))
        f = rng.uniform(low, high)
        dur = rng.uniform(size_low, size_high)
        amp = rng.uniform(0.3, 1.0)
        m = int(dur * RATE)
        phase = 0.0
        for j in range(m):
            i = start + j
            if i >= n:
                break
            x = j / m
            phase += 2 * math.pi * f * (1.0 + (p["rise"] - 1.0) * x) / RATE
            out[i] += amp * math.sin(phase) * min(1.0, j / 40.0) * (1.0 - x) ** 2
    env = envelope_ar(n, p["attack"], p["release"])
    return [out[i] * env[i] for i in range(n)]


def points(text):
    result = []
    for item in text.split():
        key, value = item.split(":")
        result.append((float(key), value))
    return result


def interpolate(curve, x):
    """Piecewise-linear value of [(x, y)] at x, holding the ends."""
    if x <= curve[0][0]:
        return curve[0][1]
    for (xa, ya), (xb, yb) in zip(curve, curve[1:]):
        if x <= xb:
            return ya + (yb - ya) * (x - xa) / (xb - xa) if xb > xa else yb
    return curve[-1][1]


def layer_voice(p, n, rng):
    contour = [(t, float(v)) for t, v in points(p["contour"])]
    vowel_points = [(float(t), v) for v, t in (item.split(":") for item in p["vowels"].split())]
    for _, v in vowel_points:
        if v not in VOWELS:
            raise DescriptionError("unknown vowel %r" % v)
    syllables = []
    for item in p["syllables"].split():
        a, b = item.split("-")
        syllables.append((float(a), float(b)))
    # Amplitude: each syllable rises in 25 ms and falls in 60 ms; syllable times are fractions of the layer.
    amp = [0.0] * n
    for a, b in syllables:
        i0, i1 = int(a * n), int(b * n)
        rise, fall = int(0.025 * RATE), int(0.06 * RATE)
        for i in range(i0, min(i1, n)):
            x = min(1.0, (i - i0) / rise, (i1 - i) / fall)
            amp[i] = max(amp[i], 0.5 - 0.5 * math.cos(math.pi * max(0.0, x)))
    filters = [Biquad("bandpass", f, 6.0) for f in VOWELS[vowel_points[0][1]][0]]
    gains = list(VOWELS[vowel_points[0][1]][1])
    out = [0.0] * n
    phase = 0.0
    jitter = 0.0
    for i in range(n):
        x = i / n
        if i % 64 == 0:
            formants, weights = vowel_at(vowel_points, x)
            for filt, f in zip(filters, formants):
                filt.tune(f, 6.0)
            gains = weights
            jitter = rng.uniform(-0.004, 0.004)
        f0 = p["pitch"] * interpolate(contour, x) * (1.0 + jitter)
        if p["vibrato"]:
            f0 *= 1.0 + p["vibrato"] * math.sin(2 * math.pi * 5.5 * i / RATE)
        phase += f0 / RATE
        if phase >= 1.0:
            phase -= 1.0
        # A saw with a polynomial band-limit step: buzzy like vocal folds, without aliasing whistles.
        dt = f0 / RATE
        saw = 2.0 * phase - 1.0
        if phase < dt:
            t = phase / dt
            saw -= t + t - t * t - 1.0
        elif phase > 1.0 - dt:
            t = (phase - 1.0) / dt
            saw -= t * t + t + t + 1.0
        source = saw + p["breath"] * rng.uniform(-1, 1)
        y = 0.0
        for filt, g in zip(filters, gains):
            y += g * filt.run(source)
        out[i] = y * amp[i]
    return out


def vowel_at(vowel_points, x):
    if x <= vowel_points[0][0]:
        return VOWELS[vowel_points[0][1]]
    for (xa, va), (xb, vb) in zip(vowel_points, vowel_points[1:]):
        if x <= xb:
            w = (x - xa) / (xb - xa) if xb > xa else 1.0
            fa, ga = VOWELS[va]
            fb, gb = VOWELS[vb]
            return ([a + (b - a) * w for a, b in zip(fa, fb)], [a + (b - a) * w for a, b in zip(ga, gb)])
    return VOWELS[vowel_points[-1][1]]


def pluck(freq, n, rng, brightness=0.5, damping=0.996):
    period = max(2, int(round(RATE / freq)))
    # A softened noise burst as the string's first shape: less bright, more like a finger than a pick.
    line = [rng.uniform(-1, 1) for _ in range(period)]
    for _ in range(int((1.0 - brightness) * 8)):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    out = [0.0] * n
    idx = 0
    prev = 0.0
    for i in range(n):
        cur = line[idx]
        out[i] = cur
        nxt = line[(idx + 1) % period]
        line[idx] = damping * 0.5 * (cur + nxt)
        prev = cur
        idx = (idx + 1) % period
    del prev
    attack = int(0.002 * RATE)
    for i in range(min(attack, n)):
        out[i] *= i / attack
    return out


def layer_pluck(p, n, rng):
    return pluck(p["freq"], n, rng, p["brightness"], p["damping"])


def note_freq(name):
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not match:
        raise DescriptionError("bad note %r" % name)
    letter, accidental, octave = match.groups()
    semitone = NOTE_NAMES[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    midi = 12 * (int(octave) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def instrument(name, freq, dur, rng):
    """One note of an instrument, with its natural tail (longer than dur for plucks and bells)."""
    if name == "pluck":
        n = int((dur + 1.2) * RATE)
        sound = pluck(freq, n, rng, 0.3, 0.9975)
        release = envelope_ar(n, 0.0, 0.3)
        return [s * r for s, r in zip(sound, release)]
    if name == "bell":
        n = int((dur + 1.5) * RATE)
        return layer_tone({"freq": freq, "freq_end": 0.0, "partials": "1:1 2.0:0.3 3.01:0.12 4.2:0.05",
                           "attack": 0.004, "decay": 0.6, "vibrato_rate": 0.0, "vibrato_depth": 0.0,
                           "partial_decay": 0.8}, n, rng)
    if name == "pad":
        n = int((dur + 0.8) * RATE)
        out = [0.0] * n
        env = envelope_ar(n, 0.6, 1.2)
        for detune in (0.997, 1.0, 1.003):
            phase = rng.uniform(0, 2 * math.pi)
            step = 2 * math.pi * freq * detune / RATE
            for i in range(n):
                phase += step
                out[i] += (math.sin(phase) + 0.25 * math.sin(2 * phase)) * env[i] / 3
        return out
    if name == "flute":
        n = int((dur + 0.15) * RATE)
        env = envelope_ar(n, 0.06, 0.2)
        out = [0.0] * n
        phase = 0.0
        breath = Biquad("bandpass", freq * 2, 2.0)
        for i in range(n):
            t = i / RATE
            f = freq * (1.0 + 0.004 * math.sin(2 * math.pi * 5.0 * t) * min(1.0, t / 0.3))
            phase += 2 * math.pi * f / RATE
            out[i] = (math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.06 * math.sin(3 * phase)
                      + 0.15 * breath.run(rng.uniform(-1, 1))) * env[i]
        return out
    raise DescriptionError("unknown instrument %r" % name)


def layer_melody(p, n, rng):
    out = [0.0] * n
    beat = 60.0 / p["tempo"]
    t = 0.0
    shift = 2 ** p["octave"]
    for item in p["notes"].split():
        if "/" not in item:
            raise DescriptionError("note %r needs a length, like D4/1" % item)
        names, beats = item.split("/")
        dur = float(beats) * beat
        if names != "-":
            for k, name in enumerate(names.split("+")):
                onset = t + k * p["spread"]
                note = instrument(p["instrument"], note_freq(name) * shift, dur, rng)
                start = int(onset * RATE)
                for j, s in enumerate(note):
                    if start + j >= n:
                        break
                    out[start + j] += s
        t += dur
    return out


def layer_drum(p, n, rng):
    out = [0.0] * n
    step = p["step"] * 60.0 / p["tempo"]
    for k, symbol in enumerate(p["pattern"].replace(" ", "")):
        if symbol == ".":
            continue
        start = int(k * step * RATE)
        if symbol == "D":
            hit = layer_tone({"freq": 95.0, "freq_end": 70.0, "partials": "1:1 1.6:0.3", "attack": 0.002,
                              "decay": 0.16, "vibrato_rate": 0.0, "vibrato_depth": 0.0,
                              "partial_decay": 1.0}, int(0.5 * RATE), rng)
        elif symbol == "t":
            hit = layer_noise({"filter": "bandpass", "cutoff": 2400.0, "cutoff_end": 1800.0, "q": 1.2,
                               "attack": 0.001, "release": 0.02, "decay": 0.035, "flicker": 0.0,
                               "flicker_rate": 8.0}, int(0.15 * RATE), rng)
            hit = [3.0 * s for s in hit]
        elif symbol == "s":
            # A soft footstep: a dull scuff with a little body, nothing that clicks.
            hit = layer_noise({"filter": "lowpass", "cutoff": 700.0, "cutoff_end": 400.0, "q": 0.7,
                               "attack": 0.004, "release": 0.03, "decay": 0.04, "flicker": 0.0,
                               "flicker_rate": 8.0}, int(0.15 * RATE), rng)
            body = layer_tone({"freq": 110.0, "freq_end": 80.0, "partials": "1:1", "attack": 0.004,
                               "decay": 0.03, "vibrato_rate": 0.0, "vibrato_depth": 0.0,
                               "partial_decay": 0.0}, int(0.15 * RATE), rng)
            hit = [3.0 * a + 0.5 * b for a, b in zip(hit, body)]
        else:
            raise DescriptionError("unknown drum stroke %r" % symbol)
        for j, s in enumerate(hit):
            if start + j < n:
                out[start + j] += s
    return out


def layer_chirps(p, n, rng):
    out = [0.0] * n
    low, high = draw_range(p["freq"], rng)
    count_low, count_high = draw_range(p["count"], rng)
    calls = max(1, int(round(p["rate"] * n / RATE)))
    for _ in range(calls):
        start = rng.randrange(0, max(1, n - RATE // 2))
        base = rng.uniform(low, high)
        for c in range(int(rng.uniform(count_low, count_high + 1))):
            m = int(rng.uniform(0.04, 0.08) * RATE)
            offset = start + c * int(0.11 * RATE)
            phase = 0.0
            for j in range(m):
                i = offset + j
                if i >= n:
                    break
                x = j / m
                f = base * (1.0 + 0.35 * math.sin(math.pi * x))
                phase += 2 * math.pi * f / RATE
                out[i] += math.sin(phase) * math.sin(math.pi * x) ** 2
    return out


BUILDERS = {"tone": layer_tone, "noise": layer_noise, "bubbles": layer_bubbles, "voice": layer_voice,
            "pluck": layer_pluck, "melody": layer_melody, "drum": layer_drum, "chirps": layer_chirps}


def render(sound, variant):
    options = sound["options"]
    rng = random.Random("%s#%d" % (sound["id"], variant))
    loop = float(options.get("loop", 0))
    length = loop or draw(options.get("length", "1.0"), rng)
    total = int(length * RATE)
    # Loops render a tail past their end, which then wraps round to the start.
    tail = int(3.0 * RATE) if loop else 0
    mix = [0.0] * (total + tail)
    for kind, raw, where in sound["layers"]:
        p = resolve(kind, raw, rng)
        start = int(p["at"] * RATE)
        if kind in BED_KINDS and loop:
            n = total + int(LOOP_BED_CROSSFADE_S * RATE)
        else:
            n = int(p["length"] * RATE)
        try:
            layer = BUILDERS[kind](p, n, rng)
        except (DescriptionError, ValueError) as error:
            raise DescriptionError("%s: %s" % (where, error))
        if kind in BED_KINDS and loop:
            # Equal-power cross-fade of the bed's overhang into its first seconds.
            x = n - total
            for i in range(x):
                w = i / x
                layer[i] = layer[i] * math.sin(0.5 * math.pi * w) + layer[total + i] * math.cos(0.5 * math.pi * w)
            layer = layer[:total]
            start = 0
        gain = p["gain"]
        for j, s in enumerate(layer):
            i = start + j
            if i < len(mix):
                mix[i] += gain * s
    if loop:
        for i in range(tail):
            mix[i] += mix[total + i]
        mix = mix[:total]
    else:
        fade_in, fade_out = int(FADE_IN_S * RATE), int(FADE_OUT_S * RATE)
        for i in range(min(fade_in, total)):
            mix[i] *= i / fade_in
        for i in range(min(fade_out, total)):
            mix[total - 1 - i] *= i / fade_out
    return normalise(mix, float(options.get("level", 0)))


def gated_rms(samples):
    """RMS over the 50 ms windows that are within 30 dB of the loudest one, so silence does not count."""
    size = int(0.05 * RATE)
    windows = []
    for i in range(0, max(1, len(samples) - size + 1), size // 2):
        chunk = samples[i:i + size]
        windows.append(sum(s * s for s in chunk) / max(1, len(chunk)))
    loudest = max(windows) if windows else 0.0
    if loudest <= 0:
        return 0.0
    kept = [w for w in windows if w >= loudest * 1e-3]
    return math.sqrt(sum(kept) / len(kept))


def normalise(samples, level_db):
    rms = gated_rms(samples)
    peak = max(abs(s) for s in samples) if samples else 0.0
    if rms <= 0 or peak <= 0:
        raise DescriptionError("a sound rendered silent")
    gain = 10 ** ((TARGET_RMS_DB + level_db) / 20) / rms
    gain = min(gain, 10 ** (PEAK_LIMIT_DB / 20) / peak)
    return [s * gain for s in samples]


def write_ogg(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    wav = path + ".tmp.wav"
    with wave.open(wav, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    tmp = path + ".tmp"
    try:
        subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", OGG_SERIAL, "-o", tmp, wav], check=True)
    except FileNotFoundError:
        raise DescriptionError("oggenc is missing (apt-get install vorbis-tools)")
    finally:
        os.remove(wav)
    os.replace(tmp, path)


def clip_ids(sound):
    if "loop" in sound["options"]:
        return [(sound["id"], 0)]
    count = int(sound["options"].get("variants", 1))
    return [("%s_%d" % (sound["id"], k), k) for k in range(1, count + 1)]


def snake_case(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def sound_types():
    with open(SOUND_TYPE_HEADER, encoding="utf-8") as handle:
        return re.findall(r"X\((\w+), \d+\)", handle.read())


def check_coverage(sounds):
    """Every sound type but NoAudio needs at least one clip; every sfx clip must name a sound type."""
    described = {s["id"] for s in sounds if s["id"].startswith("sfx/")}
    expected = {"sfx/" + snake_case(name) for name in sound_types() if name != "NoAudio"}
    problems = ["no sound for %s" % i for i in sorted(expected - described)]
    problems += ["%s names no sound type" % i for i in sorted(described - expected)]
    if problems:
        raise DescriptionError("; ".join(problems))


def main(argv):
    sounds = parse_description(DESCRIPTION)
    check_coverage(sounds)
    prefix = argv[1] if len(argv) > 1 else ""
    written = 0
    for sound in sounds:
        if not sound["id"].startswith(prefix):
            continue
        for clip_id, variant in clip_ids(sound):
            samples = render(sound, variant)
            write_ogg(os.path.join(OUT_DIR, clip_id + ".ogg"), samples)
            written += 1
            print("%-40s %6.2f s" % (clip_id, len(samples) / RATE))
    if not prefix:
        remove_stale({clip_id for sound in sounds for clip_id, _ in clip_ids(sound)})
    print("%d clips written to %s" % (written, OUT_DIR))


def remove_stale(kept):
    """A full build removes clips that the description no longer makes (a family with fewer variants), and
    the WAV files of clips now written as Ogg."""
    for folder, _, files in os.walk(OUT_DIR):
        for name in files:
            clip_id, extension = os.path.splitext(os.path.relpath(os.path.join(folder, name), OUT_DIR))
            if extension == ".ogg" and clip_id in kept:
                continue
            if extension in (".ogg", ".wav"):
                os.remove(os.path.join(folder, name))
                print("removed %s%s" % (clip_id, extension))


if __name__ == "__main__":
    try:
        main(sys.argv)
    except DescriptionError as error:
        sys.exit("build_sounds: %s" % error)
