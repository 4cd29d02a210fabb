#!/usr/bin/env python3
"""Checks that the documentation still matches the tree it describes.

Every relative link in a tracked Markdown file must name a file or folder
that exists, and a link to a heading (file.md#heading) a heading that the
file has. The package list in README.md (the indented block after the line
naming `PACKAGES`) must be build.sh's PACKAGES, in the same order.
Each fault is printed; the exit status is 1 when there is one.

    python3 tools/check_docs.py [--root DIR]
"""
import argparse
import re
import subprocess
import sys
from pathlib import Path

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")


def slug(heading: str) -> str:
    """The anchor a Markdown renderer gives a heading (GitHub's rule)."""
    text = re.sub(r"[`*_]", "", heading).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def prose_lines(text: str):
    """The lines outside fenced code blocks, with their numbers and without inline code."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            fenced = not fenced
        elif not fenced:
            yield number, re.sub(r"`[^`]*`", "", line)


def anchors(path: Path):
    lines = path.read_text(encoding="utf-8").splitlines()
    fenced = False
    found = set()
    for line in lines:
        if FENCE.match(line):
            fenced = not fenced
        elif not fenced and (m := HEADING.match(line)):
            found.add(slug(m.group(1)))
    return found


def check_links(root: Path, path: Path):
    faults = []
    shown = path.relative_to(root).as_posix()
    for number, line in prose_lines(path.read_text(encoding="utf-8")):
        for target in LINK.findall(line):
            if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                continue  # an address, not a file of the tree
            file_part, _, anchor = target.partition("#")
            dest = (path.parent / file_part).resolve() if file_part else path
            if not dest.exists():
                faults.append(f"{shown}:{number}: {target}: no such file")
            elif anchor and dest.suffix == ".md" and anchor not in anchors(dest):
                faults.append(f"{shown}:{number}: {target}: no heading #{anchor} in {dest.relative_to(root)}")
    return faults


def build_packages(root: Path):
    text = (root / "build.sh").read_text(encoding="utf-8")
    return [word for group in re.findall(r"^PACKAGES\+?=\(([^)]*)\)", text, re.MULTILINE) for word in group.split()]


def readme_packages(root: Path):
    lines = (root / "README.md").read_text(encoding="utf-8").splitlines()
    start = next((i for i, line in enumerate(lines) if "`PACKAGES`" in line), None)
    if start is None:
        return None
    words, i = [], start + 1
    while i < len(lines) and not lines[i].strip():
        i += 1
    while i < len(lines) and lines[i].startswith("    "):
        words += lines[i].split("#")[0].split()
        i += 1
    return words


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the repository root (default: the current folder)")
    root = Path(parser.parse_args().root).resolve()
    tracked = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "*.md"], cwd=root, capture_output=True, text=True, check=True)
    files = [root / name for name in tracked.stdout.split()]
    faults = [fault for path in files for fault in check_links(root, path)]
    listed, wanted = readme_packages(root), build_packages(root)
    if listed is None:
        faults.append("README.md: no package list (a line naming `PACKAGES`, then the list indented)")
    elif listed != wanted:
        faults.append(f"README.md: the package list differs from build.sh's PACKAGES\n"
                      f"  only in README.md: {[p for p in listed if p not in wanted]}\n"
                      f"  only in build.sh:  {[p for p in wanted if p not in listed]}\n"
                      f"  (or the order differs)")
    for fault in faults:
        print(fault)
    print(f"{len(files)} Markdown files, {len(wanted)} packages: "
          + (f"{len(faults)} faults" if faults else "every link resolves, the package lists agree"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
