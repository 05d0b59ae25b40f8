#!/usr/bin/env python3
"""Time from exec of `bistro play` (or `bistro sim`) to its first drawn world frame.

Runs the command N times and prints the median of two figures per run: the time measured
here from just before the exec to the moment the game's "first world frame" line arrives on
stderr, and the time the game itself reports (from its static initialisers). A window run
needs a display: run this script under one X server for all runs, e.g.

  xvfb-run -s "-screen 0 540x960x24" scripts/measure-start.py --runs 10 --cache warm
  scripts/measure-start.py --headless --runs 10

--cache cold gives every run an empty save folder and an empty Mesa shader cache, so that
neither the game's stored GL programs nor the driver's compiled shaders help; --cache warm
primes one save folder and one Mesa cache with a first run and reuses them.
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

LINE = re.compile(r"first world frame after (\d+) ms")


def one_run(exe, headless, save, mesa_cache, timeout, data):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", MESA_SHADER_CACHE_DIR=mesa_cache)
    if headless:
        cmd = [exe, "sim", "--world", "1", "--seconds", "5", "--timing", "--save", save]
    else:
        cmd = [exe, "play", "--world", "1", "--timing", "--save", save]
    if data:
        cmd += ["--data", data]
    start = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)
    outside = inside = None
    try:
        for line in proc.stderr:
            m = LINE.search(line)
            if m:
                outside = (time.monotonic() - start) * 1000.0
                inside = float(m.group(1))
                break
            if time.monotonic() - start > timeout:
                break
    finally:
        if proc.poll() is None:
            # A window game quits cleanly on SIGTERM (SDL turns it into a quit event).
            proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if outside is None:
        sys.exit(f"no 'first world frame' line from {' '.join(cmd)}")
    return outside, inside


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--exe", default=os.path.join(here, "..", "build", "release", "app", "bistro"))
    p.add_argument("--runs", type=int, default=10)
    p.add_argument("--cache", choices=["cold", "warm"], default="warm")
    p.add_argument("--headless", action="store_true", help="time `bistro sim` instead")
    p.add_argument("--data", help="data folder to play (default: the game's own)")
    p.add_argument("--timeout", type=float, default=30.0, help="seconds per run")
    args = p.parse_args()

    scratch = tempfile.mkdtemp(prefix="bistro-start-")
    try:
        save = os.path.join(scratch, "save")
        mesa = os.path.join(scratch, "mesa")
        if args.cache == "warm":
            one_run(args.exe, args.headless, save, mesa, args.timeout, args.data)
        figures = []
        for i in range(args.runs):
            if args.cache == "cold":
                shutil.rmtree(save, ignore_errors=True)
                shutil.rmtree(mesa, ignore_errors=True)
            figures.append(one_run(args.exe, args.headless, save, mesa, args.timeout, args.data))
        outside = [f[0] for f in figures]
        inside = [f[1] for f in figures]
        what = "sim" if args.headless else "play"
        print(f"bistro {what}, {args.cache} cache, {args.runs} runs: first world frame after "
              f"{statistics.median(outside):.0f} ms from exec (median; "
              f"min {min(outside):.0f}, max {max(outside):.0f}), "
              f"{statistics.median(inside):.0f} ms as the game counts it")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
