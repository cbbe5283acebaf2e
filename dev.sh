#!/usr/bin/env bash
# Installs what is missing, builds, and then either starts the program or runs every test.
#   ./dev.sh run    release build, then start the program
#   ./dev.sh test   the sanitizer build, the fuzz targets and the release build, all tested
set -euo pipefail
cd "$(dirname "$0")"

run_packages=(cmake ninja-build g++ qt6-base-dev fonts-nanum)
test_packages=(libgtest-dev libbenchmark-dev clang-format clang libclang-rt-dev
  g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64)

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset "$1"
  cmake --build --preset "$1"
}

case "${1:-}" in
  run)
    install_missing "${run_packages[@]}"
    build app
    exec build/app/app/bracket
    ;;
  test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    for preset in asan fuzz release; do
      build "$preset"
      ctest --preset "$preset"
    done
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
