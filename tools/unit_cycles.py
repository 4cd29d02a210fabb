#!/usr/bin/env python3
"""Prints the include cycles between units of a source folder.

A unit is a header and the .cpp of the same name. When a file of unit A
includes a header of unit B, A depends on B. Every group of units that reach
each other is printed with the includes that tie it; the exit status is 1
when there is one not allowed by --allow (the units of a group that may tie,
comma-separated). Includes are resolved from the repository root (the
project's style) and from the including file's folder.

    python3 tools/unit_cycles.py SetupCtrls designer
    python3 tools/unit_cycles.py platform --allow platform/controls/TControl,...
"""
import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def unit_of(path: Path, root: Path) -> str:
    return path.relative_to(root).with_suffix("").as_posix()


def read_edges(folder: Path, root: Path):
    """unit -> {included unit: [(file, include text), ...]}"""
    files = [p for p in folder.rglob("*") if p.is_file() and p.suffix in SOURCES]
    units = {unit_of(p, root) for p in files}
    edges = {u: {} for u in units}
    for path in sorted(files):
        source = unit_of(path, root)
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            for base in (root, path.parent):
                target = (base / name).resolve()
                if target.is_file():
                    break
            else:
                continue  # outside the tree (a system or generated header)
            try:
                dest = unit_of(target, root)
            except ValueError:
                continue
            if dest in units and dest != source:
                edges[source].setdefault(dest, []).append((path.relative_to(root).as_posix(), name))
    return edges


def strongly_connected(edges):
    """Tarjan's algorithm, iterative; yields the components of more than one unit."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def report(folder: Path, root: Path, allowed) -> int:
    """Prints the folder's cycles; returns how many are not allowed."""
    edges = read_edges(folder, root)
    cycles = strongly_connected(edges)
    edge_count = sum(len(d) for d in edges.values())
    print(f"{len(edges)} units, {edge_count} unit includes in {folder.relative_to(root).as_posix()}")
    faults = 0
    for component in cycles:
        permitted = frozenset(component) in allowed
        faults += not permitted
        print(("allowed cycle: " if permitted else "cycle: ") + " <-> ".join(component))
        members = set(component)
        for unit in component:
            for dest, sites in sorted(edges[unit].items()):
                if dest in members:
                    for file, name in sites:
                        print(f"  {unit} -> {dest}   ({file} includes {name})")
    if not faults:
        print("no cycles" if not cycles else "no other cycles")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="+", help="the folders to check, e.g. SetupCtrls")
    parser.add_argument("--root", default=".", help="the repository root (default: the current folder)")
    parser.add_argument("--allow", action="append", default=[], help="units that may form a cycle: a,b,c")
    args = parser.parse_args()
    root = Path(args.root).resolve()
    allowed = {frozenset(group.split(",")) for group in args.allow}
    faults = 0
    for name in args.folders:
        folder = (root / name).resolve()
        if not folder.is_dir():
            print(f"no such folder: {name}", file=sys.stderr)
            return 2
        faults += report(folder, root, allowed)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
