#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only
# those that are missing, so a machine that has them all is left untouched.
#   bash scripts/install-deps.sh            the Linux build and its tests
#   bash scripts/install-deps.sh windows    also the Windows cross build and
#                                           Wine, which runs its tests
#   bash scripts/install-deps.sh cross      also the Windows cross build
#   bash scripts/install-deps.sh bench      also hyperfine, for the benchmarks
set -euo pipefail

packages=(cmake make g++ git nlohmann-json3-dev libgtest-dev)
case "${1:-}" in
  windows)
    # googletest holds the GoogleTest sources that the cross build compiles;
    # the wine package provides /usr/bin/wine, wine64 alone does not.
    packages+=(googletest g++-mingw-w64-x86-64-posix wine wine64)
    ;;
  cross) packages+=(g++-mingw-w64-x86-64-posix) ;;
  bench) packages+=(hyperfine) ;;
  "") ;;
  *)
    echo "install-deps.sh: unknown set '$1' (windows, cross or bench)" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      {
        echo "install-deps.sh: missing packages: ${missing[*]}"
        echo "install-deps.sh: there is no sudo here; install them as root with:"
        echo "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
      } >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  echo "installing: ${missing[*]}"
  # The variable goes after sudo: sudo drops variables set in front of it.
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
