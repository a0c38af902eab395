#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows program's start-up and peak memory under Wine, each beside its floor: the same
probe showing a window with one line of text in the program's fonts, built the same way (the
same Qt, the same flags). Run on a desktop, in the Wine prefix of the tests:
    wine-startup.py STARTUP_PROBE.exe [ROUNDS]
Prints its figures as the other benchmarks do (Report.h)."""

import subprocess
import sys

LEVEL = 0.98  # a figure up to two per cent under its floor is level with it


def report(figure, value, floor, unit, target):
    ratio = value / floor
    beaten = "FLOOR BEATEN " if ratio < LEVEL else ""
    verdict = "holds" if ratio <= target else "MISSED"
    print(f"{figure:<44} {value:12.3f} {unit:<6} floor {floor:12.3f} {unit:<6} "
          f"ratio {ratio:7.3f}  target <= {target:<5.2f} {beaten}{verdict}", flush=True)


def run(probe, mode):
    """Milliseconds from main to the first painted frame, and the peak working set in MiB."""
    done = subprocess.run(["wine", probe, mode], capture_output=True, text=True, timeout=120)
    fields = done.stdout.split()
    if done.returncode != 0 or len(fields) != 2:
        sys.exit(f"wine-startup: {mode} ended with status {done.returncode}, printing "
                 f"{done.stdout!r}; its errors:\n{done.stderr}")
    return int(fields[0]) / 1e6, int(fields[1]) / 1024


def main():
    probe = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    run(probe, "text")  # Wine's first start of a program loads what the rest find ready
    best = {}
    for _ in range(rounds):
        for mode in ("text", "program"):  # in turns, the program last
            start, memory = run(probe, mode)
            old = best.get(mode, (float("inf"), float("inf")))
            best[mode] = (min(old[0], start), min(old[1], memory))
    report("Start-up to the first frame (Windows, Wine)", best["program"][0], best["text"][0],
           "ms", 1.3)
    report("Peak working set (Windows, Wine)", best["program"][1], best["text"][1], "MiB", 1.2)


main()
