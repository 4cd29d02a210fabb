#!/usr/bin/env python3
"""Resident memory of two processes mapping by mapping, from the files
BENCH_SMAPS wrote: smaps_compare.py OURS FLOOR [rows]. Mappings are grouped
by the file they map (anonymous ones by their kind: heap, stack, other
anonymous memory); rows with the largest difference first."""
import collections
import re
import sys


def resident_by_mapping(path):
    sizes = collections.Counter()
    name = None
    with open(path) as smaps:
        for line in smaps:
            head = re.match(r"^[0-9a-f]+-[0-9a-f]+ (\S+) \S+ \S+ \S+\s*(.*)$", line)
            if head:
                perms, file = head.groups()
                name = (file or "[anonymous]") + " " + perms
                continue
            if line.startswith("Rss:"):
                sizes[name] += int(line.split()[1])
    return sizes


def main():
    ours, floor = resident_by_mapping(sys.argv[1]), resident_by_mapping(sys.argv[2])
    rows = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    names = set(ours) | set(floor)
    diff = sorted(names, key=lambda n: -abs(ours[n] - floor[n]))
    print(f"{'ours kB':>9} {'floor kB':>9} {'diff':>7}  mapping")
    for n in diff[:rows]:
        if ours[n] != floor[n]:
            print(f"{ours[n]:9d} {floor[n]:9d} {ours[n] - floor[n]:+7d}  {n}")
    print(f"{sum(ours.values()):9d} {sum(floor.values()):9d} {sum(ours.values()) - sum(floor.values()):+7d}  total")


main()
