#!/usr/bin/env bash
# cmake --install puts the program, its desktop entry and its icon where a
# desktop's application list finds them, with its manual page and AppStream data.
#   install.sh BUILD_DIR
set -u
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
. "$(dirname "$0")/checks.sh"

cmake --install "$build_dir" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

[ -x "$prefix/bin/qx400-settings" ] || fail "bin/qx400-settings missing"
entry="$prefix/share/applications/settings-qx400.desktop"
if [ -f "$entry" ]; then
  grep -qx "Exec=qx400-settings" "$entry" || fail "the entry does not start qx400-settings"
  grep -qx "Icon=settings-qx400" "$entry" || fail "the entry names another icon"
  grep -qx "Type=Application" "$entry" || fail "the entry is no application"
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
  fi
else
  fail "share/applications/settings-qx400.desktop missing"
fi
svg="$prefix/share/icons/hicolor/scalable/apps/settings-qx400.svg"
png="$prefix/share/icons/hicolor/256x256/apps/settings-qx400.png"
grep -q "<svg" "$svg" 2>/dev/null || fail "scalable icon missing"
# A PNG file starts with the bytes 0x89 "PNG"; width and height 256 at offsets 16 and 20.
if [ -f "$png" ]; then
  [ "$(head -c 4 "$png" | tail -c 3)" = "PNG" ] || fail "256 px icon is no PNG"
  [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')" = " 0 0 1 0 0 0 1 0" ] || fail "256 px icon is not 256 x 256"
else
  fail "256 px icon missing"
fi

man="$prefix/share/man/man1/qx400-settings.1.gz"
zcat "$man" 2>/dev/null | grep -qF -- '\-\-page' || fail "manual page missing or without the options"
metainfo="$prefix/share/metainfo/invalid.qx400.settings.metainfo.xml"
if [ -f "$metainfo" ]; then
  if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli rejects the AppStream data"
  fi
else
  fail "AppStream data missing"
fi

[ $failures -eq 0 ] || exit 1
echo "installed: bin/qx400-settings, share/applications/settings-qx400.desktop, hicolor icons (scalable, 256x256), manual page, AppStream data"
