#!/usr/bin/env bash
# Copies the files of this working tree, committed or not, into the folder
# given (which must exist), so that edits are checked before they are
# committed; ignored files (build folders) stay behind, and so does .git.
#   bash scripts/copy-tree.sh <folder>
set -euo pipefail
destination="$(cd "$1" && pwd)"
cd "$(dirname "$0")/.."

git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    # A file deleted but not yet staged is still listed.
    if [ -e "$file" ]; then
      printf '%s\0' "$file"
    fi
  done |
  tar -c --null -T - | tar -x -C "$destination"
