#!/usr/bin/env bash
# Runs a command in a private mount namespace whose /dev is a writable copy of the host's /dev (a tmpfs
# holding bind mounts of the host's entries), with v4l2-standin devices at /dev/videoN, so device
# detection runs unchanged and the host's /dev is untouched. As root it uses a plain mount namespace; as
# a normal user an unprivileged user namespace mapped to root (FUSE then needs access to /dev/fuse).
#
# usage: standin-ns.sh [--standin PATH] [--node N[:OPTIONS]]... [--fake-sys-module] -- COMMAND [ARGS...]
#   --standin PATH     the v4l2-standin program (default: $LU_V4L2_STANDIN, then PATH)
#   --node N:OPTIONS   start a stand-in at /dev/videoN; OPTIONS are v4l2-standin options, comma-separated
#                      (e.g. --node 10:--lock,640x480,--record,/tmp/rec)
#   --fake-sys-module  mount an empty tmpfs on /sys/module, so a test can create /sys/module/<name>
# Inside, LU_V4L2_STANDIN names the program and LU_STANDIN_NS=1 is set. Exits 77 (skip) only where neither
# root nor an unprivileged user namespace gives a private mount namespace, or FUSE cannot be used.
set -euo pipefail

standin="${LU_V4L2_STANDIN:-}"
nodes=()
fake_sys_module=0
while [ $# -gt 0 ]; do
  case "$1" in
    --standin) standin="$2"; shift 2 ;;
    --node) nodes+=("$2"); shift 2 ;;
    --fake-sys-module) fake_sys_module=1; shift ;;
    --) shift; break ;;
    *) echo "standin-ns: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "standin-ns: no command given" >&2; exit 2; }
[ -n "$standin" ] || standin="$(command -v v4l2-standin || true)"
[ -x "$standin" ] || { echo "standin-ns: v4l2-standin not found (--standin PATH)" >&2; exit 2; }

if [ "${LU_STANDIN_NS_INNER:-}" != 1 ]; then
  ns=()
  if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    ns=(unshare --mount --propagation private)
  elif unshare --user --map-root-user --mount --propagation private true 2>/dev/null; then
    ns=(unshare --user --map-root-user --mount --propagation private)
  else
    echo "standin-ns: needs root or unprivileged user namespaces for a private mount namespace; skipping" >&2
    exit 77
  fi
  # The stand-ins are FUSE files: their server opens /dev/fuse itself (inside a user namespace the
  # setuid fusermount3 is no help). udev makes /dev/fuse crw-rw-rw- on a desktop; a container without
  # udev may leave it crw------- root.
  if [ ! -e /dev/fuse ]; then
    echo "standin-ns: /dev/fuse does not exist (FUSE is not in this kernel, or not loaded: modprobe fuse as root); skipping" >&2
    exit 77
  fi
  if [ ! -r /dev/fuse ] || [ ! -w /dev/fuse ]; then
    echo "standin-ns: /dev/fuse is $(stat -c '%A %U:%G' /dev/fuse), which $(id -un) cannot open; udev makes it" \
      "crw-rw-rw- on a desktop, and the v4l2 stand-in suites run once it is (as root: chmod 0666 /dev/fuse); skipping" >&2
    exit 77
  fi
  args=(--standin "$standin")
  for n in "${nodes[@]}"; do args+=(--node "$n"); done
  [ "$fake_sys_module" = 1 ] && args+=(--fake-sys-module)
  # The namespace's scratch mount point is made out here so that it can be removed afterwards.
  scratch="$(mktemp -d /tmp/lu-standin.XXXXXX)"
  set +e
  env LU_STANDIN_NS_INNER=1 LU_STANDIN_SCRATCH="$scratch" "${ns[@]}" "$0" "${args[@]}" -- "$@"
  rc=$?
  rmdir "$scratch" 2>/dev/null
  exit "$rc"
fi

# --- inside the private namespace ---
tmp="$LU_STANDIN_SCRATCH"
mount -t tmpfs lu-standin "$tmp"
mkdir "$tmp/dev"
mount -t tmpfs -o mode=755 lu-standin-dev "$tmp/dev"
# A new /dev built from bind mounts rather than an overlay: a file system mounted inside a user
# namespace cannot open device nodes, while a bind mount of the host's node still can. Mounts below
# /dev (pts, shm, mqueue) come along recursively.
shopt -s dotglob nullglob
for e in /dev/*; do
  name="${e#/dev/}"
  if [ -L "$e" ]; then
    cp -P "$e" "$tmp/dev/$name"
  elif [ -d "$e" ]; then
    mkdir "$tmp/dev/$name"
    mount --rbind "$e" "$tmp/dev/$name"
  else
    : >"$tmp/dev/$name"
    mount --bind "$e" "$tmp/dev/$name" 2>/dev/null || rm -f "$tmp/dev/$name"
  fi
done
shopt -u dotglob nullglob
mount --rbind "$tmp/dev" /dev

if [ "$fake_sys_module" = 1 ]; then
  mount -t tmpfs lu-standin-sysmod /sys/module
fi

# shellcheck disable=SC2317 # run by the EXIT trap; shellcheck 0.9 takes a trap's function for dead code
cleanup() {
  # The stand-ins end when their mount goes away; the namespace dies with the last of them.
  awk '$3 ~ /^fuse/ && $2 ~ "^/dev/video" {print $2}' /proc/self/mounts | while read -r m; do
    umount -l "$m" 2>/dev/null || true
  done
}
trap cleanup EXIT

for spec in "${nodes[@]}"; do
  n="${spec%%:*}"
  opts=()
  if [ "$spec" != "$n" ]; then IFS=',' read -r -a opts <<< "${spec#*:}"; fi
  "$standin" --create "${opts[@]}" "/dev/video$n"
done

export LU_V4L2_STANDIN="$standin" LU_STANDIN_NS=1
set +e
"$@"
rc=$?
set -e
exit "$rc"
