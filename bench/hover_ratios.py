#!/usr/bin/env python3
"""Combines alternated runs of bench_hover and bench_hover_floor (Google
Benchmark JSON, one file per run) into our figure, the floor's and the ratio
per circle, for the first build and the re-show. Runs pair in the order given
(ours[i] was run next to floor[i]); the ratio is the median of the per-pair
ratios, the figures the medians of the runs.

    hover_ratios.py --ours a1.json a2.json ... --floor b1.json b2.json ...
"""
import argparse
import json
import statistics
import sys

KINDS = [("first build", "BM_HoverFirstBuild", "BM_FloorFirstBuild"),
         ("re-show", "BM_HoverReshow", "BM_FloorReshow")]
GOAL = 1.25


def figures(path):
    """{(benchmark family, index): (real time in us, label)} of one run."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    for b in data["benchmarks"]:
        family, index = b["name"].split("/")[:2]
        out[(family, int(index))] = (b["real_time"] * scale[b["time_unit"]], b.get("label", index))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ours", nargs="+", required=True)
    parser.add_argument("--floor", nargs="+", required=True)
    args = parser.parse_args()
    if len(args.ours) != len(args.floor):
        sys.exit("as many runs of ours as of the floor are needed")
    ours = [figures(p) for p in args.ours]
    floor = [figures(p) for p in args.floor]
    missed = 0
    print(f"Hover answer against the floor, {len(ours)} alternated runs each (real time, medians; "
          f"ratio = median of the per-run ratios, goal <= {GOAL})")
    for title, mine, theirs in KINDS:
        indices = sorted(i for (family, i) in ours[0] if family == mine)
        if not indices:
            continue  # left out by a benchmark filter
        print(f"  {title}:")
        for i in indices:
            a = [run[(mine, i)][0] for run in ours]
            b = [run[(theirs, i)][0] for run in floor]
            ratios = [x / y for x, y in zip(a, b)]
            ratio = statistics.median(ratios)
            met = ratio <= GOAL
            missed += not met
            print(f"    {ours[0][(mine, i)][1]:<14} ours {statistics.median(a):8.1f} us   floor "
                  f"{statistics.median(b):8.1f} us   ratio {ratio:5.2f} "
                  f"(runs {' '.join(f'{r:.2f}' for r in ratios)}) {'met' if met else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
