#!/usr/bin/env bash
# The Debian package as a user meets it (needs root, as CI has): checks the
# package with lintian, appstreamcli (pedantic) and desktop-file-validate (the
# program's entry and the designer's), installs it
# with apt, starts the installed program from its desktop entry's Exec line on
# a virtual display and sees its main window, removes it again and checks that
# nothing of it is left.
#   install-package.sh PATH/TO/qx400-settings_VERSION_ARCH.deb
set -u
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
realdisplay="$here/../realdisplay"
. "$realdisplay/checks.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
[ -f "$deb" ] || { echo "FAIL: no package at $1"; exit 1; }
package=$(dpkg-deb --field "$deb" Package)
export DEBIAN_FRONTEND=noninteractive
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT

# 1. The package's own checks. lintian: errors fail, the notes that remain
#    are listed in packaging/README.md.
if lintian --fail-on error --tag-display-limit 0 "$deb"; then
  pass "lintian reports no errors"
else
  fail "lintian reports errors"
fi
dpkg-deb -x "$deb" "$unpacked"
metainfo=$(ls "$unpacked"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)
if [ -n "$metainfo" ] && appstreamcli validate --pedantic --no-net "$metainfo"; then
  pass "appstreamcli validates $(basename "$metainfo")"
else
  fail "AppStream data missing or invalid"
fi
for name in settings-qx400 settings-designer-qx400; do
  entry="$unpacked/usr/share/applications/$name.desktop"
  if [ -f "$entry" ] && desktop-file-validate "$entry"; then
    pass "desktop-file-validate accepts $name.desktop"
  else
    fail "desktop entry $name.desktop missing or invalid"
  fi
  grep -qx "Icon=$name" "$entry" 2>/dev/null || fail "$name.desktop names another icon"
  for size in 16 22 24 32 48 64 128 256; do
    png="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$name.png"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" 2>/dev/null |
      awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "${w:-0}" = "$size" ] && [ "${h:-0}" = "$size" ] || fail "icon $name ${size}x${size} missing or of another size"
  done
  grep -q "<svg" "$unpacked/usr/share/icons/hicolor/scalable/apps/$name.svg" 2>/dev/null ||
    fail "scalable icon $name missing"
done
grep -qx "Name=QX-400 Settings" "$unpacked/usr/share/applications/settings-qx400.desktop" ||
  fail "the program is not listed as QX-400 Settings"
if zcat "$unpacked/usr/share/man/man1/qx400-settings.1.gz" 2>/dev/null | grep -qF -- '\-\-page'; then
  pass "manual page documents --page"
else
  fail "manual page missing or without the options"
fi

# 2. apt installs it, with what it depends on from the Debian archive.
apt-get install -y -qq "$deb" >/dev/null || { fail "apt-get install"; exit 1; }
mapfile -t files < <(dpkg -L "$package" | while read -r f; do [ -f "$f" ] || [ -L "$f" ] && echo "$f"; done)
[ -x /usr/bin/qx400-settings ] && pass "installed: /usr/bin/qx400-settings and ${#files[@]} files" ||
  fail "/usr/bin/qx400-settings missing after install"
# Both programs answer their options without a display.
for program in qx400-settings qx400-settings-designer; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "/usr/bin/$program" --version |
    grep -qx "$program $(dpkg-deb --field "$deb" Version)" || fail "$program --version does not name the package's version"
done

# 3. The desktop entry's Exec line starts the installed program, whose main
#    window "Setup" appears on a virtual display with a window manager.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/settings-qx400.desktop)
if "$realdisplay/run-on-xvfb.sh" "$here/started-from-entry.sh" "$exec_line"; then
  pass "the desktop entry's Exec line ($exec_line) shows the main window"
else
  fail "the installed program did not show its main window"
fi

# 4. apt removes it and leaves none of its files behind.
apt-get remove -y -qq "$package" >/dev/null || fail "apt-get remove"
left=0
for f in "${files[@]}"; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "left behind: $f"; left=$((left + 1)); fi
done
# The package's own folder goes with its files.
[ -e "/usr/share/doc/$package" ] && { echo "left behind: /usr/share/doc/$package/"; left=$((left + 1)); }
status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || echo not-installed)
[ "$status" = "not-installed" ] || [ "$status" = "" ] || fail "dpkg still knows the package: $status"
[ $left -eq 0 ] && pass "removed: none of the ${#files[@]} files left" || fail "$left files left after apt-get remove"

[ $failures -eq 0 ] || exit 1
echo "package $package: checked, installed, started, removed"
