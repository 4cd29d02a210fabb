#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format. Files with hand-laid
# tables (byte grids, aligned value tables, pixel pictures in tests) are
# listed below until their tables are fenced with "clang-format off/on";
# the list only shrinks. Exit 77 (skipped) without clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not installed"; exit 77; }
HAND_LAID=(
  SetupCtrls/settingcontrols/SettingLayout.h
  platform/Vcl.h
  platform/controls/RtfReader.cpp
  platform/controls/TControl.h
  platform/core/Exceptions.h
  platform/core/Graphics.cpp
  platform/graphics/TCanvas.cpp
  platform/pagedata/Published.h
  platform/testing/TestInput.cpp
  tests/controls/DipSwitchTest.cpp
  tests/controls/JumperTest.cpp
  tests/controls/RadioPanelTest.cpp
  tests/page/PageRangeTest.cpp
  tests/page/PageReaderTest.cpp
  tests/platform/CanvasTest.cpp
  tests/pure/SettingLayoutTest.cpp
  tests/realdisplay/BoardPageOnXTest.cpp
  tools/CardPhoto.cpp
)
mapfile -t FILES < <(git ls-files '*.cpp' '*.h' | grep -v -x -F "${HAND_LAID[@]/#/-e}")
clang-format --dry-run --Werror "${FILES[@]}"
echo "${#FILES[@]} files follow .clang-format"
