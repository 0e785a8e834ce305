#!/usr/bin/env bash
# Runs the plain leg of the test command (bash scripts/test.sh plain) as the
# user nobody, in a copy of this tree that nobody owns and with a HOME of its
# own, so that a test or a script that works only for root cannot pass
# unnoticed. scripts/test.sh calls it when it runs as root.
# Where this machine cannot run a program as nobody it says so in one line
# and exits 0; a leg that fails exits 1. The last line it prints says which.
set -euo pipefail
cd "$(dirname "$0")/.."
user=nobody

cannot() {
  echo "unprivileged leg not run: $1"
  exit 0
}

if [ "$(id -u)" -ne 0 ]; then
  echo "unprivileged-leg.sh: only root can run a leg as $user" >&2
  exit 2
fi
command -v runuser >/dev/null || cannot "there is no runuser here"
id -u "$user" >/dev/null 2>&1 || cannot "there is no user $user here"

top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
mkdir "$top/home" "$top/tree"
bash scripts/copy-tree.sh "$top/tree"
# Refused, as runuser below is, in a user namespace that does not map the
# user's id.
chown -R "$user:" "$top" 2>/dev/null || cannot "the files cannot be given to user $user"
# The folders of PATH that the user may search: root's own (say, under
# /root) would be no part of a login of that user.
user_path="$(runuser -u "$user" -- bash -c '
  IFS=: read -ra folders <<<"$1"
  kept=()
  for folder in "${folders[@]}"; do
    if [ -n "$folder" ] && [ -d "$folder" ] && [ -x "$folder" ]; then
      kept+=("$folder")
    fi
  done
  test -w "$2" && (IFS=:; echo "${kept[*]}")' bash "$PATH" "$top/tree" 2>/dev/null)" ||
  cannot "runuser -u $user fails, or $user cannot reach $top"

# No variable of the caller's comes along but that PATH: the leg sees what
# a fresh login of that user would.
runuser -u "$user" -- env -i PATH="$user_path" HOME="$top/home" \
  bash "$top/tree/scripts/test.sh" plain 2>&1 | tee "$top/leg.log" || {
  echo "unprivileged-leg.sh: the plain leg failed as user $user" >&2
  exit 1
}
echo "unprivileged leg as $user: $(grep 'tests passed' "$top/leg.log")"
