#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass the reference validators, and the metainfo's
# launchable names the desktop entry that exists. Usage: desktop_metadata.sh DIR (the build's packaging/,
# which holds both as configured from their templates)
set -euo pipefail
pkg="$1"
id=software.quillon.Lumenor
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
out="$(desktop-file-validate "$pkg/$id.desktop" 2>&1)" || { echo "FAIL: desktop entry: $out"; exit 1; }
[ -z "$out" ] || { echo "FAIL: desktop-file-validate complains: $out"; exit 1; }
out="$(appstreamcli validate --no-net "$pkg/$id.metainfo.xml" 2>&1)" || { echo "FAIL: metainfo: $out"; exit 1; }
if grep -qE '^[EW]:' <<<"$out"; then echo "FAIL: appstreamcli reports: $out"; exit 1; fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$pkg/$id.metainfo.xml" ||
  { echo "FAIL: the metainfo does not launch $id.desktop"; exit 1; }
grep -q '^StartupWMClass=Lumenor$' "$pkg/$id.desktop" || { echo "FAIL: StartupWMClass is not Lumenor"; exit 1; }
echo "1 passed, 0 failed"
