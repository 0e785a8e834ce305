#!/usr/bin/env bash
# Runs the commands of the README's "By hand, with CMake" section (its
# indented lines) exactly as written, one after the other, in a copy of this
# tree without its build folders, so that documented commands cannot stop
# working unnoticed. scripts/test.sh calls it after installing what it needs.
# Exits non-zero when the section has no command or a command fails.
set -euo pipefail
cd "$(dirname "$0")/.."

heading='### By hand, with CMake'
mapfile -t commands < <(awk -v heading="$heading" '
  $0 == heading { inside = 1; next }
  /^#/ { inside = 0 }
  inside && /^    [^ ]/ { sub(/^    /, ""); print }' README.md)
if ((${#commands[@]} == 0)); then
  echo "readme-commands.sh: no command found under \"$heading\" in README.md" >&2
  exit 1
fi
for command in "${commands[@]}"; do
  case "$command" in
    *scripts/test.sh*)
      echo "readme-commands.sh: \"$command\" would run the test command inside itself" >&2
      exit 1
      ;;
  esac
done

copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
bash scripts/copy-tree.sh "$copy"

cd "$copy"
for command in "${commands[@]}"; do
  echo "README command: $command"
  if ! bash -euo pipefail -c "$command"; then
    echo "readme-commands.sh: the README command \"$command\" failed" >&2
    exit 1
  fi
done
echo "readme-commands.sh: all ${#commands[@]} README commands work as written"
