#!/usr/bin/env bash
# The release tree holds no part of Qt Shader Tools (GPL-3 only) nor the Qt5Compat QML module that
# brought it: no such file, no ELF file that needs it, nothing in the programs' and bundled libraries'
# run-time closure (ldd, through their RUNPATH and the system's libraries) that loads it.
# Usage: release_shadertools.sh BUILD_DIR VERSION
# Skips (77) where the archive's FFmpeg is neither cached nor can be built (no network the first time).
set -euo pipefail
build="$(cd "$1" && pwd)"; version="$2"
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/../.." && pwd)"
cache="${LU_RELEASE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumenor-release}"
fail() { echo "FAIL: $*"; exit 1; }

out="$build/release-shadertools-check"
rm -rf "$out"
mkdir -p "$out"
if ! "$src/packaging/build-ffmpeg.sh" "$cache/ffmpeg" > "$out/build-ffmpeg.log" 2>&1; then
  echo "SKIP: the archive's FFmpeg is not cached and cannot be built here: $(tail -n 3 "$out/build-ffmpeg.log")"
  exit 77
fi
# Not through the build tool: a build step during a test run could rewrite files other tests use.
"$src/packaging/make-release.sh" "$build/bin" "$src" "$out" "$version" "$build/icons/hicolor" \
  > "$out/make-release.log" 2>&1 || fail "make-release.sh failed: $(tail -n 20 "$out/make-release.log")"
tree="$out/Lumenor-$version"
[ -x "$tree/Lumenor" ] || fail "no release tree at $tree"

found="$(find "$tree" \( -iname '*ShaderTools*' -o -path '*/qml/Qt5Compat' \) -printf '%P\n')"
[ -z "$found" ] || fail "the release tree holds: $found"

elves=0
while IFS= read -r -d '' f; do
  case "$(head -c 4 "$f" | od -An -c | tr -d ' ')" in *ELF*) ;; *) continue ;; esac
  elves=$((elves + 1))
  if readelf -d "$f" | grep -q 'NEEDED.*libQt6ShaderTools'; then
    fail "${f#"$tree"/} needs libQt6ShaderTools"
  fi
  if ldd "$f" 2>/dev/null | grep -q 'libQt6ShaderTools'; then
    fail "${f#"$tree"/} loads libQt6ShaderTools: $(ldd "$f" | grep ShaderTools)"
  fi
done < <(find "$tree" -type f \( -name '*.so*' -o -name Lumenor -o -name lu-updater \) -print0)
[ "$elves" -gt 10 ] || fail "only $elves ELF files in the release tree"
rm -rf "$out"
echo "release_shadertools: $elves ELF files, none needs or loads Qt Shader Tools; 1 passed, 0 failed"
