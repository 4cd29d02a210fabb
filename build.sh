#!/usr/bin/env bash
# Set-up, build, run and test of Settings on Debian.
#   ./build.sh run    install what is missing, build, start Settings
#   ./build.sh test   install what is missing, build, run every test headless
#   ./build.sh fuzz   install what is missing, build the libFuzzer targets with
#                     clang into build-fuzz and run each for a bounded time
#   ./build.sh bench  install what is missing, build the benchmarks in the normal
#                     build (same optimisation as the program) and run them
#   ./build.sh package  install what is missing, build, and make the Debian
#                     package build/qx400-settings_VERSION_ARCH.deb with CPack
# SETTINGS_SANITIZE=1 builds into build-asan with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libjpeg62-turbo-dev nlohmann-json3-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core xvfb xauth xdotool openbox x11-utils libxcb1-dev wmctrl
          x11-apps imagemagick weston qt6-wayland clang libclang-rt-14-dev clang-format)
# The include checks (tools/*.py, run by CTest).
PACKAGES+=(python3)
# The window checks under two more window managers: Xfce's (whose settings
# daemon wants a session bus) and the GNOME-style metacity.
PACKAGES+=(xfwm4 metacity dbus-daemon)
# The Wayland test: weston's XWayland, where the program runs as an X11 client.
PACKAGES+=(xwayland)
# The Debian package: icons rendered from the SVG, dependencies read from the
# program (dpkg-shlibdeps), and the checks of the package test.
PACKAGES+=(librsvg2-bin dpkg-dev lintian appstream desktop-file-utils)
# The settings sheet's tests: PDF text, page and image check (poppler-utils), X clipboard (xclip).
PACKAGES+=(poppler-utils xclip)
# The German translation: lupdate and lrelease (the catalogues are compiled at
# build time and checked complete), the toolkit's own German catalogue for its
# dialogs, and the de_DE.UTF-8 locale the language tests run in.
PACKAGES+=(qt6-l10n-tools qt6-translations-l10n locales)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The German locale for the language tests (they skip the system-text check
# without it); generated once.
generate_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

BUILD_DIR=build
CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${SETTINGS_SANITIZE:-0}" = 1 ]; then
  BUILD_DIR=build-asan
  CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=Debug -DSETTINGS_SANITIZE=ON)
fi

build() {
  cmake -S . -B "$BUILD_DIR" "${CMAKE_ARGS[@]}" >/dev/null
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}

run_on_virtual_display() {
  echo "No display found: running Settings on a virtual X display (Xvfb) and saving a screenshot."
  local disp=":$((90 + RANDOM % 100))"
  Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  VIRTUAL_DISPLAY_PIDS=$!
  trap 'kill $VIRTUAL_DISPLAY_PIDS 2>/dev/null || true' EXIT
  for _ in $(seq 50); do DISPLAY=$disp xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=$disp openbox >/dev/null 2>&1 &
  VIRTUAL_DISPLAY_PIDS="$! $VIRTUAL_DISPLAY_PIDS"
  DISPLAY=$disp "$BUILD_DIR/app/Settings" &
  local app=$!
  DISPLAY=$disp xdotool search --sync --onlyvisible --name "^Instructions for Settings utility$" >/dev/null 2>&1 &
  local waiter=$!
  for _ in $(seq 100); do kill -0 $waiter 2>/dev/null || break; sleep 0.1; done
  kill $waiter 2>/dev/null || true
  sleep 1
  local shot="$PWD/$BUILD_DIR/settings-screenshot.png"
  DISPLAY=$disp import -window root "$shot"
  echo "Screenshot of the main window: $shot"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
}

case "${1:-}" in
  run)
    install_packages
    build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      run_on_virtual_display
    else
      exec "$BUILD_DIR/app/Settings"
    fi
    ;;
  test)
    install_packages
    generate_locale
    build
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
    ;;
  fuzz)
    install_packages
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETTINGS_FUZZ=ON >/dev/null
    cmake --build build-fuzz -j "$(nproc)" --target fuzz_rtf fuzz_page fuzz_dipswitch fuzz_picturepath
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-fuzz --output-on-failure
    ;;
  bench)
    install_packages
    cmake -S . -B "$BUILD_DIR" "${CMAKE_ARGS[@]}" -DSETTINGS_BENCH=ON >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)" --target bench_startup bench_settings_probe bench_bare_qt bench_hover bench_hover_floor bench_shade bench_rtf bench_page bench_designer
    bench/run.sh "$BUILD_DIR"
    ;;
  package)
    # Always the normal build: a sanitizer build is no program to hand out.
    BUILD_DIR=build
    CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    install_packages
    build
    rm -f "$BUILD_DIR"/qx400-settings_*.deb
    (cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
    echo "Package: $(ls "$PWD/$BUILD_DIR"/qx400-settings_*.deb)"
    ;;
  *)
    echo "usage: $0 run|test|fuzz|bench|package" >&2
    exit 2
    ;;
esac
