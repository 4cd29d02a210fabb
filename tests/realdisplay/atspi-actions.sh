#!/usr/bin/env bash
# The painted controls' actions as a screen reader reads them over AT-SPI, on
# a real X server (run through run-on-xvfb.sh) with a session bus and an
# accessibility bus of their own: every action the program offers keeps the
# toolkit's standard name that AT-SPI matches ("Press") and the toolkit's own
# description: "Aktion auslösen" under a German locale, "Triggers the action"
# under C, for the painted circles as for the toolkit's buttons. (The
# toolkit's bridge answers no GetLocalizedName, for its own buttons neither.)
#   atspi-actions.sh PATH/TO/Settings
set -u
program=$1
bus_pid="" launcher_pid="" app_pid=""
. "$(dirname "$0")/checks.sh"
for tool in dbus-daemon gdbus /usr/libexec/at-spi-bus-launcher; do
  installed "$tool" || { echo "SKIP: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'stop_process "$app_pid"; stop_process "$launcher_pid"; stop_process "$bus_pid"; rm -rf "$scratch"' EXIT

dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$scratch/bus" >/dev/null 2>&1 &
bus_pid=$!
wait_for 10 test -s "$scratch/bus" || { fail "no session bus"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
a11y_address() {
  timeout 5 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
    2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p"
}
has_a11y() { [ -n "$(a11y_address)" ]; }
wait_for 10 has_a11y || { fail "no accessibility bus"; exit 1; }
a11y=$(a11y_address)

# call DEST PATH METHOD [ARGS...] on the accessibility bus.
call() {
  local dest=$1 path=$2 method=$3
  shift 3
  timeout 5 gdbus call --address "$a11y" --dest "$dest" --object-path "$path" --method "$method" "$@" 2>/dev/null
}
# The text of a reply "('text',)".
text_of() { sed -n "s/^('\(.*\)',)$/\1/p"; }
# The program's accessible root on the bus, as "DEST PATH" ("" while it is not there).
program_root() {
  call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren |
    grep -o "('[^']*', \(objectpath \)\?'[^']*')" | sed "s/('\([^']*\)', \(objectpath \)\?'\([^']*\)')/\1 \3/" | head -n1
}

program_listed() { [ -n "$(program_root)" ]; }

# check_actions LANG HELP KIND DESCRIPTION: starts the program under LANG,
# waits for its help window (titled HELP) and reads every action of the
# accessible objects below its windows; a setting's circle is named
# "NAME, KIND".
check_actions() {
  local lang=$1 help=$2 kind=$3 description=$4
  LC_ALL= LC_MESSAGES= LANGUAGE= LANG=$lang QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
  app_pid=$!
  wait_for 10 visible "$help" || fail "$lang: the help window did not appear"
  wait_for 10 program_listed || { fail "$lang: the program is not on the accessibility bus"; return; }
  local dest path
  read -r dest path <<<"$(program_root)"
  # Breadth first, at most 400 objects.
  local queue=("$path") seen=0 wrong=0 pressed=()
  while [ ${#queue[@]} -gt 0 ] && [ $seen -lt 400 ]; do
    path=${queue[0]}
    queue=("${queue[@]:1}")
    seen=$((seen + 1))
    mapfile -t -O ${#queue[@]} queue < <(call "$dest" "$path" org.a11y.atspi.Accessible.GetChildren |
      grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'")
    call "$dest" "$path" org.a11y.atspi.Accessible.GetInterfaces | grep -q "org.a11y.atspi.Action" || continue
    local count
    count=$(call "$dest" "$path" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Action NActions |
      grep -o '[0-9]\+' | tail -n1)
    for ((i = 0; i < ${count:-0}; i++)); do
      local name said object
      name=$(call "$dest" "$path" org.a11y.atspi.Action.GetName "$i" | text_of)
      [ "$name" = "Press" ] || continue
      said=$(call "$dest" "$path" org.a11y.atspi.Action.GetDescription "$i" | text_of)
      object=$(call "$dest" "$path" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name |
        sed -n "s/^(<'\(.*\)'>,)$/\1/p")
      pressed+=("$object")
      if [ "$said" != "$description" ]; then
        wrong=$((wrong + 1))
        [ $wrong -le 3 ] && fail "$lang: \"$object\" describes Press as \"$said\""
      fi
    done
  done
  local circles=0 object
  for object in "${pressed[@]}"; do [[ "$object" == *", $kind" ]] && circles=$((circles + 1)); done
  if [ $circles -eq 0 ]; then
    fail "$lang: no highlight circle among the ${#pressed[@]} objects that offer Press ($seen objects read)"
  elif [ $wrong -eq 0 ]; then
    pass "$lang: all ${#pressed[@]} Press actions ($circles of setting circles) are named Press and described \"$description\""
  fi
  stop_process "$app_pid"
  app_pid=""
}

check_actions de_DE.UTF-8 "Anleitung zum Einstellprogramm" Einstellung "Aktion auslösen"
check_actions C "Instructions for Settings utility" setting "Triggers the action"

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
