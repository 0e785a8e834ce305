#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test three times: in a
# plain build, in one with AddressSanitizer and UndefinedBehaviorSanitizer,
# and as Windows programs under Wine (the Windows leg). It also runs the
# README's by-hand commands (scripts/readme-commands.sh). Run as root, it
# runs the plain leg once more as the user nobody (scripts/unprivileged-leg.sh)
# beside the other legs.
# Exits non-zero on the first failure.
#
#   bash scripts/test.sh plain    the plain leg alone: the packages it needs,
#                                 the build and its tests
#
# KELVO_SKIP_WINDOWS=1 leaves out the Windows leg for quick local loops;
# with CI=true that is refused, CI always runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

plain_only=false
case "${1:-}" in
  plain) plain_only=true ;;
  "") ;;
  *)
    echo "test.sh: unknown leg '$1' (plain)" >&2
    exit 2
    ;;
esac

skip_windows=false
if [ "${KELVO_SKIP_WINDOWS:-}" = 1 ]; then
  if [ "${CI:-}" = true ]; then
    echo "KELVO_SKIP_WINDOWS=1 is not allowed in CI: the Windows leg always runs there" >&2
    exit 1
  fi
  skip_windows=true
fi

if $plain_only; then
  bash scripts/install-deps.sh
elif $skip_windows; then
  # The README's cross build runs even then, so mingw is still needed.
  bash scripts/install-deps.sh cross
else
  bash scripts/install-deps.sh windows
fi
jobs="$(nproc)"
test_timeout=300

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKELVO_WARNINGS_AS_ERRORS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout "$test_timeout"
if $plain_only; then
  exit 0
fi

# The unprivileged leg builds in a copy of its own, beside the legs below, on
# the cores that their test runs and Wine's waits leave idle. It gets a
# session of its own, so that all of it ends with this script when a leg
# below fails.
unprivileged_log=build/unprivileged-leg.log
unprivileged_pid=
if [ "$(id -u)" -eq 0 ]; then
  setsid bash scripts/unprivileged-leg.sh >"$unprivileged_log" 2>&1 </dev/null &
  unprivileged_pid=$!
fi
stop_unprivileged_leg() {
  if [ -n "$unprivileged_pid" ]; then
    kill -- -"$unprivileged_pid" 2>/dev/null || true
  fi
}
trap stop_unprivileged_leg EXIT
# Waits for the unprivileged leg, shows its log if it failed and its last
# line in any case; returns its status.
finish_unprivileged_leg() {
  if [ -z "$unprivileged_pid" ]; then
    echo "no leg as nobody: this run is already unprivileged (uid $(id -u))"
    return 0
  fi
  local status=0
  wait "$unprivileged_pid" || status=$?
  unprivileged_pid=
  if ((status != 0)); then
    cat "$unprivileged_log" >&2
  fi
  tail -n 1 "$unprivileged_log"
  return "$status"
}

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DKELVO_SANITIZE=ON \
  -DKELVO_WARNINGS_AS_ERRORS=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout "$test_timeout"

if $skip_windows; then
  bash scripts/readme-commands.sh
  finish_unprivileged_leg
  echo "Windows leg skipped (KELVO_SKIP_WINDOWS=1)"
  exit 0
fi

# The Windows leg: the cross build's unit tests run under Wine, and the end-
# to-end test binaries of build/ run its .exe files through Wine.
export WINEPREFIX="$PWD/build-windows/wineprefix"
mkdir -p "$WINEPREFIX"
export WINEARCH=win64
# No Mono or Gecko installers: nothing here needs .NET or a browser.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
# Wine turns Linux arguments into Windows text in the locale's character set,
# which is ASCII where no locale is set (a container, env -i).
export LC_ALL=C.UTF-8
# With address randomisation about one start in 10,000 fails to map Wine's
# shared memory; thousands of starts per run would make that a flaky leg.
wine=(setarch x86_64 -R wine)

# One server for the whole leg: a cold one costs seconds per program start.
# A server left by an earlier run of this prefix (one that was stopped
# halfway) makes -p fail; that server serves as well.
if ! wineserver -p 2>/dev/null; then
  echo "a Wine server already runs for $WINEPREFIX: using it"
fi
trap 'wineserver -k || true; stop_unprivileged_leg' EXIT
# Creating the prefix takes about 20 s and prints noise, and the first start
# launches Wine's service processes; both happen here, not inside a test.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "creating the Wine prefix $WINEPREFIX"
  if ! setarch x86_64 -R wineboot -i </dev/null >build-windows/wineboot.log 2>&1; then
    cat build-windows/wineboot.log >&2
    exit 1
  fi
fi
"${wine[@]}" cmd /c exit </dev/null >/dev/null 2>&1

# Release, without debug information: Wine reads a whole image at every
# start, and with its debug sections a test program grows to 15-50 MB and
# seconds per start.
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKELVO_WARNINGS_AS_ERRORS=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(IFS=';'; echo "${wine[*]}")" \
  -DKELVO_HOST_TEST_DIR="$PWD/build"
cmake --build build-windows -j "$jobs"

# The README's by-hand commands build both programs again in a copy of the
# tree, on the cores that the Wine tests leave idle while they wait for Wine.
readme_log=build-windows/readme-commands.log
bash scripts/readme-commands.sh >"$readme_log" 2>&1 &
readme_pid=$!
windows_status=0
ctest --test-dir build-windows --output-on-failure -j "$jobs" --timeout "$test_timeout" || windows_status=$?
readme_status=0
wait "$readme_pid" || readme_status=$?
if ((readme_status != 0)); then
  cat "$readme_log" >&2
fi
tail -n 1 "$readme_log"
unprivileged_status=0
finish_unprivileged_leg || unprivileged_status=$?
if ((windows_status != 0 || readme_status != 0 || unprivileged_status != 0)); then
  exit 1
fi
