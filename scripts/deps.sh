#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and nothing when all are present.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libglm-dev libbox2d-dev
  nlohmann-json3-dev libtweeny-dev libspdlog-dev libfmt-dev libcli11-dev libstb-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  fonts-comfortaa fonts-quicksand fonts-material-design-icons-iconfont
  xvfb xauth tiled
  libgl1-mesa-dri libegl-mesa0 libglx-mesa0
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
