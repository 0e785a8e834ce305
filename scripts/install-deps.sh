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

# Names the missing packages and the command that installs them as root,
# with the reason ($1) why this script could not, and stops.
ask_for_root() {
  {
    echo "install-deps.sh: missing packages: ${missing[*]}"
    echo "install-deps.sh: $1; install them as root with:"
    echo "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  } >&2
  exit 1
}

# Runs the package commands, each behind the words given (sudo, or none).
install_missing() {
  # The variable goes after sudo: sudo drops variables set in front of it.
  "$@" apt-get update -qq &&
    "$@" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

if ((${#missing[@]} > 0)); then
  if [ "$(id -u)" -eq 0 ]; then
    echo "installing: ${missing[*]}"
    install_missing
    exit 0
  fi
  if ! command -v sudo >/dev/null; then
    ask_for_root "there is no sudo here"
  fi
  # sudo is asked without a prompt first: without a terminal a prompt could
  # not be answered, and sudo's own complaint would not name the packages.
  # It reads a password from the controlling terminal, not from standard
  # input, so that is the terminal that counts.
  if sudo -n true 2>/dev/null; then
    sudo_cmd=(sudo -n)
  elif (exec <>/dev/tty) 2>/dev/null; then
    sudo_cmd=(sudo)
  else
    ask_for_root "sudo asks for a password and there is no terminal"
  fi
  echo "installing: ${missing[*]}"
  if ! install_missing "${sudo_cmd[@]}"; then
    ask_for_root "installing them through sudo failed"
  fi
fi
