#!/usr/bin/env python3
"""Synthesises the game's small sound clips into this folder (mono, 16-bit, 22050 Hz).

Run it again after changing a recipe; the output is deterministic."""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
HERE = Path(__file__).resolve().parent


def tone(freq, seconds, volume=0.6, decay=0.0, sweep=0.0):
    """A sine with an exponential decay and a linear pitch sweep (Hz per second)."""
    out = []
    phase = 0.0
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        f = freq + sweep * t
        phase += 2 * math.pi * f / RATE
        env = math.exp(-decay * t) if decay else 1.0
        # A short fade at both ends avoids clicks.
        edge = min(1.0, i / 64, (n - 1 - i) / 64)
        out.append(volume * env * edge * math.sin(phase))
    return out


def write(name, samples):
    with wave.open(str(HERE / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def music_loop():
    # Two bars of a light arpeggio at 120 beats per minute; ends where it starts, so it loops.
    notes = [261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 293.66, 349.23,
             440.00, 587.33, 440.00, 349.23, 261.63, 329.63, 392.00, 329.63]
    out = []
    for f in notes:
        out += tone(f, 0.125, volume=0.35, decay=6.0)
    return out


write("click.wav", tone(2000, 0.03, decay=120.0))
write("pop.wav", tone(700, 0.08, decay=40.0, sweep=-4000))
write("coin.wav", tone(988, 0.08, decay=10.0) + tone(1319, 0.17, decay=14.0))
write("music_loop.wav", music_loop())
