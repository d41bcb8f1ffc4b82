#!/usr/bin/env bash
# No shellcheck finding in any shell script of the tree: every *.sh and every file whose first line
# starts sh or bash (.ci/run, say). Build and output folders (/build*, /out*, any folder with a
# CMakeCache.txt) are not part of the tree.
# Usage: shellcheck.sh <source dir>
# Skips (77) without shellcheck.
set -euo pipefail
src="$(cd "${1:?usage: shellcheck.sh <source dir>}" && pwd)"
if ! command -v shellcheck >/dev/null 2>&1; then
  echo "SKIP: shellcheck is not installed (scripts/packages.txt lists it)"
  exit 77
fi

cd "$src"
mapfile -d '' all < <(find . \( -name .git -o -path './build*' -o -path './out*' \
  -o \( -type d -exec test -e '{}/CMakeCache.txt' \; \) \) -prune -o -type f -print0)
scripts=()
for f in "${all[@]}"; do
  f="${f#./}"
  case "$f" in
    *.sh | *.bash) scripts+=("$f") ;;
    *)
      first=""
      IFS= read -r -n 128 first <"$f" 2>/dev/null || true
      if [[ "$first" =~ ^#![[:space:]]*[^[:space:]]*/(env[[:space:]]+)?(ba|da|k)?sh([[:space:]]|$) ]]; then
        scripts+=("$f")
      fi
      ;;
  esac
done
if [ ${#scripts[@]} -eq 0 ]; then
  echo "shellcheck.sh: no shell scripts found under $src" >&2
  exit 1
fi
mapfile -t scripts < <(printf '%s\n' "${scripts[@]}" | sort)

echo "shellcheck.sh: $(shellcheck --version | sed -n 's/^version: //p'), ${#scripts[@]} scripts: ${scripts[*]}"
if shellcheck "${scripts[@]}"; then
  echo "shellcheck.sh: no findings"
  exit 0
fi
echo "shellcheck.sh: findings above; fix them, or disable one with a comment that says why it is wrong"
exit 1
