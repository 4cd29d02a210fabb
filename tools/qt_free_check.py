#!/usr/bin/env python3
"""Checks that the sources of a folder compile without Qt's headers in reach.

Each source's own compile command (from the build's compile_commands.json) is
run, preprocessing only, on a probe that asks for a header of each Qt module
the build uses, by its short name and by its module path. Every source whose
command finds one is printed with the headers found and the include
directories that look like Qt's. The exit status is 1 when one finds a Qt
header, when a command cannot run the probe, or when the folder has no
compile command.

    python3 tools/qt_free_check.py build designer/document
"""
import argparse
import json
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

QT_HEADERS = ["QtGlobal", "QtCore/qglobal.h", "QGuiApplication", "QWidget", "QtWidgets/QWidget", "QPrinter", "QTest"]
# The standard library must be in reach: a command that cannot find it proves nothing.
PROBE = "#if !__has_include(<string>)\n#error the standard library is out of reach\n#endif\n" + "".join(
    f"#if __has_include(<{h}>)\nQT_HEADER_FOUND <{h}>\n#endif\n" for h in QT_HEADERS)
# Options that write beside the object file (dependency files); the probe writes nothing.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD"}


def probe_command(entry, probe: Path):
    """The entry's compile command with the probe as its source, preprocessing only."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    source = str(Path(entry["directory"], entry["file"]).resolve())
    command, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in DROPPED_WITH_VALUE:
            skip = True
        elif word in DROPPED:
            pass
        elif str(Path(entry["directory"], word).resolve()) == source:
            command.append(str(probe))
        else:
            command.append(word)
    return command + ["-E", "-P"]


def qt_looking_directories(command):
    """The include directories of a command whose path names Qt."""
    found, take = [], False
    for word in command:
        if take:
            found.append(word)
            take = False
        elif word in ("-I", "-isystem", "-iquote", "-idirafter"):
            take = True
        elif word.startswith(("-I", "-isystem")):
            found.append(word[2:] if word.startswith("-I") else word[len("-isystem"):])
    return [d for d in found if re.search(r"qt", d, re.IGNORECASE)]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder holding compile_commands.json")
    parser.add_argument("folder", help="the source folder whose files must not reach Qt, e.g. designer/document")
    parser.add_argument("--root", default=".", help="the repository root (default: the current folder)")
    args = parser.parse_args()
    root = Path(args.root).resolve()
    folder = (root / args.folder).resolve()
    entries = json.loads((Path(args.build) / "compile_commands.json").read_text(encoding="utf-8"))
    mine = [e for e in entries if folder in Path(e["directory"], e["file"]).resolve().parents]
    if not mine:
        print(f"no compile command for a source in {args.folder}")
        return 1
    faults = 0
    with tempfile.TemporaryDirectory() as scratch:
        probe = Path(scratch, "QtProbe.cpp")
        probe.write_text(PROBE, encoding="utf-8")
        for entry in sorted(mine, key=lambda e: e["file"]):
            shown = Path(entry["directory"], entry["file"]).resolve().relative_to(root).as_posix()
            command = probe_command(entry, probe)
            run = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True, timeout=60)
            found = re.findall(r"QT_HEADER_FOUND (<[^>]+>)", run.stdout)
            if run.returncode != 0:
                print(f"{shown}: the probe did not run:\n{run.stderr.strip()}")
                faults += 1
            elif found:
                print(f"{shown}: its compile finds " + " ".join(found) + "; Qt-looking include directories: "
                      + (" ".join(qt_looking_directories(command)) or "none"))
                faults += 1
    print(f"{len(mine)} sources in {args.folder}: "
          + (f"{faults} reach Qt or could not be probed" if faults else "none reaches Qt's headers"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
