#!/usr/bin/env bash
# Shared set-up for ./run and ./test: install what is missing, then configure
# and build. Sourced, not executed.

# What the build, the game and the tests use; the tests of the Qt views run
# on Qt's offscreen platform and need no X server. fonts-dejavu-core brings
# DejaVu Sans Mono, the monospaced font that the reasons window's panes fall
# back on where no other font lines up their columns. Scripts that need more
# add to the list before they call pontivar_install (.ci/run: clang;
# bench/wait_cpu.sh: an X server and xdotool).
PONTIVAR_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl1-mesa-dev
  kdegames-card-data-kf5
  libgtest-dev libgmock-dev googletest libbenchmark-dev libdds-dev
  fontconfig fonts-dejavu-core
)

pontivar_missing_packages() {
  local missing=()
  for p in "${PONTIVAR_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

pontivar_install() {
  local missing
  missing=$(pontivar_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || return 1
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing || return 1
  else
    echo "Pontivar needs these packages. Install them with:"
    echo "  sudo apt-get install -y $missing"
    return 1
  fi
}

# How many compile jobs to run; PONTIVAR_JOBS lowers it on a shared machine.
pontivar_jobs() {
  echo "${PONTIVAR_JOBS:-$(nproc)}"
}

pontivar_build() {
  local top="$1" type="${2:-RelWithDebInfo}"
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null || return 1
  cmake --build "$top/build" -j "$(pontivar_jobs)"
}
