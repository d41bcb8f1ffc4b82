#!/usr/bin/env bash
# Every commit subject after the start commit is at most 72 characters and opens with a subsystem
# prefix, "word: " or "word/word: " (tests: ..., video/decode: ..., run.sh: ...). Merge commits are
# left out: git writes their subjects. Older history is not judged.
# Usage: commits.sh <source dir>
#   LU_COMMITS_START, LU_COMMITS_END  the range judged (start excluded), to try the check on others.
# Skips (77) outside a git checkout, or where the start commit is not in this clone's history.
set -euo pipefail
src="${1:?usage: commits.sh <source dir>}"
# The last commit before the check came in.
start="${LU_COMMITS_START:-a0f96f65c7fc8d6d078a8b032660bebc01d95d92}"
end="${LU_COMMITS_END:-HEAD}"
max=72
prefix='^[A-Za-z0-9][A-Za-z0-9_.+-]*(/[A-Za-z0-9][A-Za-z0-9_.+-]*)?: [^ ]'
# Characters, not bytes: subjects may hold non-ASCII text.
export LC_ALL=C.UTF-8

if ! command -v git >/dev/null 2>&1; then
  echo "SKIP: git is not installed"
  exit 77
fi
# The checkout of this tree, not one that merely holds an unpacked copy of it.
top="$(git -C "$src" rev-parse --show-toplevel 2>/dev/null || true)"
if [ -z "$top" ] || [ "$(cd "$top" && pwd -P)" != "$(cd "$src" && pwd -P)" ]; then
  echo "SKIP: $src is not a git checkout"
  exit 77
fi
if ! git -C "$src" cat-file -e "$start^{commit}" 2>/dev/null; then
  echo "SKIP: the start commit $start is not in this clone (a shallow clone?)"
  exit 77
fi
if ! git -C "$src" merge-base --is-ancestor "$start" "$end"; then
  echo "commits.sh: $start is not an ancestor of $end: history was rewritten under it" >&2
  exit 1
fi

bad=0
n=0
while IFS= read -r line; do
  n=$((n + 1))
  hash="${line%% *}"
  subject="${line#* }"
  why=""
  if [ ${#subject} -gt $max ]; then why="${#subject} characters, at most $max"; fi
  if ! [[ "$subject" =~ $prefix ]]; then why="${why:+$why; }no subsystem prefix (\"word: \" or \"word/word: \")"; fi
  if [ -n "$why" ]; then
    bad=$((bad + 1))
    echo "commits.sh: $hash \"$subject\": $why"
  fi
done < <(git -C "$src" log --no-merges --format='%h %s' "$start..$end")

if [ $bad -gt 0 ]; then
  echo "commits.sh: $bad of $n commit subjects after ${start:0:12} break the rule; reword them before merging"
  exit 1
fi
echo "commits.sh: $n commit subjects after ${start:0:12} up to $end keep the rule"
