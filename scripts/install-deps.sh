#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, only when missing.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config ninja-build googletest libgtest-dev libgmock-dev libbenchmark-dev sqlite3
  libbullet-dev librecast-dev libsdl2-dev libepoxy-dev libstb-dev libopenal-dev libsqlite3-dev
  libcurl4-openssl-dev nlohmann-json3-dev libglm-dev libtinygltf-dev fonts-wqy-microhei
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0 clang-14 libclang-rt-14-dev clang-format-14 ccache lld
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: packages missing (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
