#!/usr/bin/env bash
# Makes docs/settings-sheet.png, the README's picture of a settings sheet,
# from the PDF that the sheet test keeps in the build tree (the board page
# with the 3.3-volt jumper on the left pair and the card in the 3rd stack
# position). At 100 dpi every pixel of a setting drawing is one pixel of the
# picture (the PDF enlarges them three times at 300 dpi).
#   tools/sheet-picture.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/tests/page_tests" \
  --gtest_filter='SettingsSheetTest.PdfIsOnePageWithThePhotographTheDrawingsAndTheText' >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pdftoppm -r 100 -png -singlefile "$build/tests/sheet/settings-sheet.pdf" "$scratch/sheet"
convert "$scratch/sheet.png" -strip -colors 256 PNG8:docs/settings-sheet.png
echo "docs/settings-sheet.png made"
