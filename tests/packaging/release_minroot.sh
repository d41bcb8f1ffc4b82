#!/usr/bin/env bash
# The release archive on a machine that has none of the build's libraries: a minimal root of the
# build machine's Debian release (debootstrap minbase from this system's own apt sources, plus Xvfb
# and the libraries every desktop has) gets the unpacked archive; a
# normal user whose home has a blank in its name runs install.sh; Lumenor starts through the installed
# desktop entry's Exec line under Xvfb, connects to the phone simulator and decodes the first frame.
# Usage: release_minroot.sh BUILD_DIR VERSION   (exit 77: skipped, with the reason on standard output)
#        release_minroot.sh --prepare   (only makes the cached root, which needs the network; exit 0 when
#                                        it is ready, 77 with the reason when it cannot be made)
# The root is made once and cached under $LU_RELEASE_CACHE (default ~/.cache/lumenor-release);
# each run works on a throw-away overlay of it.
set -euo pipefail
prepare=0
if [ "${1:-}" = --prepare ]; then prepare=1; else
  build="$(cd "$1" && pwd)"
  version="$2"
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# Not in a user namespace: dpkg gives the root's files many owners (root, shadow, utmp, _apt, ...) and the
# test then runs as a second user, while a normal user's namespace maps only that user's own id unless
# /etc/subuid grants it more (debootstrap also needs mknod, which no user namespace allows).
[ "$(id -u)" = 0 ] || skip "needs root: the Debian root holds files of many owners and the test switches to a second user," \
  "which a user namespace of $(id -un)'s one id cannot hold; run ./test.sh as root to include it"
for tool in debootstrap chroot unshare ip unzip patchelf xwininfo import convert python3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

cache="${LU_RELEASE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumenor-release}"
mkdir -p "$cache"
# The archive needs the C library and libstdc++ of the release it was built on: a root of that release.
# shellcheck disable=SC1091 # the running system's
codename="$(. /etc/os-release 2>/dev/null && printf '%s' "${VERSION_CODENAME:-}")"
# shellcheck disable=SC1091
release="$(. /etc/os-release 2>/dev/null && printf 'Debian %s' "${VERSION_ID:-}")"
[ -n "$codename" ] || skip "/etc/os-release names no release (VERSION_CODENAME) to make the root of"
# Xvfb, and what a desktop always has: GL/EGL with Mesa, X11 and xcb, Wayland client libraries,
# fontconfig and fonts, GLib, D-Bus, the Vulkan loader, PipeWire's client library, OpenSSL, Kerberos.
desktop=(xvfb xauth libgl1 libegl1 libopengl0 libgl1-mesa-dri libglx-mesa0 libegl-mesa0 libgbm1 libdrm2
  libx11-6 libx11-xcb1 libxcb1 libxcb-glx0 libxcb-randr0 libxcb-render0 libxcb-shape0 libxcb-shm0
  libxcb-sync1 libxcb-xfixes0 libxcb-xinput0 libxcb-xkb1 libxkbcommon0 libxkbcommon-x11-0 libsm6 libice6
  libxext6 libxrender1 libxi6 libwayland-client0 libwayland-cursor0 libwayland-egl1 libfontconfig1
  fonts-dejavu-core libfreetype6 libharfbuzz0b libpng16-16 libglib2.0-0 libdbus-1-3 libvulkan1
  libpipewire-0.3-0 libssl3 libgssapi-krb5-2 libgnutls30 libnettle8 libzstd1 liblzma5 libbz2-1.0 libproxy1v5)
key="$(printf '%s\n' "$codename" "${desktop[@]}" | sha256sum | cut -c1-12)"
root="$cache/$codename-desktop-$key"
user=lumi
home="/home/Lumi Tester"

if [ -z "${LU_MINROOT_INSIDE:-}" ] && [ ! -f "$root/.ready" ]; then
  base="$cache/$codename-minbase"
  if [ ! -f "$base/.ready" ]; then
    # This system's own package source for the release; the project names no mirror.
    mirror="$("$here/../../packaging/apt-sources.py" --uri "$codename" 2>"$cache/apt-sources.log")" ||
      skip "no apt source to make a $release root from: $(cat "$cache/apt-sources.log")"
    echo "release_minroot: debootstrap --variant=minbase $codename from $mirror"
    rm -rf "$base.tmp"
    debootstrap --variant=minbase "$codename" "$base.tmp" "$mirror" \
      > "$cache/debootstrap.log" 2>&1 || skip "cannot make a $release root (no network?): see $cache/debootstrap.log"
    touch "$base.tmp/.ready"
    mv "$base.tmp" "$base"
  fi
  echo "release_minroot: adding Xvfb and the desktop libraries"
  rm -rf "$root.tmp"
  cp -a "$base" "$root.tmp"
  cp /etc/resolv.conf "$root.tmp/etc/resolv.conf" 2>/dev/null || true
  mount -t proc proc "$root.tmp/proc"
  trap 'umount "$root.tmp/proc" 2>/dev/null || true' EXIT
  if ! chroot "$root.tmp" sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends ${desktop[*]} && apt-get clean" > "$cache/apt-root.log" 2>&1; then
    umount "$root.tmp/proc"
    skip "cannot install the desktop libraries into the root (no network?): see $cache/apt-root.log"
  fi
  umount "$root.tmp/proc"
  trap - EXIT
  chroot "$root.tmp" useradd -m -d "$home" -s /bin/bash "$user"
  touch "$root.tmp/.ready"
  mv "$root.tmp" "$root"
fi
if [ "$prepare" = 1 ]; then echo "release_minroot: the $release root is ready in $root"; exit 0; fi

if [ -z "${LU_MINROOT_INSIDE:-}" ]; then
  # The rest runs in private mount and network namespaces: the mounts vanish with it whatever way
  # it ends, and its X display, discovery port and loopback connections meet no other test's.
  # shellcheck disable=SC2016 # "$0" "$@" are for the inner bash, which gets them as its arguments
  exec env LU_MINROOT_INSIDE=1 unshare --mount --propagation private --net \
    bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi

# The archive from the built programs, by the script the package target runs, but not through the
# build tool: a build step during a test run could rewrite files other tests are using.
# No display from outside: from this network namespace an X client would miss the suite's server's
# abstract socket and reach it through its path in /tmp/.X11-unix, which wedges that server (Qt's
# offscreen platform opens a connection when DISPLAY is set). The root gets its own below.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

echo "release_minroot: building the release archive"
release_out="$build/release-check"
mkdir -p "$release_out"
# The archive's FFmpeg comes through apt once and is cached; without it (no network) the archive cannot
# be built, as release_archive says too.
"$here/../../packaging/build-ffmpeg.sh" "$cache/ffmpeg" > "$release_out/ffmpeg.log" 2>&1 ||
  skip "cannot build the archive's FFmpeg (no network for its source?): $(tail -n 3 "$release_out/ffmpeg.log")"
"$here/../../packaging/make-release.sh" "$build/bin" "$(cd "$here/../.." && pwd)" "$release_out" "$version" \
  "$build/icons/hicolor" > "$release_out/make-release.log" 2>&1 || fail "make-release.sh failed: see $release_out/make-release.log"
zip="$release_out/Lumenor-$version-linux-x86_64.zip"

# The archive's own FFmpeg, libjpeg-turbo and libopus pass the decoder tests and the Opus encoder
# tests (all but the one that decodes Opus, which Lumenor never does): copies of the test programs
# whose RUNPATH points at the archive's lib/ (a RUNPATH reaches no child such as the ffmpeg CLI).
stage="${zip%-linux-x86_64.zip}"
checks="$(mktemp -d /tmp/lu-archive-libs.XXXXXX)"
trap 'rm -rf "$checks"' EXIT
for t in tst_framedecoder tst_h264decoder tst_jpegdecoder tst_audioencoder; do
  cp "$build/bin/$t" "$checks/$t"
  patchelf --set-rpath "$stage/lib" "$checks/$t"
done
grep -q "$stage/lib/libavcodec.so" <(ldd "$checks/tst_framedecoder") || fail "the decoder test does not load the archive's libavcodec"
mapfile -t encoder_cases < <("$checks/tst_audioencoder" -functions | sed 's/()$//' | grep -v '^packetsDecodeBackToTheTone$')
for t in "tst_framedecoder" "tst_h264decoder" "tst_jpegdecoder" "tst_audioencoder ${encoder_cases[*]}"; do
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen LU_BIN_DIR="$build/bin" LU_SOURCE_DIR="$here/../.." "$checks/"$t > "$checks/out.log" 2>&1 ||
    fail "with the archive's libraries, $(cut -d' ' -f1 <<<"$t") fails: $(grep -E 'FAIL|Totals' "$checks/out.log" | head -n 5)"
done
rm -rf "$checks"
echo "release_minroot: the archive's FFmpeg passes the H.264/JPEG decoder and Opus encoder tests"

# A throw-away overlay of the cached root.
run="$(mktemp -d /tmp/lu-minroot.XXXXXX)"
mount -t tmpfs tmpfs "$run"
mkdir "$run/upper" "$run/work" "$run/root"
mount -t overlay overlay -o "lowerdir=$root,upperdir=$run/upper,workdir=$run/work" "$run/root"
R="$run/root"
mount -t proc proc "$R/proc"
mount --rbind /dev "$R/dev"
mount -t tmpfs -o mode=1777 tmpfs "$R/tmp"
uid="$(chroot "$R" id -u "$user")"
gid="$(chroot "$R" id -g "$user")"
mkdir -p "$R/run/user/$uid"
chown "$uid:$gid" "$R/run/user/$uid"
chmod 700 "$R/run/user/$uid"
# chroot and env exec the program, so a command started with it in the background has $! as its pid.
as_user=(chroot --userspec="$uid:$gid" "$R" /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user"
         PATH=/usr/local/bin:/usr/bin:/bin XDG_RUNTIME_DIR="/run/user/$uid" LANG=C.UTF-8)
pids=()
cleanup() {
  # Newest first: Lumenor ends before its display and its phone go.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  # Anything else still running inside this run's root (only ours: the root is private to this run).
  for p in /proc/[0-9]*; do
    if [ "$(readlink "$p/root" 2>/dev/null)" = "$R" ]; then kill "${p#/proc/}" 2>/dev/null || true; fi
  done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  mkdir -p "$release_out/minroot"
  cp "$run"/*.log "$release_out/minroot/" 2>/dev/null || true
  umount -R "$run" 2>/dev/null || umount -l "$run" 2>/dev/null || true
  rmdir "$run" 2>/dev/null || true
}
trap cleanup EXIT

# Unpacked as the user would, by the user.
mkdir -p "$R$home/Downloads/Lumenor"
unzip -q "$zip" -d "$R$home/Downloads/Lumenor"
chown -R "$uid:$gid" "$R$home/Downloads"

# Every ELF file of the archive resolves all its libraries inside the root.
missing="$(chroot "$R" sh -c "find '$home/Downloads/Lumenor' -type f \( -name '*.so*' -o -name Lumenor -o -name lu-updater \) \
             -exec ldd {} + 2>&1 | grep 'not found' | sort -u" || true)"
[ -z "$missing" ] || fail "libraries missing on a plain $release desktop:
$missing"

# shellcheck disable=SC2016 # $HOME is the user's, so the user's shell expands it
"${as_user[@]}" bash -c 'cd "$HOME/Downloads/Lumenor" && ./install.sh' > "$run/install.log" 2>&1 ||
  fail "install.sh failed as a normal user: $(cat "$run/install.log")"
entry="$R$home/.local/share/applications/software.quillon.Lumenor.desktop"
[ -f "$entry" ] || fail "install.sh wrote no desktop entry at ${entry#"$R"}"
if command -v desktop-file-validate >/dev/null; then
  complaints="$(desktop-file-validate "$entry" 2>&1)" || fail "the installed desktop entry does not validate: $complaints"
  [ -z "$complaints" ] || fail "desktop-file-validate complains about the installed entry: $complaints"
fi
# lu-updater at the install root starts on its own (no inherited library path).
"${as_user[@]}" "$home/.local/share/Lumenor/lu-updater" --help > "$run/updater.log" 2>&1 ||
  grep -q 'Usage\|usage' "$run/updater.log" ||
  fail "<root>/lu-updater does not start by itself: $(head -c 600 "$run/updater.log")"

# The Exec line, split as the Desktop Entry rules say, with the field code %U left empty.
mapfile -d '' -t argv < <(python3 "$here/desktop_exec.py" "$entry")
[ "${#argv[@]}" -ge 1 ] || fail "no Exec line in the installed desktop entry"

# X display inside the root, on a number no X server of this machine has: the tools below run outside
# the root, and an X client that cannot reach a display's abstract socket falls back to the path in
# /tmp/.X11-unix, which would be another test's server. The number comes back on a descriptor.
n=57
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
"${as_user[@]}" Xvfb ":$n" -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3> "$run/display" > "$run/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -s "$run/display" ] && break; sleep 0.1; done
[ -s "$run/display" ] || fail "Xvfb did not start in the root: $(cat "$run/xvfb.log")"
display=":$(tr -d '[:space:]' < "$run/display")"

"$build/bin/lumenor-phone-sim" --no-beacon --port 0 --listen 127.0.0.1 > "$run/sim.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do grep -q 'listening on port' "$run/sim.log" && break; sleep 0.1; done
port="$(sed -n 's/.*listening on port \([0-9]*\).*/\1/p' "$run/sim.log" | head -n1)"
[ -n "$port" ] || fail "the phone simulator did not start: $(cat "$run/sim.log")"

"${as_user[@]}" DISPLAY="$display" "${argv[@]}" --connect "127.0.0.1:$port" > "$run/lumenor.log" 2>&1 &
pids+=($!)
lumenor_pid=$!
# The window counts as shown once it is mapped and the screen holds more than a flat fill.
shot="$release_out/minroot/first-frame.png"
mkdir -p "$(dirname "$shot")"
decoded=0
window=0
for _ in $(seq 600); do
  kill -0 "$lumenor_pid" 2>/dev/null || break
  grep -q 'First video frame decoded' "$run/lumenor.log" && decoded=1
  if [ $window = 0 ]; then
    for id in $(xwininfo -display "$display" -root -tree 2>/dev/null | awk '/"Lumenor/ {print $1}'); do
      xwininfo -display "$display" -id "$id" 2>/dev/null | grep -q 'IsViewable' || continue
      import -display "$display" -window root "$shot" 2>/dev/null &&
        [ "$(convert "$shot" -format %k info: 2>/dev/null || echo 0)" -gt 64 ] && window=1
    done
  fi
  [ $decoded = 1 ] && [ $window = 1 ] && break
  sleep 0.1
done
if [ $decoded != 1 ] || [ $window != 1 ]; then
  state="window $([ $window = 1 ] && echo shown || echo "not shown"), first frame $([ $decoded = 1 ] && echo decoded || echo "not decoded")"
  fail "Lumenor from the archive in a minimal $release root: $state
windows: $(xwininfo -display "$display" -root -tree 2>&1 | grep -i lumenor)
$(tail -n 40 "$run/lumenor.log")"
fi
echo "release_minroot: $(grep -m1 'First video frame decoded' "$run/lumenor.log" | sed 's/^<[0-9]>//')"
echo "release_minroot: archive $(stat -c %s "$zip") bytes; window shown and first frame decoded in a minimal $release root"
echo "1 passed, 0 failed"
