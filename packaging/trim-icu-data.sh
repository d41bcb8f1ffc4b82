#!/usr/bin/env bash
# Writes a libicudata without the tables Qt never reads: localized names of languages, regions,
# currencies, units and time zones, spelled-out numbers and transliterators (Qt has its own CLDR
# data for all of that). Collation, converters, normalization, IDNA and break rules stay.
# 31 MB of data become about 17 MB. Usage: trim-icu-data.sh IN.so OUT.so
set -euo pipefail
in="$1"; out="$2"
for tool in icupkg genccode readelf gcc; do
  command -v "$tool" >/dev/null || { echo "trim-icu-data: $tool is missing (icu-devtools)" >&2; exit 1; }
done
soname="$(readelf -d "$in" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"
# The data is one object, icudtNN_dat, at the start of .rodata.
read -r sym value size < <(readelf -sW "$in" | awk '$8 ~ /^icudt[0-9]+_dat$/ {print $8, $2, $3; exit}')
[ -n "${sym:-}" ] || { echo "trim-icu-data: no icudt*_dat in $in" >&2; exit 1; }
read -r addr off < <(readelf -SW "$in" | awk '$2 == ".rodata" {print $4, $5; exit}')
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
name="${sym%_dat}l"   # icudt72 -> icudt72l (little-endian package name)
start=$(( 0x$off + 0x$value - 0x$addr ))
if [[ "$size" == 0x* ]]; then bytes=$(( size )); else bytes="$size"; fi
dd if="$in" of="$work/$name.dat" bs=1M iflag=skip_bytes,count_bytes skip="$start" count="$bytes" status=none
icupkg -l "$work/$name.dat" | grep -E '^(lang|region|curr|unit|zone|rbnf|translit)/' > "$work/drop.txt"
(cd "$work" && icupkg -r drop.txt "$name.dat" >/dev/null && genccode -a gcc -e "${sym%_dat}" "$name.dat" >/dev/null)
sed -i '/\.hidden/d' "$work/${name}_dat.S"
gcc -shared -nostdlib -Wl,-soname,"$soname" -Wl,-z,noexecstack -o "$out" "$work/${name}_dat.S"
