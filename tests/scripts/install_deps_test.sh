#!/usr/bin/env bash
# Runs scripts/install-deps.sh against fake system commands (id, dpkg-query,
# apt-get and, in some cases, sudo) and compares what it printed, its exit
# status and the package commands it ran, case by case. Every case runs
# without a controlling terminal, as in CI, so sudo could not ask for a
# password there.
#   bash install_deps_test.sh <source folder>
set -euo pipefail
script="$1/scripts/install-deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Each case shows which package commands get it from the script.
unset DEBIAN_FRONTEND
setsid="$(command -v setsid)"

# The fakes, and the few real tools the script uses, are all that is on PATH:
# a case without sudo really has none.
fakes="$work/bin"
mkdir "$fakes"
for tool in grep env; do
  ln -s "$(command -v "$tool")" "$fakes/$tool"
done
# fake <path>: writes standard input to <path> as a program. Only the fakes
# are made executable: a chmod through the links above would reach the
# system's own programs, which a normal user may not change.
fake() {
  cat >"$1"
  chmod +x "$1"
}
fake "$fakes/id" <<'FAKE'
#!/bin/sh
[ "$1" = -u ] && echo "$FAKE_UID"
FAKE
fake "$fakes/dpkg-query" <<'FAKE'
#!/bin/sh
for package; do :; done
case " $FAKE_INSTALLED " in
  *" $package "*) echo 'install ok installed' ;;
  *) exit 1 ;;
esac
FAKE
fake "$fakes/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$FAKE_LOG"
if [ "$FAKE_APT_GET" = fails ]; then
  echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2
  exit 100
fi
FAKE
# Allows everything, or refuses everything for want of a password as sudo
# does for a user without a password-free rule: with -n it never asks, and
# without a terminal it cannot.
fake "$work/sudo" <<'FAKE'
#!/bin/sh
echo "sudo $*" >>"$FAKE_LOG"
ask=yes
if [ "$1" = -n ]; then
  ask=no
  shift
fi
if [ "$FAKE_SUDO" = refuses ]; then
  if [ "$ask" = no ]; then
    echo "sudo: a password is required" >&2
  else
    echo "sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper" >&2
  fi
  exit 1
fi
"$@"
FAKE

all_but_git_and_cmake="make g++ nlohmann-json3-dev libgtest-dev"
failures=0

# check <case> <uid> <sudo: none|allows|refuses> <apt-get: works|fails>
#       <installed packages> <expected status> <expected stdout>
#       <expected stderr> <expected log of package commands>
check() {
  local name="$1" uid="$2" sudo="$3" apt_get="$4" installed="$5"
  local want_status="$6" want_out="$7" want_err="$8" want_log="$9"
  rm -f "$fakes/sudo" "$work/log"
  touch "$work/log"
  if [ "$sudo" != none ]; then
    ln -s "$work/sudo" "$fakes/sudo"
  fi
  local status=0
  PATH="$fakes" FAKE_UID="$uid" FAKE_SUDO="$sudo" FAKE_APT_GET="$apt_get" \
    FAKE_INSTALLED="$installed" FAKE_LOG="$work/log" \
    "$setsid" -w "$BASH" "$script" </dev/null >"$work/out" 2>"$work/err" || status=$?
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

check "nothing missing, not root, no sudo" 1000 none works "cmake git $all_but_git_and_cmake" \
  0 "" "" ""

check "missing, not root, no sudo" 1000 none works "$all_but_git_and_cmake" \
  1 "" "\
install-deps.sh: missing packages: cmake git
install-deps.sh: there is no sudo here; install them as root with:
apt-get update && apt-get install -y --no-install-recommends cmake git" ""

check "missing, not root, sudo allows" 1000 allows works "$all_but_git_and_cmake" \
  0 "installing: cmake git" "" "\
sudo -n true
sudo -n apt-get update -qq
apt-get update -qq (DEBIAN_FRONTEND=)
sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends cmake git
apt-get install -y -qq --no-install-recommends cmake git (DEBIAN_FRONTEND=noninteractive)"

check "missing, not root, sudo refuses without a password" 1000 refuses works "$all_but_git_and_cmake" \
  1 "" "\
install-deps.sh: missing packages: cmake git
install-deps.sh: sudo asks for a password and there is no terminal; install them as root with:
apt-get update && apt-get install -y --no-install-recommends cmake git" "\
sudo -n true"

check "missing, not root, sudo allows but apt-get fails" 1000 allows fails "$all_but_git_and_cmake" \
  1 "installing: cmake git" "\
E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease
install-deps.sh: missing packages: cmake git
install-deps.sh: installing them through sudo failed; install them as root with:
apt-get update && apt-get install -y --no-install-recommends cmake git" "\
sudo -n true
sudo -n apt-get update -qq
apt-get update -qq (DEBIAN_FRONTEND=)"

check "missing, root, no sudo" 0 none works "$all_but_git_and_cmake" \
  0 "installing: cmake git" "" "\
apt-get update -qq (DEBIAN_FRONTEND=)
apt-get install -y -qq --no-install-recommends cmake git (DEBIAN_FRONTEND=noninteractive)"

if ((failures > 0)); then
  exit 1
fi
echo "install-deps.sh: all cases pass"
