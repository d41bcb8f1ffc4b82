#!/usr/bin/env bash
# Builds the FFmpeg libraries that the release archive carries: the source of the FFmpeg this Debian
# release ships (the version of the installed libavcodec-dev, which the programs were built
# against, with Debian's patches), LGPL only, with just what Lumenor uses (the H.264 and VP8
# decoders, the Opus encoder, swscale) and no hardware or external codec libraries but libopus. Same sonames and
# symbol versions as the distribution's libavcodec/libavutil/libswscale, so the programs built
# against those load it. Debian's own build is GPL (x264, x265) and pulls in about 60 further
# libraries. The source comes through apt from the package sources this system is configured with.
# Usage: build-ffmpeg.sh CACHE_DIR   (prints the install prefix; built once per source version)
# The prefix keeps, for the archive's source bundle, the exact source (source/: .dsc and tarballs),
# this script (build-ffmpeg.sh) and the configure options used (configure-options.txt).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="$1"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"

flags=(--enable-shared --disable-static --disable-programs --disable-doc --disable-debug
       --disable-autodetect --disable-everything --disable-avdevice --disable-avformat --disable-avfilter
       --disable-swresample --disable-postproc --disable-network
       --enable-decoder=h264 --enable-parser=h264 --enable-decoder=vp8 --enable-parser=vp8 --enable-encoder=libopus --enable-libopus
       --enable-pthreads --enable-x86asm --enable-pic)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "build-ffmpeg: the release archive is built on Debian 12 or 13 (it takes FFmpeg's source through apt)" >&2
  exit 1
fi
package="$(dpkg-query -W -f='${source:Package}' libavcodec-dev 2>/dev/null || true)"
version="$(dpkg-query -W -f='${source:Version}' libavcodec-dev 2>/dev/null || true)"
[ -n "$version" ] || { echo "build-ffmpeg: libavcodec-dev is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
key="$(printf '%s %s %s' "$package" "$version" "${flags[*]}" | sha256sum | cut -c1-12)"
prefix="$cache/ffmpeg-$key"
if [ -f "$prefix/.done" ]; then echo "$prefix"; exit 0; fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/dl"
# deb-src twins of this system's own apt sources: no mirror is named here.
"$here/apt-sources.py" --deb-src > "$work/src.sources"
# Lists and cache of its own: nothing of the system's apt state is touched, and a normal user can run it.
apt_opts=(-o "Dir::Etc::SourceList=$work/src.sources" -o Dir::Etc::SourceParts=/nonexistent
          -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User=root)
echo "build-ffmpeg: fetching $package $version source from the configured apt sources" >&2
apt-get "${apt_opts[@]}" update -qq >&2
(cd "$work/dl" && apt-get "${apt_opts[@]}" source -qq --download-only "$package=$version" >&2)
(cd "$work" && dpkg-source -q -x dl/"${package}"_*.dsc src >&2)

echo "build-ffmpeg: building (${flags[*]})" >&2
(cd "$work/src" && ./configure --prefix="$prefix" --libdir="$prefix/lib" "${flags[@]}" >&2 &&
   make -j"${LU_BUILD_JOBS:-$(nproc)}" >&2 && make install >&2)
cp "$work/src/COPYING.LGPLv2.1" "$prefix/COPYING.LGPLv2.1"
mkdir -p "$prefix/source"
cp "$work/dl/"* "$prefix/source/"
cp "$0" "$prefix/build-ffmpeg.sh"
{
  echo "$package $version (Debian source package; its .dsc and tarballs are in source/)"
  echo "unpacked with: dpkg-source -x ${package}_*.dsc src"
  echo "configured in src/ with: ./configure --prefix=PREFIX --libdir=PREFIX/lib ${flags[*]}"
  echo "built with: make && make install"
} > "$prefix/configure-options.txt"
touch "$prefix/.done"
rm -rf "$work"
echo "$prefix"
