#!/usr/bin/env bash
# Runs the Windows leg's test listing (tests/windows_e2e_discovery.cmake)
# against a fake host test binary that never answers, and checks that the
# listing gives up and says why.
#   bash windows_discovery_test.sh <source folder> <cmake>
set -euo pipefail
source_dir="$1"
cmake="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Far longer than the listing is given, yet short enough that a listing
# which waits it out still ends this test.
cat >"$work/hung_tests" <<'FAKE'
#!/bin/sh
exec sleep 20
FAKE
chmod +x "$work/hung_tests"
cat >"$work/list.cmake" <<EOF_SCRIPT
include([==[$source_dir/tests/windows_e2e_discovery.cmake]==])
kelvo_add_windows_e2e_tests(e2e [==[$work/hung_tests]==] [==[$cmake]==])
EOF_SCRIPT

status=0
"$cmake" -DKELVO_LIST_TESTS_TIMEOUT=1 -P "$work/list.cmake" >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -eq 0 ] || ! grep -q "hung_tests --gtest_list_tests timed out" "$work/err"; then
  echo "a hung host binary: want a failure that says it timed out; got status $status and:" >&2
  cat "$work/out" "$work/err" >&2
  exit 1
fi
echo "a hung host binary fails the listing, which says it timed out"
