#!/usr/bin/env bash
# Builds the release programs for Linux (statically linked) and for 64-bit
# Windows (cross-compiled with mingw-w64), packs each with cpack and writes
# the archives to dist/. Prints the path of every archive it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh cross
jobs="$(nproc)"
mkdir -p dist

# Builds folder $1 with the extra configure arguments that follow, packs it
# and moves the archive into dist/.
package() {
  local build="$1"
  shift
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@"
  cmake --build "$build" -j "$jobs"
  # cpack keeps its staging tree beside the archives; keep both out of dist/.
  rm -rf "$build/packages"
  cpack --config "$build/CPackConfig.cmake" -B "$build/packages"
  local archive
  for archive in "$build"/packages/*.zip "$build"/packages/*.tar.gz; do
    [ -e "$archive" ] || continue
    mv -f "$archive" dist/
    written+=("dist/$(basename "$archive")")
  done
}

written=()
package build-release -DKELVO_STATIC=ON
package build-release-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake

if ((${#written[@]} != 2)); then
  echo "package.sh: expected 2 archives, wrote ${#written[@]}" >&2
  exit 1
fi
printf '%s\n' "${written[@]}"
