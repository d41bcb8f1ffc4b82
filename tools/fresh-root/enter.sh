#!/usr/bin/env bash
# Runs a command inside a Debian root tree (e.g. one made by debootstrap) as if it were the whole
# machine: private mount and PID namespaces, the tree bind-mounted onto itself and made / with
# pivot_root (a plain chroot forbids user namespaces, which unprivileged suites need), proc and sys
# from the host, a /dev of its own with desktop modes (/dev/fuse 0666), and a fresh /tmp and /run.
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
# A /dev of its own, as udev lays it out on a desktop: the host's device nodes keep their host modes
# (FUSE is often root-only there), while a normal user's suites need /dev/fuse read-write.
mount -t tmpfs -o mode=0755,nosuid tmpfs dev
for n in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0 fuse:10:229; do
  IFS=: read -r name major minor <<<"$n"
  mknod -m 0666 "dev/$name" c "$major" "$minor"
done
mkdir -p dev/pts dev/shm
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts dev/pts
ln -s pts/ptmx dev/ptmx
ln -s /proc/self/fd dev/fd
ln -s /proc/self/fd/0 dev/stdin
ln -s /proc/self/fd/1 dev/stdout
ln -s /proc/self/fd/2 dev/stderr
mount -t tmpfs -o mode=1777 tmpfs dev/shm
mount -t tmpfs -o mode=1777 tmpfs tmp
mount -t tmpfs -o mode=0755 tmpfs run
mkdir -p run/lock run/user oldroot
pivot_root . oldroot
cd /
umount -l /oldroot
rmdir /oldroot 2>/dev/null || true
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
exec "$@"
