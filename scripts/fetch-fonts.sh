#!/usr/bin/env bash
# Fetches the six Geist font files (npm package geist, OFL) into qml/resources/fonts when missing.
# --check: only tell, by the exit status (0 all present, 1 some missing), and fetch nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dest="$(dirname "$here")/qml/resources/fonts"
files=(geist-sans/Geist-Regular.ttf geist-sans/Geist-Medium.ttf geist-sans/Geist-SemiBold.ttf
       geist-sans/Geist-Bold.ttf geist-mono/GeistMono-Regular.ttf geist-mono/GeistMono-Medium.ttf)
need=0
for f in "${files[@]}"; do [ -s "$dest/$(basename "$f")" ] || need=1; done
[ $need -eq 1 ] || exit 0
[ "${1:-}" != --check ] || exit 1
mkdir -p "$dest"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
( cd "$tmp" && npm pack --silent geist@1.7.2 >/dev/null && tar xzf geist-1.7.2.tgz )
for f in "${files[@]}"; do cp "$tmp/package/dist/fonts/$f" "$dest/"; done
cp "$tmp/package/LICENSE.TXT" "$dest/OFL.txt" 2>/dev/null || cp "$tmp/package/LICENSE"* "$dest/OFL.txt" 2>/dev/null || true
echo "fetch-fonts: Geist fonts in $dest"
