#!/usr/bin/env python3
"""Checks a data folder after the game was killed: the store passes SQLite's integrity check,
nothing was moved aside as damaged, and every value the game said it saved ("Saved: <key> =
<JSON>" lines of a --verbose log) is in the store.

  check_saved.py STORE EXPECTED LOG [--killed]

EXPECTED is a JSON file of key -> last value said saved, carried from round to round (created
when missing, updated). With --killed the log ends at the kill: a change that was committed but
not yet said is taken as new when its value was not said in that log (the kill fell between the
commit and its line); a value the log said earlier coming back is a loss.
Prints one line; exit 0 when healthy and nothing said saved was lost, 1 otherwise.
"""
import json
import os
import re
import sqlite3
import sys

LINE = re.compile(r"^\[\d+ [0-9.]+\] info: Saved: (.*)$")


def said_lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    lines = text.split("\n")
    if not text.endswith("\n"):
        lines = lines[:-1]  # cut by the kill mid-line
    for line in lines:
        m = LINE.match(line)
        if m:
            yield m.group(1)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    killed = "--killed" in sys.argv
    store, expected_path, log = args
    expected = {}
    if os.path.exists(expected_path):
        with open(expected_path) as f:
            expected = json.load(f)
    said_this_time = {}
    for entry in said_lines(log):
        if entry == "every key deleted":
            expected = {}
            continue
        key, sep, value = entry.partition(" = ")
        if not sep:
            continue
        v = json.loads(value)
        expected[key] = v
        said_this_time.setdefault(key, []).append(v)

    folder = os.path.dirname(store)
    aside = [n for n in os.listdir(folder) if ".corrupt-" in n]
    if aside:
        print(f"store moved aside as damaged: {aside}")
        return 1
    db = sqlite3.connect(store)
    health = db.execute("PRAGMA integrity_check").fetchone()[0]
    if health != "ok":
        print(f"integrity check: {health}")
        return 1
    stored = dict(db.execute("SELECT key, value FROM prefs").fetchall())
    db.close()
    lost, in_flight = [], []
    for key, value in expected.items():
        if key in stored and stored[key] == value:
            continue
        if killed and key in stored and stored[key] not in said_this_time.get(key, []):
            in_flight.append(key)
            expected[key] = stored[key]
            continue
        lost.append(f"{key}: said {json.dumps(value)}, stored {json.dumps(stored.get(key, '<missing>'))}")
    with open(expected_path, "w") as f:
        json.dump(expected, f)
    if lost:
        print(f"LOST {len(lost)} of {len(expected)} saved values: " + "; ".join(lost))
        return 1
    print(f"healthy; {len(expected)} saved values all kept ({sum(len(v) for v in said_this_time.values())} said this time"
          + (f", {len(in_flight)} committed at the kill: {', '.join(in_flight)}" if in_flight else "") + ")")
    return 0


if __name__ == "__main__":
    sys.exit(main())
