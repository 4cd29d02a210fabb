#!/usr/bin/env python3
"""Checks that the folders of a source folder include each other in levels.

The levels are given lowest first; folders of one level are joined by
commas, and "." stands for the files directly in the checked folder. A file
may include headers of its own folder and of folders on lower levels only.
Every folder holding sources must have a level. Each include against the
order is printed; the exit status is 1 when there is one.

    python3 tools/folder_order.py SetupCtrls setuptypes settingcontrols boardview,setupsupport settingssheet .
    python3 tools/folder_order.py . platform driver SetupCtrls app designer
    python3 tools/folder_order.py designer document windows .
"""
import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def folder_of(relative: Path) -> str:
    """The first folder of a path inside the checked folder, "." for a file directly in it."""
    return relative.parts[0] if len(relative.parts) > 1 else "."


def included_folder(name: str, path: Path, folder: Path, root: Path):
    """The folder of the checked folder an include names, or None when it is outside."""
    for base in (root, path.parent):
        target = (base / name).resolve()
        if target.is_file():
            try:
                return folder_of(target.relative_to(folder))
            except ValueError:
                return None
    return None  # a system or generated header


def source_files(folder: Path, levels):
    """The sources of the folders on the levels (every source, for "." on a level)."""
    if "." in levels:
        return [p for p in folder.rglob("*") if p.is_file() and p.suffix in SOURCES]
    return [p for name in levels for p in (folder / name).rglob("*") if p.is_file() and p.suffix in SOURCES]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the folder whose folders are checked, e.g. platform")
    parser.add_argument("levels", nargs="+", help="the levels, lowest first: name or name,name")
    parser.add_argument("--root", default=".", help="the repository root (default: the current folder)")
    args = parser.parse_args()
    root = Path(args.root).resolve()
    folder = (root / args.folder).resolve()
    if not folder.is_dir():
        print(f"no such folder: {args.folder}", file=sys.stderr)
        return 2
    level = {name: rank for rank, group in enumerate(args.levels) for name in group.split(",")}
    faults = 0
    files = sorted(source_files(folder, level))
    for path in files:
        source = folder_of(path.relative_to(folder))
        shown = path.relative_to(root).as_posix()
        if source not in level:
            print(f"{shown}: its folder {source}/ has no level")
            faults += 1
            continue
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            dest = included_folder(name, path, folder, root)
            if dest is None or dest == source:
                continue
            if dest not in level:
                print(f"{shown} includes {name}: its folder {dest}/ has no level")
                faults += 1
            elif level[dest] >= level[source]:
                print(f"{shown} includes {name}: {source}/ may not include {dest}/")
                faults += 1
    print(f"{len(files)} files in {folder.relative_to(root).as_posix() or '.'}: levels " + " < ".join(args.levels))
    print(f"{faults} includes against the levels" if faults else "every include follows the levels")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
