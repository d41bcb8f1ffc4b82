#!/usr/bin/env bash
# Every C++ file of src, tests, tools and bench matches .clang-format; names each file that differs and
# shows what clang-format would change. src/gpu/spv is generated and not checked.
# Usage: format.sh <source dir>
# Skips (77) without clang-format 14: other versions lay out the same style differently. CLANG_FORMAT
# names the program to use.
set -euo pipefail
src="$(cd "${1:?usage: format.sh <source dir>}" && pwd)"
want_major=14

cf="${CLANG_FORMAT:-}"
if [ -z "$cf" ]; then
  for c in clang-format-$want_major clang-format; do
    if command -v "$c" >/dev/null 2>&1; then cf="$c"; break; fi
  done
fi
if [ -z "$cf" ] || ! command -v "$cf" >/dev/null 2>&1; then
  echo "SKIP: clang-format is not installed (scripts/packages.txt lists it)"
  exit 77
fi
version="$("$cf" --version)"
major="$(sed -nE 's/.*version ([0-9]+)\..*/\1/p' <<<"$version")"
if [ "$major" != "$want_major" ]; then
  echo "SKIP: $cf is version ${major:-unknown}; the tree is formatted by clang-format $want_major"
  exit 77
fi

cd "$src"
mapfile -d '' files < <(find src tests tools bench -path src/gpu/spv -prune -o -type f \
  \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.c' -o -name '*.cu' \
     -o -name '*.h' -o -name '*.hpp' -o -name '*.hh' \) -print0 | sort -z)
if [ ${#files[@]} -eq 0 ]; then
  echo "format.sh: no C++ files found under $src" >&2
  exit 1
fi

bad=()
for f in "${files[@]}"; do
  if ! out="$("$cf" --dry-run --Werror "$f" 2>&1)"; then
    bad+=("$f")
    # Anything but a layout difference (an unreadable .clang-format, say) is shown as it came.
    grep -q -- '-Wclang-format-violations' <<<"$out" || echo "$f: $out"
  fi
done
if [ ${#bad[@]} -eq 0 ]; then
  echo "format.sh: ${#files[@]} C++ files match .clang-format ($cf, version $major)"
  exit 0
fi
for f in "${bad[@]}"; do
  echo "--- $f: what clang-format -i would change"
  diff -u --label "$f" --label "$f (formatted)" "$f" <("$cf" "$f") | head -n 40 || true
done
echo "format.sh: ${#bad[@]} of ${#files[@]} C++ files differ from .clang-format (run $cf -i on them):"
printf '  %s\n' "${bad[@]}"
exit 1
