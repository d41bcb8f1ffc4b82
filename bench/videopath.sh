#!/usr/bin/env bash
# Video path benchmark: makes phone-like 300-frame MJPEG and H.264 streams with the ffmpeg CLI, pushes
# each through FrameDecoder -> FramePipeline -> V4L2LoopbackWriter into the v4l2-standin device (in a
# private mount namespace, as root) and into /dev/null, and prints per-stage times, fps, latency and the
# ffmpeg CLI's fps on the same stream (decode to yuyv422 into /dev/null; MJPEG with default threads and
# -threads 1, H.264 with slice threads and -threads 1). The ratios compare the /dev/null runs, the same
# sink as the CLI's; the stand-in's FUSE round trips cost about 2 ms a 1080p frame that a kernel device
# does not. With 1080p among the sizes, the PipeWire camera runs too, against a private PipeWire server
# (scripts/services/pipewire.sh): 1080p30 paced through the pipeline into the stand-in and the node at
# once, with an in-process consumer linked (I420, then YUY2): per-frame cost of the PipeWire write beside
# the v4l2 write, and the latency from submitFrame to the consumer's buffer (p50/p99).
#
# usage: bench/videopath.sh [--sizes "720 1080 2160"] [--repeat R] [--soak N] [--no-pipewire]
#   --repeat R run the throughput and ffmpeg CLI measurements R times, interleaved, and print medians
#              (default 3; the machine is shared, single runs wander)
#   --soak N   run N frames per stream through the pipeline (e.g. 10000) to watch RSS stay flat
# LU_BUILD_DIR picks the build directory (default build-bench); inputs are cached in LU_BENCH_DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes="720 1080 2160"
soak=()
repeat=(--repeat 3)
pipewire=(--pipewire)
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes="$2"; shift 2 ;;
    --soak) soak=(--soak "$2"); shift 2 ;;
    --repeat) repeat=(--repeat "$2"); shift 2 ;;
    --no-pipewire) pipewire=(); shift ;;
    *) echo "usage: $0 [--sizes \"720 1080 2160\"] [--repeat R] [--soak N] [--no-pipewire]" >&2; exit 2 ;;
  esac
done

build="${LU_BUILD_DIR:-$root/build-bench}"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENOR_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target bench_videopath v4l2-standin >/dev/null

data="${LU_BENCH_DIR:-/tmp/lu-bench-videopath}"
mkdir -p "$data"
inputs=()
for h in $sizes; do
  case "$h" in
    720) w=1280; rate=6M ;;
    1080) w=1920; rate=12M ;;
    2160) w=3840; rate=40M ;;
    *) echo "unknown size $h" >&2; exit 2 ;;
  esac
  # Moving test pattern with per-frame sensor-like noise, so the coders work as hard as on camera input.
  src="testsrc2=size=${w}x${h}:rate=30,noise=alls=10:allf=t"
  mj="$data/${h}p.mjpeg"
  hv="$data/${h}p.h264"
  [ -s "$mj" ] || ffmpeg -loglevel error -y -f lavfi -i "$src" -frames:v 300 -c:v mjpeg -pix_fmt yuvj420p -q:v 3 -f mjpeg "$mj"
  # A phone encoder's shape: no B-frames, 2 s GOP, one slice per picture, constant-ish bit rate.
  [ -s "$hv" ] || ffmpeg -loglevel error -y -f lavfi -i "$src" -frames:v 300 -c:v libx264 -preset veryfast -profile:v high \
    -bf 0 -g 60 -b:v "$rate" -maxrate "$rate" -bufsize "$rate" -x264-params aud=1:sliced-threads=0 \
    -bsf:v h264_mp4toannexb -f h264 "$hv"
  inputs+=("$mj" "$hv")
done

if [ ${#pipewire[@]} -gt 0 ]; then
  # A private PipeWire server of its own; never the desktop session's.
  rt="$(mktemp -d /tmp/lu-bench.XXXXXX)"
  chmod 700 "$rt"
  trap '"$root/scripts/services/pipewire.sh" stop "$rt" || true; rm -rf "$rt"' EXIT
  "$root/scripts/services/pipewire.sh" start "$rt"
  set -a; . "$rt/env/pipewire.env"; set +a
fi
"$root/tools/v4l2-standin/standin-ns.sh" --standin "$build/bin/v4l2-standin" --node 10 -- \
  "$build/bin/bench_videopath" --device /dev/video10 "${repeat[@]}" "${soak[@]}" "${pipewire[@]}" "${inputs[@]}"
