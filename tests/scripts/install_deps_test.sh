#!/usr/bin/env bash
# Runs scripts/install-deps.sh against fake system commands (id, dpkg-query,
# apt-get and, in some cases, sudo) and compares what it printed, its exit
# status and the package commands it ran, case by case.
#   bash install_deps_test.sh <source folder>
set -euo pipefail
script="$1/scripts/install-deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Each case shows which package commands get it from the script.
unset DEBIAN_FRONTEND

# The fakes, and the few real tools the script uses, are all that is on PATH:
# a case without sudo really has none.
fakes="$work/bin"
mkdir "$fakes"
for tool in grep env; do
  ln -s "$(command -v "$tool")" "$fakes/$tool"
done
cat >"$fakes/id" <<'FAKE'
#!/bin/sh
[ "$1" = -u ] && echo "$FAKE_UID"
FAKE
cat >"$fakes/dpkg-query" <<'FAKE'
#!/bin/sh
for package; do :; done
case " $FAKE_INSTALLED " in
  *" $package "*) echo 'install ok installed' ;;
  *) exit 1 ;;
esac
FAKE
cat >"$fakes/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$FAKE_LOG"
FAKE
cat >"$work/sudo" <<'FAKE'
#!/bin/sh
echo "sudo $*" >>"$FAKE_LOG"
exec "$@"
FAKE
chmod +x "$fakes"/* "$work/sudo"

all_but_git_and_cmake="make g++ nlohmann-json3-dev libgtest-dev"
failures=0

# check <case> <uid> <sudo: yes|no> <installed packages> <expected status>
#       <expected stdout> <expected stderr> <expected log of package commands>
check() {
  local name="$1" uid="$2" sudo="$3" installed="$4"
  local want_status="$5" want_out="$6" want_err="$7" want_log="$8"
  rm -f "$fakes/sudo" "$work/log"
  touch "$work/log"
  if [ "$sudo" = yes ]; then
    ln -s "$work/sudo" "$fakes/sudo"
  fi
  local status=0
  PATH="$fakes" FAKE_UID="$uid" FAKE_INSTALLED="$installed" FAKE_LOG="$work/log" \
    "$BASH" "$script" >"$work/out" 2>"$work/err" || status=$?
  local got
  for got in status out err log; do
    local want actual
    case "$got" in
      status) want="$want_status"; actual="$status" ;;
      out) want="$want_out"; actual="$(cat "$work/out")" ;;
      err) want="$want_err"; actual="$(cat "$work/err")" ;;
      log) want="$want_log"; actual="$(cat "$work/log")" ;;
    esac
    if [ "$actual" != "$want" ]; then
      printf '%s: %s differs\n--- expected\n%s\n--- got\n%s\n' "$name" "$got" "$want" "$actual" >&2
      failures=$((failures + 1))
    fi
  done
}

check "nothing missing, not root, no sudo" 1000 no "cmake git $all_but_git_and_cmake" \
  0 "" "" ""

check "missing, not root, no sudo" 1000 no "$all_but_git_and_cmake" \
  1 "" "\
install-deps.sh: missing packages: cmake git
install-deps.sh: there is no sudo here; install them as root with:
apt-get update && apt-get install -y --no-install-recommends cmake git" ""

check "missing, not root, sudo" 1000 yes "$all_but_git_and_cmake" \
  0 "installing: cmake git" "" "\
sudo apt-get update -qq
apt-get update -qq (DEBIAN_FRONTEND=)
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends cmake git
apt-get install -y -qq --no-install-recommends cmake git (DEBIAN_FRONTEND=noninteractive)"

check "missing, root, no sudo" 0 no "$all_but_git_and_cmake" \
  0 "installing: cmake git" "" "\
apt-get update -qq (DEBIAN_FRONTEND=)
apt-get install -y -qq --no-install-recommends cmake git (DEBIAN_FRONTEND=noninteractive)"

if ((failures > 0)); then
  exit 1
fi
echo "install-deps.sh: all cases pass"
