#!/usr/bin/env bash
# Whole-process time of the release kelvo against an empty C++ program linked
# the same way, in one hyperfine run; the dynamically linked build is timed
# beside them for comparison. Installs hyperfine when missing. Extra arguments go to hyperfine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh bench

jobs="$(nproc)"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKELVO_STATIC=ON >/dev/null
cmake --build build-release -j "$jobs" --target kelvo empty_program >/dev/null
cmake -S . -B build-release-dynamic -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release-dynamic -j "$jobs" --target kelvo >/dev/null

query="--platform miralx query -f isp"
estimate="--platform miralx estimate -i 3840x2160:30:raw12:mipirx@0-cim@0-isp@0-pym@0,dup:0"
static=build-release/estimator/kelvo
dynamic=build-release-dynamic/estimator/kelvo

hyperfine -N --warmup 200 --runs 2000 --output=pipe "$@" \
  -n empty build-release/empty_program \
  -n "query static" "$static $query" \
  -n "estimate static" "$static $estimate" \
  -n "query dynamic" "$dynamic $query" \
  -n "estimate dynamic" "$dynamic $estimate"
