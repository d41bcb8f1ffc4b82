#!/usr/bin/env bash
# Signs a release archive with the publisher's Ed25519 key and writes its update manifest.
# The private key stays wherever the caller keeps it; this script only reads it.
# Usage: sign-release.sh ARCHIVE.zip PRIVATE_KEY.pem ARCHIVE_URL [-o manifest.json]
#        [--version V] [--notes-url URL] [--rollout FRACTION] [--min-version V]
set -euo pipefail
die() { echo "sign-release: $*" >&2; exit 1; }
[ $# -ge 3 ] || die "usage: sign-release.sh ARCHIVE.zip PRIVATE_KEY.pem ARCHIVE_URL [-o FILE] [--version V] [--notes-url URL] [--rollout R] [--min-version V]"
archive="$1"; key="$2"; url="$3"; shift 3
out=""; version=""; notes=""; rollout=""; minv=""
while [ $# -gt 0 ]; do
  case "$1" in
    -o) out="$2"; shift 2 ;;
    --version) version="$2"; shift 2 ;;
    --notes-url) notes="$2"; shift 2 ;;
    --rollout) rollout="$2"; shift 2 ;;
    --min-version) minv="$2"; shift 2 ;;
    *) die "unknown argument: $1" ;;
  esac
done
[ -f "$archive" ] || die "no archive at $archive"
[ -f "$key" ] || die "no private key at $key"
# The version announced is the one the archive carries; clients refuse any other.
packaged="$(unzip -p "$archive" VERSION | tr -d '[:space:]')" || die "archive has no VERSION file"
[ -n "$version" ] || version="$packaged"
[ "$version" = "$packaged" ] || die "archive holds $packaged, not $version"

size="$(stat -c %s "$archive")"
sha="$(sha256sum "$archive" | cut -d' ' -f1)"
sig="$(openssl pkeyutl -sign -inkey "$key" -rawin -in "$archive" | base64 -w0)"
json_str() { python3 -c 'import json,sys; print(json.dumps(sys.argv[1]))' "$1"; }

manifest="{
  \"version\": $(json_str "$version"),"
[ -n "$minv" ] && manifest+="
  \"min_version\": $(json_str "$minv"),"
[ -n "$notes" ] && manifest+="
  \"notes_url\": $(json_str "$notes"),"
[ -n "$rollout" ] && manifest+="
  \"rollout\": $rollout,"
manifest+="
  \"platforms\": {
    \"linux-x86_64\": {
      \"url\": $(json_str "$url"),
      \"sha256\": \"$sha\",
      \"size\": $size,
      \"signature\": \"$sig\"
    }
  }
}"
if [ -n "$out" ]; then printf '%s\n' "$manifest" > "$out"; else printf '%s\n' "$manifest"; fi
