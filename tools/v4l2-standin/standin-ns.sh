#!/usr/bin/env bash
# Runs a command in a private mount namespace whose /dev is a writable overlay of the host's /dev, with
# v4l2-standin devices at /dev/videoN, so device detection runs unchanged and the host's /dev is untouched.
#
# usage: standin-ns.sh [--standin PATH] [--node N[:OPTIONS]]... [--fake-sys-module] -- COMMAND [ARGS...]
#   --standin PATH     the v4l2-standin program (default: $LU_V4L2_STANDIN, then PATH)
#   --node N:OPTIONS   start a stand-in at /dev/videoN; OPTIONS are v4l2-standin options, comma-separated
#                      (e.g. --node 10:--lock,640x480,--record,/tmp/rec)
#   --fake-sys-module  mount an empty tmpfs on /sys/module, so a test can create /sys/module/<name>
# Inside, LU_V4L2_STANDIN names the program and LU_STANDIN_NS=1 is set. Needs root; exits 77 (skip) otherwise.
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
  if [ "$(id -u)" != 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
    echo "standin-ns: needs root and mount namespaces; skipping" >&2
    exit 77
  fi
  args=(--standin "$standin")
  for n in "${nodes[@]}"; do args+=(--node "$n"); done
  [ "$fake_sys_module" = 1 ] && args+=(--fake-sys-module)
  # The namespace's scratch mount point is made out here so that it can be removed afterwards.
  scratch="$(mktemp -d /tmp/lu-standin.XXXXXX)"
  set +e
  env LU_STANDIN_NS_INNER=1 LU_STANDIN_SCRATCH="$scratch" unshare --mount --propagation private "$0" "${args[@]}" -- "$@"
  rc=$?
  rmdir "$scratch" 2>/dev/null
  exit "$rc"
fi

# --- inside the private namespace ---
tmp="$LU_STANDIN_SCRATCH"
mount -t tmpfs lu-standin "$tmp"
mkdir -p "$tmp/upper" "$tmp/work" "$tmp/park"

# Mounts below /dev are not part of an overlay of /dev: park them and put them back on top.
mapfile -t subs < <(awk '$5 ~ "^/dev/[^/]+$" {print $5}' /proc/self/mountinfo | sort -u)
for i in "${!subs[@]}"; do
  mkdir -p "$tmp/park/$i"
  mount --move "${subs[$i]}" "$tmp/park/$i"
done
mount -t overlay -o "lowerdir=/dev,upperdir=$tmp/upper,workdir=$tmp/work" lu-standin-dev /dev
for i in "${!subs[@]}"; do
  mkdir -p "${subs[$i]}"
  mount --move "$tmp/park/$i" "${subs[$i]}"
done

if [ "$fake_sys_module" = 1 ]; then
  mount -t tmpfs lu-standin-sysmod /sys/module
fi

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
