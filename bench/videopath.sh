#!/usr/bin/env bash
# Video path benchmark: makes phone-like 300-frame MJPEG (without and with restart markers) and H.264 streams
# each through FrameDecoder -> FramePipeline -> V4L2LoopbackWriter into the v4l2-standin device (in a
# private mount namespace, as root) and into /dev/null, and prints per-stage times, fps, CPU time per frame,
# latency and RSS beside the ffmpeg CLI on the same stream (decode to yuyv422 into /dev/null) with its
# default threads, with our threading, and on one thread (-threads 1 -filter_threads 1). The headline is
# CPU per frame: fps ratios mostly show how many threads each side uses. Streams above 1080p run at their
# own size (the CLI's output size) and again through the default 1080p cap. The stand-in's FUSE round
# trips cost about 2 ms a 1080p frame that a kernel device does not, so ratios use the /dev/null runs.
#
# That throughput mode is a diagnostic (per-stage times, the pipeline without the window). What users pay
# is --real-app, the headline: the real Lumenor (bench/realapp.py), the phone simulator replaying each
# stream at 30 fps over TCP, and the written fps, its every-second minimum, CPU per written frame, window
# renders per second and RSS for the window's own renderer choice, Qt's OpenGL route, and Lumenor pinned to
# two cores, each beside the ffmpeg CLI decoding the same stream to yuyv422 at 30 fps (-re) in the same run
# (default threads and one thread); the idle pairing screen (no phone) comes first.
#
# --real-app --baseline DIR compares two builds instead: DIR (another tree's build, e.g. main's, used as
# it is) as A and LU_BUILD_DIR as B, interleaved per stream (A B, then B A, ...) for --repeat rounds, the
# window's own renderer only, the CLI beside each A row; read medians over the rounds. Run it pinned
# (e.g. taskset -c 0-5) and state the load it prints.
#
# With 1080p among the sizes, the PipeWire camera runs too, against a private PipeWire server
# (scripts/services/pipewire.sh): 1080p30 paced through the pipeline, each output alone, with an
# in-process consumer linked (I420, then YUY2): per-frame cost of the PipeWire write beside the v4l2
# write, and the latency from submitFrame to the consumer's buffer (p50/p99).
#
# usage: bench/videopath.sh [--sizes "720 1080 2160"] [--repeat R] [--soak N] [--preview-size WxH|full] [--no-pipewire]
#                           [--real-app [--seconds S] [--baseline DIR]] [--build] [--help]
#   --repeat R run the throughput and ffmpeg CLI measurements R times, interleaved, and print medians
#              (default 3; the machine is shared, single runs wander)
#   --preview-size WxH|full  the window's preview area (default 778x862, the live view at the window's default size)
#   --soak N   run N frames per stream through the pipeline (e.g. 10000) to watch RSS stay flat
#   --build    build the programs in LU_BUILD_DIR first (the bench's own build-bench is always brought up
#              to date; a directory it was pointed at is used as it is unless asked)
# LU_BUILD_DIR picks the build directory (default build-bench); inputs are cached in LU_BENCH_DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes="720 1080 2160"
soak=()
preview=()
repeat=(--repeat 3)
pipewire=(--pipewire)
realapp=0
seconds=60
build_asked=0
baseline=""
usage() { sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d' | sed 's/^# \{0,1\}//'; }
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes="$2"; shift 2 ;;
    --soak) soak=(--soak "$2"); shift 2 ;;
    --preview-size) preview=(--preview-size "$2"); shift 2 ;;
    --repeat) repeat=(--repeat "$2"); shift 2 ;;
    --no-pipewire) pipewire=(); shift ;;
    --real-app) realapp=1; shift ;;
    --seconds) seconds="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    --build) build_asked=1; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "usage: $0 [--sizes \"720 1080 2160\"] [--repeat R] [--soak N] [--preview-size WxH|full] [--no-pipewire] [--real-app [--seconds S]]" >&2; exit 2 ;;
  esac
done

build="${LU_BUILD_DIR:-$root/build-bench}"
programs=(bench_videopath v4l2-standin Lumenor lumenor-phone-sim)
if [ -z "${LU_BUILD_DIR:-}" ] || [ "$build_asked" = 1 ]; then
  if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENOR_BUILD_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" --target "${programs[@]}" lumenor_rcc >/dev/null
else
  # Somebody else's build (a test tree, a release): measured as it is, never rebuilt behind their back.
  for p in "${programs[@]}"; do
    [ -x "$build/bin/$p" ] || { echo "$build/bin/$p is not built; build it or pass --build" >&2; exit 2; }
  done
fi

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
  rs="$data/${h}p.restarts.mjpeg"
  hv="$data/${h}p.h264"
  mjargs=(-f lavfi -i "$src" -frames:v 300 -c:v mjpeg -pix_fmt yuvj420p -q:v 3 -f mjpeg)
  # The same with a restart marker after every row of blocks and the standard Huffman tables, as camera
  # encoders write them (the CLI's slice threads do both).
  rsargs=(-f lavfi -i "$src" -frames:v 300 -c:v mjpeg -pix_fmt yuvj420p -q:v 3 -threads 4 -thread_type slice -f mjpeg)
  # A phone encoder's shape: no B-frames, a key frame every 2 s and only then (x264's scene-cut
  # detection put one every 12-15 frames into this noisy pattern, which phone encoders do not), one
  # slice per picture, constant-ish bit rate.
  hvargs=(-f lavfi -i "$src" -frames:v 300 -c:v libx264 -preset veryfast -profile:v high -bf 0 -g 60
    -b:v "$rate" -maxrate "$rate" -bufsize "$rate" -x264-params aud=1:sliced-threads=0:scenecut=0
    -bsf:v h264_mp4toannexb -f h264)
  # A cached stream is made again when the recipe it was made with changed.
  for pair in "mj:$mj" "rs:$rs" "hv:$hv"; do
    kind="${pair%%:*}"; out="${pair#*:}"
    case "$kind" in
      mj) args=("${mjargs[@]}") ;;
      rs) args=("${rsargs[@]}") ;;
      *) args=("${hvargs[@]}") ;;
    esac
    recipe="${args[*]}"
    if [ ! -s "$out" ] || [ "$(cat "$out.recipe" 2>/dev/null)" != "$recipe" ]; then
      ffmpeg -loglevel error -y "${args[@]}" "$out"
      printf '%s\n' "$recipe" > "$out.recipe"
    fi
  done
  inputs+=("$mj" "$rs" "$hv")
done

realapp_row() { # build input label [realapp.py options...]
  local dir="$1" input="$2" label="$3" name h cap rec
  shift 3
  name="$(basename "$input")"
  h="${name%%p.*}"
  cap=1; [ "$h" -gt 1080 ] && cap=2
  rec="$(mktemp -d /tmp/lu-realapp-rec.XXXXXX)"
  "$root/tools/v4l2-standin/standin-ns.sh" --standin "$dir/bin/v4l2-standin" --node "10:--record,$rec,--keep,1" -- \
    python3 "$root/bench/realapp.py" --lumenor "$dir/bin/Lumenor" --sim "$dir/bin/lumenor-phone-sim" \
    --stream "$input" --frames-log "$rec/frames.log" --seconds "$seconds" --cap "$cap" --label "$label" "$@" ||
    echo "$label: run failed"
  rm -rf "$rec"
}

if [ "$realapp" = 1 ] && [ -n "$baseline" ]; then
  for p in "${programs[@]}"; do
    [ -x "$baseline/bin/$p" ] || [ "$p" = bench_videopath ] || { echo "$baseline/bin/$p is not built" >&2; exit 2; }
  done
  rounds="${repeat[1]}"
  echo "A/B: A = $baseline, B = $build; ${rounds} rounds interleaved, ${seconds} s a row; CPU ms per written frame"
  for input in "${inputs[@]}"; do
    name="$(basename "$input")"
    for ((r = 1; r <= rounds; r++)); do
      echo "# $name round $r, load average $(cut -d' ' -f1-3 /proc/loadavg)"
      if [ $((r % 2)) = 1 ]; then
        realapp_row "$baseline" "$input" "A $name"
        realapp_row "$build" "$input" "B $name" --no-cli
      else
        realapp_row "$build" "$input" "B $name" --no-cli
        realapp_row "$baseline" "$input" "A $name"
      fi
    done
  done
  exit 0
fi

if [ "$realapp" = 1 ]; then
  echo "Headline: the real Lumenor, stream replayed at 30 fps for ${seconds} s per row, beside the ffmpeg CLI on the"
  echo "same stream at 30 fps (-re, to yuyv422; default threads / -threads 1); load average $(cut -d' ' -f1-3 /proc/loadavg)"
  for mode in default opengl; do
    python3 "$root/bench/realapp.py" --lumenor "$build/bin/Lumenor" --sim "$build/bin/lumenor-phone-sim" \
      --seconds "$seconds" --backend "$mode" --label "idle pairing screen $mode" || echo "idle $mode: run failed"
  done
  for input in "${inputs[@]}"; do
    name="$(basename "$input")"
    for mode in default opengl two-cores; do
      extra=(--backend "$mode")
      [ "$mode" = two-cores ] && extra=(--backend default --cores "0,1")
      realapp_row "$build" "$input" "$name $mode" "${extra[@]}"
    done
  done
  exit 0
fi

if [ ${#pipewire[@]} -gt 0 ]; then
  # A private PipeWire server of its own; never the desktop session's.
  rt="$(mktemp -d /tmp/lu-bench.XXXXXX)"
  chmod 700 "$rt"
  trap '"$root/scripts/services/pipewire.sh" stop "$rt" || true; rm -rf "$rt"' EXIT
  "$root/scripts/services/pipewire.sh" start "$rt"
  set -a
  # shellcheck source=/dev/null # written by the service just started; not there to follow beforehand
  . "$rt/env/pipewire.env"
  set +a
fi
"$root/tools/v4l2-standin/standin-ns.sh" --standin "$build/bin/v4l2-standin" --node 10 -- \
  "$build/bin/bench_videopath" --device /dev/video10 "${repeat[@]}" "${soak[@]}" "${preview[@]}" "${pipewire[@]}" "${inputs[@]}"
