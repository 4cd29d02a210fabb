#!/usr/bin/env bash
# The settings sheet's commands on a real X server with a window manager (run
# through run-on-xvfb.sh): Ctrl+P opens the print dialog over the program's
# windows and Escape closes it; Ctrl+S opens the save dialog in the home
# folder, where a name typed without ".pdf" over an existing NAME.pdf brings
# the question whether to replace it (No keeps the file, Yes writes the PDF,
# one page); Ctrl+Shift+C puts the sheet on the X clipboard as text/html
# (with its pictures inside) beside text/plain, read back with xclip; the
# sheet of a page started with --page names the page file. The sheet is the
# one file the program writes in its home: the toolkit's file dialog
# remembers nothing (no ~/.config/QtProject.conf).
#   sheet.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
for tool in xclip pdfinfo; do
  installed "$tool" || { echo "SKIP: $tool is not installed (./build.sh installs it)"; exit 77; }
done
scratch=$(mktemp -d)
trap 'stop_process "$app_pid"; rm -rf "$scratch"' EXIT

clipboard_has() { timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -qF "$1"; }
asking() { [ "$(shown_count "Save Settings Sheet as PDF")" -ge 2 ]; }
not_asking() { [ "$(shown_count "Save Settings Sheet as PDF")" -eq 1 ]; }
main_active() {
  timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null || true
  wait_for 5 active_is "$title" || fail "the main window did not become active"
}
shot() {
  [ -n "${REALDISPLAY_SHOT_DIR:-}" ] || return 0
  mkdir -p "$REALDISPLAY_SHOT_DIR"
  timeout 10 import -window root "$REALDISPLAY_SHOT_DIR/sheet-$1-${XVFB_SCREEN:-1280x1024x24}.png" 2>/dev/null
}

# A home of its own without a Documents folder: the save dialog starts there,
# and an older sheet lies there under the name the test will type.
printf 'an older sheet' >"$scratch/card.pdf"
HOME="$scratch" "$program" &
app_pid=$!
title="Setup"
wait_for 10 visible "$title" || { fail "no main window \"Setup\""; exit 1; }
main=$(window_of "$title")
wait_for 10 visible "Instructions for Settings utility" || fail "the help window did not appear"

main_active
timeout 5 xdotool key ctrl+p
if wait_for 10 visible "Print Settings Sheet"; then
  pass "Ctrl+P opened the print dialog"
  wait_for 5 active_is "Print Settings Sheet" || fail "the print dialog did not take the keyboard"
  sleep 0.5  # its frame and first paint
  shot print
  on_top "Print Settings Sheet" && pass "the print dialog is on top" || fail "the print dialog is hidden under another window"
  timeout 5 xdotool key Escape
  wait_for 5 hidden "Print Settings Sheet" && pass "Escape closed the print dialog" || fail "Escape left the print dialog open"
else
  fail "Ctrl+P opened no print dialog"
fi

main_active
timeout 5 xdotool key ctrl+s
if wait_for 10 visible "Save Settings Sheet as PDF"; then
  pass "Ctrl+S opened the save dialog"
  wait_for 5 active_is "Save Settings Sheet as PDF" || fail "the save dialog did not take the keyboard"
  sleep 0.5
  shot save
  on_top "Save Settings Sheet as PDF" && pass "the save dialog is on top" || fail "the save dialog is hidden under another window"
  timeout 5 xdotool key ctrl+a
  # A name without ".pdf" where NAME.pdf is already: the dialog asks first.
  timeout 5 xdotool type --delay 20 "card"
  timeout 5 xdotool key Return
  if wait_for 5 asking; then
    pass "a name typed without .pdf over card.pdf brought the question"
    shot overwrite
    timeout 5 xdotool key Escape  # No
    wait_for 5 not_asking || fail "the question stayed after No"
    [ "$(cat "$scratch/card.pdf")" = "an older sheet" ] && pass "No kept the file" || fail "No replaced the file"
    timeout 5 xdotool key Return  # the same name again
    if wait_for 5 asking; then
      timeout 5 xdotool key alt+y  # Yes
    else
      fail "the question did not come again"
    fi
  else
    fail "a name typed without .pdf replaced card.pdf without asking"
  fi
  # pdfinfo reads the file only once the writer has finished it.
  if wait_for 10 pdfinfo "$scratch/card.pdf"; then
    pass "the save dialog wrote the PDF"
    pdfinfo "$scratch/card.pdf" | grep -q "^Pages: *1$" && pass "the PDF has one page" || fail "the PDF does not have one page"
  else
    fail "no PDF at the typed name"
  fi
  wait_for 5 hidden "Save Settings Sheet as PDF" || fail "the save dialog stayed open"
else
  fail "Ctrl+S opened no save dialog"
fi

main_active
timeout 5 xdotool key ctrl+shift+c
if wait_for 5 clipboard_has "QX-400A settings"; then
  pass "Ctrl+Shift+C put the sheet on the clipboard"
  clipboard_has "    Position: 1st" || fail "the clipboard text lacks the position line"
  targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS 2>/dev/null)
  for target in text/html text/plain; do
    grep -qx "$target" <<<"$targets" && pass "the clipboard offers $target" || fail "the clipboard offers no $target (only: $(tr '\n' ' ' <<<"$targets"))"
  done
  html=$(timeout 5 xclip -o -selection clipboard -t text/html 2>/dev/null)
  grep -qF "QX-400A settings" <<<"$html" && grep -qF "Position: 1st" <<<"$html" \
    && pass "the HTML holds the sheet's text" || fail "the HTML lacks the sheet's text"
  pictures=$(grep -oF '<img src="data:image/png;base64,' <<<"$html" | wc -l)
  [ "$pictures" -eq 5 ] && pass "the HTML holds the photograph and four drawings" || fail "the HTML holds $pictures pictures, not 5"
else
  fail "Ctrl+Shift+C left no sheet on the clipboard"
fi

stop_process "$app_pid"; app_pid=""
written=$(cd "$scratch" && find . -mindepth 1 -not -type d | sort | tr '\n' ' ')
[ "$written" = "./card.pdf " ] && pass "the PDF is the one file written in the home folder" ||
  fail "the program wrote in the home folder: $written"

# A page from a file: the sheet names the file.
HOME="$scratch" "$program" --page "$(dirname "$0")/../../examples/qx400b/page.json" &
app_pid=$!
title="QX-400B Setup"
if wait_for 10 visible "$title"; then
  main=$(window_of "$title")
  wait_for 10 visible "Instructions for Settings utility" || true
  main_active
  timeout 5 xdotool key ctrl+shift+c
  wait_for 5 clipboard_has "Page: page.json" && pass "the sheet of a page file names the file" \
    || fail "the sheet of a page file does not name the file"
else
  fail "no main window \"$title\" for the page file"
fi
stop_process "$app_pid"; app_pid=""

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
