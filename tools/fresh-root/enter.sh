#!/usr/bin/env bash
# Runs a command inside a Debian root tree (e.g. one made by debootstrap) as if it were the whole
# machine: private mount and PID namespaces, the tree bind-mounted onto itself and made / with
# pivot_root (a plain chroot forbids user namespaces, which unprivileged suites need), proc, sys and
# /dev from the host, and a fresh /tmp and /run.
# Usage: enter.sh [--net] ROOT [COMMAND [ARG...]]     (as root; default command: bash -l)
#   --net  keep the host's network and copy its /etc/resolv.conf in (to install packages); without it
#          the command gets a private network namespace with only loopback, so the suite's fixed ports
#          and servers meet nobody else's.
# The tree is used in place: copy a pristine root first (cp -a) and enter the copy.
set -euo pipefail
net=0
if [ "${1:-}" = --net ]; then net=1; shift; fi
root="$(cd "${1:?usage: enter.sh [--net] ROOT [COMMAND...]}" && pwd)"
shift
[ $# -gt 0 ] || set -- bash -l
[ "$(id -u)" = 0 ] || { echo "enter.sh: run as root" >&2; exit 1; }

if [ -z "${LU_FRESH_ROOT_INSIDE:-}" ]; then
  if [ $net = 1 ]; then
    cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    exec env LU_FRESH_ROOT_INSIDE=1 unshare --mount --propagation private --pid --fork "$0" --net "$root" "$@"
  fi
  exec env LU_FRESH_ROOT_INSIDE=1 unshare --mount --propagation private --pid --fork --net "$0" "$root" "$@"
fi
unset LU_FRESH_ROOT_INSIDE

# Loopback up with the host's ip, before the root (a minbase root has no iproute2) becomes /.
if [ $net = 0 ]; then ip link set lo up; fi
mount --bind "$root" "$root"
cd "$root"
mount -t proc proc proc
mount --rbind /sys sys
mount --rbind /dev dev
# FUSE, for the suites that mount a stand-in device (part of /dev already when the host has it).
[ -e dev/fuse ] || { [ -e /dev/fuse ] && touch dev/fuse && mount --bind /dev/fuse dev/fuse; } || true
mount -t tmpfs -o mode=1777 tmpfs tmp
mount -t tmpfs -o mode=0755 tmpfs run
mkdir -p run/lock run/user dev/shm oldroot
mount -t tmpfs -o mode=1777 tmpfs dev/shm
pivot_root . oldroot
cd /
umount -l /oldroot
rmdir /oldroot 2>/dev/null || true
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
exec "$@"
