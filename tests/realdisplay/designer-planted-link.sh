#!/usr/bin/env bash
# The designer saving a page beside planted links, on a real X server with a
# window manager (run through run-on-xvfb.sh): a symbolic link at the name the
# designer once wrote its temporary file under points out of the page's
# folder; Ctrl+S (File > Save) writes the page and leaves the file the link
# points at as it was, and the link itself where it is.
#   designer-planted-link.sh PATH/TO/settings-designer
set -u
designer=$1
app_pid=""
here=$(cd "$(dirname "$0")" && pwd)
. "$here/checks.sh"
scratch=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/page" "$scratch/outside"
cp "$here/../../app/BoardPage.json" "$here/../../app/BoardPhoto.jpg" "$scratch/page/"
printf 'precious' > "$scratch/outside/victim.txt"
ln -s "$scratch/outside/victim.txt" "$scratch/page/BoardPage.json.saving"

HOME="$scratch" "$designer" "$scratch/page/BoardPage.json" &
app_pid=$!
title="BoardPage.json - Settings Designer"
wait_for 15 visible "$title" || { fail "no designer window \"$title\""; exit 1; }
window=$(window_of "$title")
xdotool windowactivate --sync "$window" 2>/dev/null || true
wait_for 5 active_is "$title" || fail "the designer window did not become active"
before=$(stat -c %i "$scratch/page/BoardPage.json")
xdotool key ctrl+s
# A save renames a new file over the page: another file (inode) at its name.
saved() { [ "$(stat -c %i "$scratch/page/BoardPage.json" 2>/dev/null)" != "$before" ]; }
wait_for 10 saved && pass "Ctrl+S saved the page" || fail "the page file was not replaced"
[ "$(cat "$scratch/outside/victim.txt")" = "precious" ] && pass "the file the planted link points at is as it was" ||
  fail "the save wrote through the planted link ($(stat -c %s "$scratch/outside/victim.txt") bytes there now)"
[ -L "$scratch/page/BoardPage.json.saving" ] && pass "the planted link is still a link" || fail "the planted link is gone"
# (A screen smaller than the form may have resized it: the bytes can differ.)
[ ! -L "$scratch/page/BoardPage.json" ] && grep -q '"class": "TMainForm"' "$scratch/page/BoardPage.json" &&
  pass "the page file holds the page" || fail "the page file is no longer the page"
exited "$app_pid" && fail "the designer ended"

stop_process "$app_pid"; app_pid=""
if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
