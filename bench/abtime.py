#!/usr/bin/env python3
"""Times a command against a baseline, run in turn on the same machine at
the same moment, so that a busy or throttled machine slows both alike.

  abtime.py [--runs N] [--warmup W] [--prepare-a CMD] [--prepare-b CMD]
            --a CMD --b BASELINE

Each round runs A's preparation (untimed), A, B's preparation, then B; W
rounds are run first and not counted. Prints each command's median wall
time, the median of the per-round ratios A/B with their range, and each
command's peak memory (largest resident set of the process and the
children it waited for; without /usr/bin/time an upper bound that counts
the timer's own memory). Commands run through /bin/sh, output discarded;
a command that fails ends the timing with its exit status and error output.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


# GNU time measures the peak from a small process of its own: a child
# started straight from Python counts Python's memory too, since the kernel
# keeps the largest resident set of the process before its exec.
GNU_TIME = "/usr/bin/time"


def run(command, label):
    """Seconds and peak resident kilobytes of one run of `command`."""
    with tempfile.TemporaryFile() as errors, tempfile.NamedTemporaryFile("r") as peak_file:
        launcher = ["/bin/sh", "-c", command]
        if os.access(GNU_TIME, os.X_OK):
            launcher = [GNU_TIME, "-f", "%M", "-o", peak_file.name] + launcher
        start = time.perf_counter()
        process = subprocess.Popen(launcher, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=errors)
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - start
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            errors.seek(0)
            sys.stderr.write(errors.read().decode("utf-8", "replace")[-4000:])
            sys.exit("abtime.py: %s failed (exit %d): %s" % (label, process.returncode, command))
        measured = peak_file.read().split()
    peak = int(measured[-1]) if measured and measured[-1].isdigit() else usage.ru_maxrss
    return seconds, peak


def prepare(command, label):
    if command and subprocess.run(["/bin/sh", "-c", command]).returncode != 0:
        sys.exit("abtime.py: preparing %s failed: %s" % (label, command))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=7, help="counted rounds (default 7)")
    parser.add_argument("--warmup", type=int, default=1, help="uncounted first rounds (default 1)")
    parser.add_argument("--a", required=True, help="the command measured")
    parser.add_argument("--b", required=True, help="the baseline")
    parser.add_argument("--prepare-a", default="", help="run before each A, untimed")
    parser.add_argument("--prepare-b", default="", help="run before each B, untimed")
    options = parser.parse_args()
    if options.runs < 1 or options.warmup < 0:
        parser.error("--runs must be at least 1 and --warmup not negative")

    times = {"A": [], "B": []}
    peaks = {"A": 0, "B": 0}
    for round_number in range(options.warmup + options.runs):
        for label, command, preparation in (("A", options.a, options.prepare_a),
                                            ("B", options.b, options.prepare_b)):
            prepare(preparation, label)
            seconds, peak = run(command, label)
            if round_number >= options.warmup:
                times[label].append(seconds)
                peaks[label] = max(peaks[label], peak)

    ratios = [a / b for a, b in zip(times["A"], times["B"])]
    for label in ("A", "B"):
        print("%s: median %.3f s (%.3f-%.3f), peak memory %.1f MB"
              % (label, statistics.median(times[label]), min(times[label]), max(times[label]),
                 peaks[label] / 1024.0))
    print("A/B: median of %d pairwise ratios %.2fx (%.2f-%.2f)"
          % (len(ratios), statistics.median(ratios), min(ratios), max(ratios)))


if __name__ == "__main__":
    main()
