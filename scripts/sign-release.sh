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
  [ $# -ge 2 ] || die "$1 needs a value"
  case "$1" in
    -o) out="$2" ;;
    --version) version="$2" ;;
    --notes-url) notes="$2" ;;
    --rollout) rollout="$2" ;;
    --min-version) minv="$2" ;;
    *) die "unknown argument: $1" ;;
  esac
  shift 2
done

# Every value is checked here and the manifest is built by a JSON library, never spliced as text.
plain_version='^[0-9]+(\.[0-9]+)*([-+][0-9A-Za-z]+(\.[0-9A-Za-z]+)*)?$'
https_url='^https://[A-Za-z0-9.-]+(:[0-9]+)?(/[^[:space:]"\\]*)?$'
[ -f "$archive" ] || die "no archive at $archive"
[ -f "$key" ] || die "no private key at $key"
[[ "$url" =~ $https_url ]] || die "archive URL must be an https:// address: '$url'"
[ -z "$notes" ] || [[ "$notes" =~ $https_url ]] || die "--notes-url must be an https:// address: '$notes'"
[ -z "$minv" ] || [[ "$minv" =~ $plain_version ]] || die "--min-version is not a plain version: '$minv'"
[ -z "$rollout" ] || [[ "$rollout" =~ ^(0(\.[0-9]+)?|1(\.0+)?)$ ]] || die "--rollout must be a number from 0 to 1: '$rollout'"
[ -z "$version" ] || [[ "$version" =~ $plain_version ]] || die "--version is not a plain version: '$version'"

# The version announced is the one the archive carries (its VERSION file's first line, trimmed, the
# rule the installer and the client use too); clients refuse any other.
unzip -Z1 "$archive" VERSION >/dev/null 2>&1 || die "archive has no VERSION file"
packaged="$(unzip -p "$archive" VERSION | head -n 1)"
packaged="${packaged#"${packaged%%[![:space:]]*}"}"
packaged="${packaged%"${packaged##*[![:space:]]}"}"
[[ "$packaged" =~ $plain_version ]] || die "archive VERSION is not a plain version: '$packaged'"
[ -n "$version" ] || version="$packaged"
[ "$version" = "$packaged" ] || die "archive holds $packaged, not $version"

size="$(stat -c %s "$archive")"
sha="$(sha256sum "$archive" | cut -d' ' -f1)"
sig="$(openssl pkeyutl -sign -inkey "$key" -rawin -in "$archive" | base64 -w0)"
[ "$(printf '%s' "$sig" | base64 -d | wc -c)" = 64 ] || die "openssl did not produce an Ed25519 signature"

manifest="$(python3 - "$version" "$minv" "$notes" "$rollout" "$url" "$sha" "$size" "$sig" <<'PY'
import json, sys
version, minv, notes, rollout, url, sha, size, sig = sys.argv[1:]
m = {"version": version}
if minv:
    m["min_version"] = minv
if notes:
    m["notes_url"] = notes
if rollout:
    m["rollout"] = float(rollout)
m["platforms"] = {"linux-x86_64": {"url": url, "sha256": sha, "size": int(size), "signature": sig}}
print(json.dumps(m, indent=2))
PY
)"
printf '%s\n' "$manifest" | python3 -m json.tool >/dev/null || die "built an invalid manifest"
if [ -n "$out" ]; then
  printf '%s\n' "$manifest" > "$out.tmp.$$" && mv -f "$out.tmp.$$" "$out"
else
  printf '%s\n' "$manifest"
fi
