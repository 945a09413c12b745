#!/usr/bin/env bash
# Sets up everything Tovi needs on Debian 12, builds it, and then either
# starts the game (play) or runs every test (test).
#
#   ./run.sh play    install, build, play
#   ./run.sh test    install, build, run all tests (real-window ones under Xvfb),
#                    then the unit and memory tests again under ASan and UBSan
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mode="${1:-}"
jobs="$(nproc)"

# Build tools, libraries, and what the real-window tests drive the game with.
packages=(
  g++ make cmake pkg-config
  libsdl2-dev libx11-dev libxtst-dev libpng-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb openbox xdotool wmctrl imagemagick libgl1-mesa-dri libglx-mesa0 valgrind
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() { # build-dir, extra cmake flags...
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "$mode" in
play)
  install_missing
  build "$root/build"
  exec "$root/build/play/tovi"
  ;;
test)
  install_missing
  build "$root/build" -DTOVI_WERROR=ON
  (cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 300)
  build "$root/build-sanitize" -DTOVI_WERROR=ON -DTOVI_SANITIZE=ON -DTOVI_BENCH=OFF
  (cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs" --timeout 300 -L 'unit|memory|replay')
  ;;
*)
  echo "usage: $0 play|test" >&2
  exit 2
  ;;
esac
