#!/usr/bin/env bash
# cmake --install puts the program, its desktop entry and its icon where a
# desktop's application list finds them, with its manual page and AppStream data;
# the designer likewise, with its own entry and icon; and the user
# documentation that the manual pages name.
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

# The designer: its program, its own desktop entry and its own icon.
[ -x "$prefix/bin/qx400-settings-designer" ] || fail "bin/qx400-settings-designer missing"
designer_entry="$prefix/share/applications/settings-designer-qx400.desktop"
if [ -f "$designer_entry" ]; then
  grep -qx "Exec=qx400-settings-designer %f" "$designer_entry" || fail "the designer's entry does not start it"
  grep -qx "Icon=settings-designer-qx400" "$designer_entry" || fail "the designer's entry names another icon"
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$designer_entry" || fail "desktop-file-validate rejects the designer's entry"
  fi
else
  fail "share/applications/settings-designer-qx400.desktop missing"
fi
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/settings-designer-qx400.svg" 2>/dev/null ||
  fail "the designer's scalable icon missing"
[ "$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/settings-designer-qx400.png" 2>/dev/null |
  tr -s ' ')" = " 0 0 1 0 0 0 1 0" ] || fail "the designer's 256 px icon missing or not 256 x 256"
zcat "$prefix/share/man/man1/qx400-settings-designer.1.gz" 2>/dev/null | grep -qF -- '\-\-photograph' ||
  fail "the designer's manual page missing or without its options"
grep -q "<binary>qx400-settings-designer</binary>" "$metainfo" 2>/dev/null ||
  fail "the AppStream data does not name the designer's program"

# The documentation the manual pages name is installed. A document the
# source tree does not hold yet is named, not failed.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build_dir/CMakeCache.txt")
for doc in $(zcat "$prefix"/share/man/man1/*.1.gz | grep -o '/usr/share/doc/qx400-settings/[a-z\-]*\.md' |
  sed 's/\\-/-/g' | sort -u); do
  name=$(basename "$doc")
  if [ -f "$prefix/share/doc/qx400-settings/$name" ]; then
    :
  elif [ -f "$source_dir/docs/$name" ]; then
    fail "docs/$name is not installed, though a manual page names it"
  else
    echo "note: a manual page names $doc, but the source has no docs/$name yet"
  fi
done

[ $failures -eq 0 ] || exit 1
echo "installed: bin/qx400-settings and bin/qx400-settings-designer, their desktop entries, hicolor icons (scalable, 256x256), manual pages, AppStream data, documentation"
