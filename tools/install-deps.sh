#!/usr/bin/env bash
# Installs the Debian packages the game needs: `run` what building and
# playing it needs, `test` (the default) also the test, benchmark and
# packaging tools. As root it runs apt-get; otherwise it prints the exact
# command and stops.
set -euo pipefail
what=${1:-test}
run_packages=(
  cmake ninja-build g++ pkg-config help2man
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libyaml-dev libfmt-dev libfontconfig-dev libunibreak-dev zlib1g-dev libzstd-dev fonts-noto-cjk
  libcli11-dev nlohmann-json3-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xdotool openbox x11-utils
  python3 python3-yaml
  dpkg-dev appstream desktop-file-utils
  graphviz
)
case "$what" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
