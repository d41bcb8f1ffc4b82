#!/usr/bin/env bash
# Builds the FFmpeg libraries that the release archive carries: Debian 12's FFmpeg 5.1 source (with
# Debian's patches), LGPL only, with just what Lumenor uses (the H.264 decoder, the Opus encoder,
# swscale) and no hardware or external codec libraries but libopus. Same sonames and symbol versions
# as Debian's libavcodec59/libavutil57/libswscale6, so the programs built against those load it.
# Debian's own build is GPL (x264, x265) and pulls in about 60 further libraries.
# Usage: build-ffmpeg.sh CACHE_DIR   (prints the install prefix; built once per source version)
set -euo pipefail
cache="$1"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"

flags=(--enable-shared --disable-static --disable-programs --disable-doc --disable-debug
       --disable-autodetect --disable-everything --disable-avdevice --disable-avformat --disable-avfilter
       --disable-swresample --disable-postproc --disable-network
       --enable-decoder=h264 --enable-parser=h264 --enable-encoder=libopus --enable-libopus
       --enable-pthreads --enable-x86asm --enable-pic)

# The version Debian ships today; the source comes through apt from Debian's own mirror.
version="$(dpkg-query -W -f='${Version}' libavcodec59 2>/dev/null || true)"
[ -n "$version" ] || { echo "build-ffmpeg: libavcodec59 is not installed" >&2; exit 1; }
key="$(printf '%s %s' "$version" "${flags[*]}" | sha256sum | cut -c1-12)"
prefix="$cache/ffmpeg-$key"
if [ -f "$prefix/.done" ]; then echo "$prefix"; exit 0; fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/lists/partial"
mirror="$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
          awk '{for (i = 1; i <= NF; i++) if ($i ~ /^https?:.*\/debian\/?$/) {sub(/\/$/, "", $i); print $i; exit}}' || true)"
mirror="${mirror:-http://deb.debian.org/debian}"
cat > "$work/src.sources" <<EOF
Types: deb-src
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: ${mirror}-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_opts=(-o "Dir::Etc::SourceList=$work/src.sources" -o Dir::Etc::SourceParts=/nonexistent
          -o "Dir::State::Lists=$work/lists" -o APT::Sandbox::User=root)
echo "build-ffmpeg: fetching ffmpeg $version source" >&2
apt-get "${apt_opts[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_opts[@]}" source -qq --download-only "ffmpeg=$version" >&2)
(cd "$work" && dpkg-source -q -x ffmpeg_*.dsc src >&2)

echo "build-ffmpeg: building (${flags[*]})" >&2
(cd "$work/src" && ./configure --prefix="$prefix" --libdir="$prefix/lib" "${flags[@]}" >&2 &&
   make -j"${LU_BUILD_JOBS:-$(nproc)}" >&2 && make install >&2)
cp "$work/src/COPYING.LGPLv2.1" "$prefix/COPYING.LGPLv2.1"
touch "$prefix/.done"
rm -rf "$work"
echo "$prefix"
