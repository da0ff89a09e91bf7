#!/usr/bin/env python3
"""Prints one table of Google Benchmark JSON results against bench/targets.txt.

  bench_table.py TARGETS RESULT.json...
"""
import json
import sys

SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load_targets(path):
    targets = []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, op, value, unit = line.rstrip("\n").split("\t")
            targets.append((name, op, float(value), unit))
    return targets


def main():
    targets = load_targets(sys.argv[1])
    rows = {}
    for result in sys.argv[2:]:
        try:
            with open(result) as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print(f"{result}: no results ({e})", file=sys.stderr)
            continue
        for b in data.get("benchmarks", []):
            median = b.get("aggregate_name") == "median"
            name = b.get("run_name", b["name"])
            if b.get("run_type") == "aggregate" and not median:
                continue
            if name in rows and not median:
                continue  # a median of the repetitions wins over a single run
            rows[name] = b
    print(f"| figure | median | target | within |")
    print(f"| --- | --- | --- | --- |")
    misses = 0
    for name in sorted(rows):
        b = rows[name]
        target = next((t for t in targets if name == t[0] or name.startswith(t[0] + "/")), None)
        unit = target[3] if target else b.get("time_unit", "ns")
        if unit in SCALE:
            value = b["real_time"] * SCALE[b.get("time_unit", "ns")] / SCALE[unit]
        else:
            value = b.get(unit)
        shown = f"{value:.4g} {unit}" if value is not None else "-"
        if not target or value is None:
            print(f"| {name} | {shown} | - | - |")
            continue
        ok = value <= target[2] if target[1] == "<=" else value >= target[2]
        misses += 0 if ok else 1
        print(f"| {name} | {shown} | {target[1]} {target[2]:g} {unit} | {'yes' if ok else 'NO'} |")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
