#!/usr/bin/env bash
# Brings the catalogue sources up to date with the code: every text passed to
# Translate or TRANSLATE_NOOP (and the designer's tr) in the program's and the
# designer's folders. Then translate the new entries (type="unfinished") in
# translations/settings_*.ts; the check translations_complete counts them.
#   tools/update-translations.sh [TS-FILE...]   (default: translations/*.ts)
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)}
files=("$@")
[ ${#files[@]} -eq 0 ] && files=(translations/*.ts)
exec "$LUPDATE" -silent -locations none -no-obsolete -extensions cpp,h \
  -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TRANSLATE_NOOP \
  platform SetupCtrls app designer driver -ts "${files[@]}"
