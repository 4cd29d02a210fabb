#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format. Hand-laid tables (case
# rows, pixel pictures, byte grids, word lists) are fenced in their files with
# "// clang-format off" / "// clang-format on"; no file is exempt as a whole.
# Exit 77 (skipped) without clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not installed"; exit 77; }
mapfile -t FILES < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${FILES[@]}"
echo "${#FILES[@]} files follow .clang-format"
