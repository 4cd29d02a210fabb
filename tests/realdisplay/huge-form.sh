#!/usr/bin/env bash
# A page whose form asks for 32767 x 32767 pixels (every value within its
# range) gets a window no larger than the screen allows: its client area no
# larger than the screen, a largest size in its hints that keeps it so, and
# memory to match; the program says nothing on standard error and runs on.
# Once alone and once holding a panel as large, which would otherwise be
# painted through a buffer of the window's size. One virtual display
# (run-on-xvfb.sh); sizes are xwininfo's and xprop's, in device pixels.
#   huge-form.sh PATH/TO/Settings
set -u
program=$1
app_pid=""
folder=$(mktemp -d)
. "$(dirname "$0")/checks.sh"
trap 'stop_process "$app_pid"; rm -rf "$folder"' EXIT

read -r screen_w screen_h < <(timeout 5 xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
# "W H" of a window's client area.
client_size() { timeout 5 xwininfo -id "$1" | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}'; }
# "W H": the largest client size the window lets the user give it (empty: none).
maximum() { timeout 5 xprop -id "$1" WM_NORMAL_HINTS | awk '/maximum size/{print $(NF-2), $NF}'; }
framed() { timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
settled() { local a b; a=$(client_size "$1"); sleep 0.3; b=$(client_size "$1"); [ "$a" = "$b" ]; }
# The largest resident size the program has had, in kB.
peak_kb() { awk '/^VmHWM:/{print $2}' "/proc/$1/status" 2>/dev/null; }
# Resident memory allowed: the program with a screen-sized window is far below it.
limit_kb=$((256 * 1024))

huge='"properties": {"Caption": "Huge", "Width": 32767, "Height": 32767}'
panel='"children": [{"class": "TBoardImage", "name": "Board1", "properties": {"CenterOnForm": false, "AutoSize": false, "Width": 32767, "Height": 32767}}]'
check_page() {
  local what=$1 page=$folder/$2
  printf '%s\n' "$3" >"$page"
  "$program" --page "$page" 2>"$folder/stderr" &
  app_pid=$!
  if ! wait_for 20 visible "Huge"; then
    fail "$what: no window; standard error: $(head -c 400 "$folder/stderr")"
    stop_process "$app_pid"; app_pid=""
    return
  fi
  local id w h mw mh
  id=$(window_of "Huge")
  wait_for 5 framed "$id"
  # Framed and no longer changing size: the window manager's placing is over
  # and the window has been painted at its size.
  wait_for 5 settled "$id"
  read -r w h < <(client_size "$id")
  if [ "$w" -le "$screen_w" ] && [ "$h" -le "$screen_h" ]; then
    pass "$what: the client area ${w} x ${h} fits the ${screen_w} x ${screen_h} screen"
  else
    fail "$what: the client area is ${w} x ${h} on a ${screen_w} x ${screen_h} screen"
  fi
  read -r mw mh < <(maximum "$id")
  if [ -n "${mw:-}" ] && [ "$mw" -le "$screen_w" ] && [ "$mh" -le "$screen_h" ]; then
    pass "$what: the window grows no larger than ${mw} x ${mh}"
  else
    fail "$what: the window's largest size is '${mw:-none} ${mh:-}' on a ${screen_w} x ${screen_h} screen"
  fi
  local peak; peak=$(peak_kb "$app_pid")
  if [ -n "$peak" ] && [ "$peak" -le "$limit_kb" ]; then
    pass "$what: at most ${peak} kB resident"
  else
    fail "$what: ${peak:-?} kB resident (allowed: ${limit_kb} kB)"
  fi
  if exited "$app_pid"; then
    wait "$app_pid"
    fail "$what: the program ended with status $?; standard error: $(head -c 400 "$folder/stderr")"
  elif [ -s "$folder/stderr" ]; then
    fail "$what: standard error: $(head -c 400 "$folder/stderr")"
  else
    pass "$what: running, nothing on standard error"
  fi
  stop_process "$app_pid"
  app_pid=""
}

check_page "huge form" form.json "{\"class\": \"TForm\", \"name\": \"Form1\", $huge}"
check_page "huge form with a huge panel" panel.json "{\"class\": \"TForm\", \"name\": \"Form1\", $huge, $panel}"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
