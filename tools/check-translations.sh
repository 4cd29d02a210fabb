#!/usr/bin/env bash
# Fails when a text of the code has no finished translation: lupdate reads the
# sources into a copy of each catalogue (translations/*.ts), and the copy may
# hold no entry marked unfinished (new or changed texts are marked so).
#   tools/check-translations.sh LUPDATE
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in translations/*.ts; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  LUPDATE="$LUPDATE" tools/update-translations.sh "$copy" >"$scratch/lupdate.log" 2>&1 || {
    cat "$scratch/lupdate.log"
    exit 1
  }
  unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
  if [ "$unfinished" -ne 0 ]; then
    echo "$ts: $unfinished texts without a finished translation (run tools/update-translations.sh, then translate):"
    grep -B3 'type="unfinished"' "$copy" | grep '<source>' || true
    status=1
  else
    echo "$ts: every text translated"
  fi
done
exit $status
