#!/usr/bin/env bash
# What the program loads at start: print support is not among its libraries
# (the print module opens it the first time something is printed), and the
# module lies where the program looks for it, linked to print support and
# exporting its entry point.
#   start-libraries.sh PATH/TO/Settings PATH/TO/settings-print.so
set -u
program=$1 module=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
command -v readelf >/dev/null || { echo "SKIP: readelf is not installed"; exit 77; }

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
if needed "$program" | grep -q '^libQt6PrintSupport'; then
  fail "$(basename "$program") links print support: $(needed "$program" | tr '\n' ' ')"
else
  pass "$(basename "$program") does not link print support"
fi
expected="$(cd "$(dirname "$program")" && pwd)/../libexec/qx400-settings/settings-print.so"
if [ "$(readlink -f "$expected")" = "$(readlink -f "$module")" ]; then
  pass "the module lies where the program looks for it"
else
  fail "the module is $module, the program looks for $expected"
fi
if needed "$module" | grep -q '^libQt6PrintSupport'; then pass "the module links print support"
else fail "the module does not link print support"; fi
if readelf --dyn-syms -W "$module" | grep -q ' SettingsPrintModule$'; then pass "the module exports SettingsPrintModule"
else fail "the module does not export SettingsPrintModule"; fi
[ $failures -eq 0 ]
