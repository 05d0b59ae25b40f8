#!/usr/bin/env python3
"""Kills `bistro sim` outright (SIGKILL) many times in the middle of play on one save, and
checks after every kill that nothing was lost: the store opens (through `bistro prefs dump
--json`, the game's own reader) and is sound (SQLite's integrity check), the run's session
count is on disk, no pad that was unlocked is locked again, no amount paid into a pad goes
down before it unlocks, and every saved purse still reads with no negative count. The next
launch takes over the lock the killed game left.

  scripts/sigkill-run.py [--kills 200] [--exe build/release/app/bistro] [--seed 1]

Exits 0 when every kill held, 1 at the first that did not (with what went wrong).
CrashSafetyTest is the lighter version that runs among the tests.
"""
import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def durable_rows(db):
    """The rows a reader sees now (one read transaction), or None while there is no table."""
    if not os.path.exists(db):
        return None
    try:
        conn = sqlite3.connect(f"file:{db}?mode=ro", uri=True, timeout=0.2)
        try:
            return {k: (t, v) for k, t, v in conn.execute("SELECT key, type, value FROM prefs")}
        finally:
            conn.close()
    except sqlite3.Error:
        return None


def integrity(db):
    conn = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    try:
        return conn.execute("PRAGMA integrity_check").fetchone()[0]
    finally:
        conn.close()


def purse_problem(text):
    try:
        doc = json.loads(text)
    except ValueError as e:
        return f"not JSON: {e}"
    if not isinstance(doc, dict) or not isinstance(doc.get("list"), list):
        return "no list"
    for entry in doc["list"]:
        if not isinstance(entry.get("count"), int) or entry["count"] < 0:
            return f"bad entry {entry}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--exe", default="build/release/app/bistro")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-wait", type=float, default=90.0, help="seconds for an autosave")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    save = tempfile.mkdtemp(prefix="bistro-sigkill-")
    db = os.path.join(save, "prefs.db")
    log = open(os.path.join(save, "runs.log"), "wb")

    unlocked = set()  # pads seen unlocked on disk
    paid = {}  # pad -> highest amount seen paid into it
    sessions = 0
    kills_in_save = 0
    started = time.monotonic()
    for kill in range(1, args.kills + 1):
        sessions += 1
        game = subprocess.Popen(
            [args.exe, "sim", "--world", "1", "--autoplay", "--speed", "max", "--seconds",
             "100000", "--seed", str(kill), "--save", save],
            stdout=log, stderr=log)
        deadline = time.monotonic() + args.max_wait
        while True:
            rows = durable_rows(db)
            if rows and rows.get("sessionCount", (None, None))[1] == sessions:
                break
            if game.poll() is not None:
                print(f"kill {kill}: the game ended on its own (exit {game.returncode})")
                return 1
            if time.monotonic() > deadline:
                print(f"kill {kill}: no autosave of session {sessions} seen")
                game.kill()
                return 1
            time.sleep(0.01)
        # Into the middle of the following autosaves, at a different moment each time.
        time.sleep(rng.uniform(0.0, 1.5))
        before = durable_rows(db) or {}
        game.send_signal(signal.SIGKILL)
        game.wait()
        if game.returncode != -signal.SIGKILL:
            print(f"kill {kill}: the game had ended (exit {game.returncode}) before the kill")
            return 1
        kills_in_save += 1

        problems = []
        check = integrity(db)
        if check != "ok":
            problems.append(f"integrity check: {check}")
        dump = subprocess.run([args.exe, "prefs", "dump", "--json", "--save", save],
                              capture_output=True)
        if dump.returncode != 0:
            problems.append(f"prefs dump exit {dump.returncode}: {dump.stderr.decode()[:300]}")
        after = durable_rows(db) or {}
        if after.get("sessionCount", (None, None))[1] != sessions:
            problems.append(f"sessionCount {after.get('sessionCount')} after session {sessions}")
        for key, (_, value) in before.items():
            if key not in after and not key.startswith("unlockable_"):
                problems.append(f"{key} lost by the kill")
        for key, (_, value) in after.items():
            if key.startswith("unlockableUnlocked_") and str(value) == "1":
                unlocked.add(key[len("unlockableUnlocked_"):])
            if key.startswith("resources_"):
                problem = purse_problem(value)
                if problem:
                    problems.append(f"{key}: {problem}")
        for pad in unlocked:
            if str(after.get("unlockableUnlocked_" + pad, (None, None))[1]) != "1":
                problems.append(f"pad {pad} locked again")
        for key, (_, value) in after.items():
            if key.startswith("unlockable_"):
                pad = key[len("unlockable_"):]
                amount = int(value)
                if pad not in unlocked and amount < paid.get(pad, 0):
                    problems.append(f"{key} went back from {paid[pad]} to {amount}")
                paid[pad] = max(paid.get(pad, 0), amount)
        if problems:
            print(f"kill {kill} (save {save}):")
            for p in problems:
                print("  " + p)
            return 1
        if kill % 20 == 0:
            print(f"{kill} kills held; {len(unlocked)} pads unlocked; "
                  f"{time.monotonic() - started:.0f} s", flush=True)

    print(f"{kills_in_save} kills, every one held: store sound and readable, session counts on "
          f"disk, {len(unlocked)} pads unlocked and none locked again, no paid amount went back; "
          f"{time.monotonic() - started:.0f} s; save {save}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
