#!/usr/bin/env bash
# The menu entries of the circles and the walkthrough through them, on one
# virtual display (run through run-on-xvfb.sh): every circle of the board page
# has its entry under "&Settings" even where the window shows only part of the
# board, Next walks through all of them in order, and the File menu's
# separator is a line with no text beside it.
#   wm-menu-entries.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
. "$(dirname "$0")/checks.sh"
for tool in convert awk; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
scale=${QT_SCALE_FACTOR:-1}
shot=$(mktemp --suffix=.png)
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; rm -f "$shot"' EXIT

screen_h=$(timeout 5 xwininfo -root | awk '/^ *Height:/{print $NF}')
# "X Y W H" of a window's client area on the screen.
client() {
  timeout 5 xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}
# The shown popup among these titles ("none" when none is).
shown_popup() {
  local title
  for title in "In 2" "3.3 Volt Source" "Position In Stack"; do
    visible "$title" && { echo "$title"; return; }
  done
  echo none
}
# No visible window has this title (a search that finds nothing ends with 1).
gone() { timeout 5 xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; [ $? -eq 1 ]; }
only_shown() { [ "$(shown_popup)" = "$1" ] && gone "$2"; }
# The window's client area stays where it is for 300 ms.
settled() {
  local a b; a=$(client "$1"); sleep 0.3; b=$(client "$1"); [ -n "$a" ] && [ "$a" = "$b" ]
}
# Clicks a popup's Next button: centred, above the 19-pixel status bar, 25 high.
# A popup just shown may still be moved onto the screen once its real frame
# is known: the click waits until it has settled, as a user aims at what stays.
click_next() {
  local id x y w h
  id=$(window_of "$1")
  wait_for 3 settled "$id"
  read -r x y w h < <(client "$id")
  timeout 5 xdotool mousemove $((x + w / 2)) "$(awk -v y="$y" -v h="$h" -v s="$scale" 'BEGIN{printf "%d", y + h - 31.5 * s}')" click 1
  # Off the popups and circles, onto the main window's margin left of the board.
  timeout 5 xdotool mousemove 0 $((screen_h - 1))
}
# The open menu: the program's one mapped window that no window manager
# frames. (Shown again, a menu is a new window whose type says only "normal".)
menu_window() {
  local id info
  for id in $(timeout 5 xwininfo -root -children | awk '/^ +0x/{print $1}'); do
    info=$(timeout 5 xwininfo -id "$id")
    [[ $info == *"Override Redirect State: yes"* && $info == *IsViewable* ]] || continue
    timeout 5 xprop -id "$id" WM_CLASS | grep -q '"Settings"' && { echo "$id"; return 0; }
  done
  return 1
}
# Opens a menu with its key and waits until it shows.
open_menu() { timeout 5 xdotool key "$1" && wait_for 5 menu_window; }
next_opens() {
  local from=$1 to=$2
  visible "$from" || { fail "\"$from\" is not open for its Next (shown: $(shown_popup))"; return; }
  click_next "$from"
  if wait_for 5 only_shown "$to" "$from"; then pass "Next in \"$from\" opened \"$to\""
  else fail "Next in \"$from\" opened \"$(shown_popup)\", not \"$to\""; fi
}

timeout 5 xdotool mousemove 0 $((screen_h - 1))
"$program" &
app_pid=$!
wait_for 10 visible "Setup" || { fail "no main window"; exit 1; }
wait_for 10 visible "Instructions for Settings utility" || { fail "the help window did not appear"; exit 1; }
wait_for 5 active_is "Instructions for Settings utility" || fail "the help window is not active"

# Esc presses the help window's Start: the walkthrough opens "In 2". Next
# goes through the Settings entries in their order and wraps to the first.
timeout 5 xdotool key Escape
wait_for 5 visible "In 2" || { fail "Esc in the help window did not start the walkthrough"; exit 1; }
next_opens "In 2" "3.3 Volt Source"
next_opens "3.3 Volt Source" "Position In Stack"
next_opens "Position In Stack" "In 2"
# Esc presses the popup's Done.
wait_for 5 active_is "In 2" || timeout 5 xdotool windowactivate "$(window_of "In 2")"
wait_for 5 active_is "In 2"
timeout 5 xdotool key Escape
wait_for 5 gone "In 2" || fail "Esc did not close \"In 2\""

# Alt+S lists every entry: each one's key opens its popup.
main=$(window_of "Setup")
for entry in "i:In 2" "3:3.3 Volt Source" "p:Position In Stack"; do
  key=${entry%%:*} title=${entry#*:}
  timeout 5 xdotool windowactivate "$main" 2>/dev/null
  wait_for 5 active_is "Setup"
  open_menu alt+s || fail "Alt+S opened no menu"
  timeout 5 xdotool key "$key"
  if wait_for 5 visible "$title"; then
    pass "Settings > \"$title\" opened its popup"
    wait_for 5 active_is "$title" && timeout 5 xdotool key Escape
    wait_for 5 gone "$title" || fail "Esc did not close \"$title\""
  else
    fail "Settings has no entry \"$title\" (key $key opened nothing)"
    timeout 5 xdotool key Escape  # the menu stays open on a key it has no entry for
  fi
done

# The File menu's separator: a line, nothing drawn left of it. The open
# menu's picture is cut from the screen.
timeout 5 xdotool windowactivate "$main" 2>/dev/null
wait_for 5 active_is "Setup"
if open_menu alt+f; then
  sleep 0.3  # the menu's first picture drawn
  read -r mx my mw mh < <(client "$(menu_window)")
  timeout 20 import -window root -crop "${mw}x$mh+$mx+$my" "$shot"
  # A separator row is a thin run of non-background pixels across more than
  # half the menu (a highlighted entry is a thick one). Left of its start, in
  # the rows around it, every pixel is the background's but for the frame.
  verdict=$(convert "$shot" txt:- | awk -F'[ ,:()]+' -v s="$scale" '
    NR > 1 { x = $1; y = $2; p[x, y] = $3 + 0 " " $4 + 0 " " $5 + 0; count[p[x, y]]++
             if (x + 1 > w) w = x + 1; if (y + 1 > h) h = y + 1 }
    function differs(a, b,   u, v) { split(a, u, " "); split(b, v, " ")
      return (u[1] - v[1])^2 + (u[2] - v[2])^2 + (u[3] - v[3])^2 > 40^2 }
    function longrun(y,   x, run, best) { if (y < 0 || y >= h) return 0; run = 0; best = 0
      for (x = 0; x < w; x++) { if (differs(p[x, y], bg)) { if (++run > best) { best = run; start[y] = x - run + 1 } } else run = 0 }
      return best > w / 2 }
    END {
      for (c in count) if (count[c] > most) { most = count[c]; bg = c }
      gap = int(3 * s + 0.5); frame = int(2 * s + 0.5)
      for (y = 0; y < h; y++) long[y] = longrun(y)
      for (y = gap; y < h - gap; y++) if (long[y] && !long[y - gap] && !long[y + gap] && !(y - 1 in line)) {
        line[y] = 1; lines++
        for (r = y - gap; r <= y + gap; r++) for (x = frame; x < start[y]; x++)
          if (differs(p[x, r], bg)) stray[y]++
        if (stray[y]) bad = bad " row " y ": " stray[y] " pixels left of the line (starts at " start[y] ")"
      }
      if (lines != 1) print "found " lines + 0 " separator lines, not 1"
      else if (bad != "") print bad
      else print "ok"
    }')
  if [ "$verdict" = ok ]; then pass "the File menu's separator is a line with nothing beside it"
  else fail "the File menu's separator: $verdict (${mw}x$mh menu at $mx,$my)"; fi
  timeout 5 xdotool key Escape
else
  fail "Alt+F opened no menu"
fi

if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
