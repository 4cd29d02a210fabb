#!/usr/bin/env bash
# Both programs as the desktop meets them (run through run-on-xvfb.sh): each
# main window carries its program's own icon (the designer's is not the
# program's) and the window class that its desktop entry's StartupWMClass
# names, so docks and task bars match the window to its entry. A file dialog
# opened and closed leaves nothing in the home folder (no
# ~/.config/QtProject.conf). The designer's Help > About is a modal dialog
# of its window.
#   identity.sh PATH/TO/Settings PATH/TO/settings-designer SOURCE_DIR
set -u
program=$1 designer=$2 source_dir=$3
pids=()
. "$(dirname "$0")/checks.sh"
scratch=$(mktemp -d)
trap 'for p in "${pids[@]}"; do stop_process "$p"; done; rm -rf "$scratch"' EXIT

# The window's icon as the window manager reads it (width, height, pixels).
icon_of() { xprop -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON = //p'; }
# The class half of WM_CLASS.
class_of() { xprop -id "$1" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p'; }
has_icon() { [ -n "$(icon_of "$1")" ]; }

# check TITLE ENTRY: the window titled TITLE has the program's own icon (the
# embedded 256 px picture, not a generic one the toolkit or the manager
# gives) and the class ENTRY names; its icon goes to $scratch/TITLE.icon.
check() {
  local title=$1 entry=$2 id wanted
  id=$(window_of "$title")
  wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
  if wait_for 5 has_icon "$id"; then
    icon_of "$id" >"$scratch/$title.icon"
    local size; size=$(cut -d, -f1,2 <"$scratch/$title.icon" | tr -d ' ')
    [ "$size" = "256,256" ] && pass "\"$title\" shows its 256 px icon" ||
      fail "\"$title\" shows an icon of $size, not its own 256 px one"
  else
    fail "\"$title\" shows no icon"
  fi
  [ -n "$wanted" ] && [ "$(class_of "$id")" = "$wanted" ] && pass "\"$title\" has the class \"$wanted\" of $(basename "$entry")" ||
    fail "\"$title\" has the class \"$(class_of "$id")\", its entry $(basename "$entry") names \"$wanted\""
}

HOME="$scratch" "$program" &
pids+=($!)
wait_for 10 visible "Setup" || { fail "no main window \"Setup\""; exit 1; }
check "Setup" "$source_dir/app/Settings.desktop"
HOME="$scratch" "$designer" &
pids+=($!)
wait_for 10 visible "Settings Designer" || { fail "no designer window \"Settings Designer\""; exit 1; }
check "Settings Designer" "$source_dir/designer/settings-designer.desktop"
if [ -s "$scratch/Setup.icon" ] && [ -s "$scratch/Settings Designer.icon" ]; then
  cmp -s "$scratch/Setup.icon" "$scratch/Settings Designer.icon" && fail "the designer shows the program's icon" ||
    pass "the designer's icon is its own"
fi

# The designer's Help > About: a modal dialog of its window, which Escape closes.
designer_window=$(window_of "Settings Designer")
about_title="About Settings Designer"
menu_shown() {
  local id info
  for id in $(xwininfo -root -children | awk '/^ +0x/{print $1}'); do
    info=$(xwininfo -id "$id")
    [[ $info == *"Override Redirect State: yes"* && $info == *IsViewable* ]] || continue
    xprop -id "$id" WM_CLASS | grep -q '"Settings Designer"' && return 0
  done
  return 1
}
timeout 5 xdotool windowactivate --sync "$designer_window" 2>/dev/null || true
xdotool key alt+h
wait_for 5 menu_shown && xdotool key a || fail "Alt+H opened no menu in the designer"
if wait_for 10 visible "$about_title"; then
  about=$(window_of "$about_title")
  wait_for 5 active_is "$about_title" || fail "\"$about_title\" does not have the keyboard"
  xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "# $(printf '0x%x' "$designer_window")\$" &&
    pass "\"$about_title\" belongs to the designer's window" || fail "\"$about_title\" is not transient for the designer's window"
  xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL && pass "\"$about_title\" is modal" ||
    fail "\"$about_title\" is not modal"
  xdotool key Escape
  wait_for 5 hidden "$about_title" && pass "Escape closed \"$about_title\"" || fail "Escape left \"$about_title\" open"
else
  fail "the designer's Help > About showed no \"$about_title\""
fi

# The designer's Open dialog, opened and cancelled; then both programs end.
timeout 5 xdotool windowactivate --sync "$designer_window" 2>/dev/null || true
timeout 5 xdotool key ctrl+o
if wait_for 10 visible "Open Page"; then
  timeout 5 xdotool key Escape
  wait_for 5 hidden "Open Page" || fail "Escape left the Open dialog open"
else
  fail "Ctrl+O opened no Open dialog in the designer"
fi
for p in "${pids[@]}"; do stop_process "$p"; done
pids=()
written=$(cd "$scratch" && find . -mindepth 1 -not -name '*.icon' | sort | tr '\n' ' ')
[ -z "$written" ] && pass "nothing written in the home folder" || fail "written in the home folder: $written"

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
