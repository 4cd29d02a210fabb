#!/usr/bin/env bash
# The settings sheet saved as PDF over an older sheet on a disk too full for
# it (a small tmpfs; run through run-on-xvfb.sh, as root): the program shows
# its error message over the main window, the older PDF is left as it was
# and no temporary file stays behind; the message closes with Return and
# the program goes on.
#   sheet-full-disk.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a tmpfs needs root"; exit 77; }
scratch=$(mktemp -d)
disk=$scratch/disk
mkdir -p "$disk"
mount -t tmpfs -o size=32k tmpfs "$disk" 2>/dev/null || { echo "SKIP: mounting a tmpfs is not permitted here"; rm -rf "$scratch"; exit 77; }
trap 'stop_process "$app_pid"; umount -l "$disk"; rm -rf "$scratch"' EXIT
old="%PDF-1.4 the sheet saved last week"
printf '%s' "$old" > "$disk/card.pdf"

HOME="$scratch" "$program" &
app_pid=$!
wait_for 10 visible "Setup" || { fail "no main window \"Setup\""; exit 1; }
main=$(window_of "Setup")
# The help window opens at start and takes the keyboard: then the main window gets it back.
wait_for 10 visible "Instructions for Settings utility" || fail "the help window did not appear"
timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_for 5 active_is "Setup" || fail "the main window did not become active"
timeout 5 xdotool key ctrl+s
# The question to replace the file has the dialog's title.
asking() { [ "$(shown_count "Save Settings Sheet as PDF")" -ge 2 ]; }
if wait_for 10 visible "Save Settings Sheet as PDF"; then
  wait_for 5 active_is "Save Settings Sheet as PDF" || fail "the save dialog did not take the keyboard"
  timeout 5 xdotool key ctrl+a
  # The dialog adds the extension and asks before replacing the file: Yes.
  timeout 5 xdotool type --delay 20 "$disk/card"
  timeout 5 xdotool key Return
  if wait_for 5 asking; then timeout 5 xdotool key alt+y; else fail "replacing card.pdf was not asked"; fi
  wait_for 5 hidden "Save Settings Sheet as PDF" || fail "the save dialog stayed open"
else
  fail "Ctrl+S opened no save dialog"
fi
# The error message is the program's: titled like the program, not "Setup",
# and modal, so it has the keyboard.
if wait_for 10 active_is "Settings"; then
  pass "a message said the PDF could not be written"
  sleep 0.5  # its frame and first paint
  [ -n "${REALDISPLAY_SHOT_DIR:-}" ] && mkdir -p "$REALDISPLAY_SHOT_DIR" &&
    import -window root "$REALDISPLAY_SHOT_DIR/sheet-full-disk-${XVFB_SCREEN:-1280x1024x24}.png" 2>/dev/null
  timeout 5 xdotool key Return
  wait_for 5 hidden "Settings" && pass "Return closed the message" || fail "the message stayed open"
else
  fail "no message after writing to a full disk"
fi
[ "$(head -c 100 "$disk/card.pdf" | tr -d '\0')" = "$old" ] && pass "the older PDF is as it was" ||
  fail "the older PDF was replaced ($(stat -c %s "$disk/card.pdf") bytes now)"
[ "$(ls -A "$disk")" = "card.pdf" ] && pass "no other file on the disk" || fail "files left on the disk: $(ls -A "$disk" | tr '\n' ' ')"
exited "$app_pid" && fail "the program ended"

stop_process "$app_pid"; app_pid=""
if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
