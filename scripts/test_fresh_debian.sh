#!/usr/bin/env bash
# Before a release: the README's two commands (scripts/run.sh, then scripts/test.sh) on a
# fresh minimal Debian 12, as a new user would run them. A clean clone of the committed tree
# goes into a new debootstrap root (--variant=minbase, nothing but the essential packages),
# and the two commands run there as root, so that everything they need must come from the
# set-up scripts. Takes about as long as the whole suite plus the downloads; not run in CI.
#   scripts/test_fresh_debian.sh [WORK_DIR]     (default build-fresh/; needs root)
# YOUBI_DEBIAN_MIRROR picks the mirror (default http://deb.debian.org/debian). To keep it to a
# few cores, start it under taskset (taskset -c 0-3 ...): the scripts use as many jobs as
# nproc reports.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
work="${1:-$root/build-fresh}"
mirror="${YOUBI_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

if [[ $(id -u) -ne 0 ]]; then
    echo "test_fresh_debian: needs root (debootstrap, chroot, mounts); run it with sudo" >&2
    exit 1
fi
for tool in debootstrap git unshare chroot; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "test_fresh_debian: $tool is missing (apt-get install -y debootstrap git util-linux)" >&2
        exit 1
    fi
done

mkdir -p "$work"
work="$(cd "$work" && pwd)"
rootfs="$work/root"
log="$work/fresh.log"

# Every mount lives in the mount namespace of the one command below and ends with it; a root
# that still has one is not deleted through it.
if grep -q " $rootfs[/ ]" /proc/self/mounts; then
    echo "test_fresh_debian: something is mounted inside $rootfs; unmount it first" >&2
    exit 1
fi
rm -rf "$rootfs"
mkdir -p "$work/cache"

echo "test_fresh_debian: debootstrap --variant=minbase bookworm from $mirror into $rootfs"
if ! debootstrap --variant=minbase --cache-dir="$work/cache" bookworm "$rootfs" "$mirror" \
    >"$work/debootstrap.log" 2>&1; then
    tail -n 20 "$work/debootstrap.log" >&2
    echo "test_fresh_debian: debootstrap failed; the whole log is $work/debootstrap.log" >&2
    exit 1
fi
cp /etc/resolv.conf "$rootfs/etc/resolv.conf"

# The committed tree only, as CI and a new user get it.
git clone --quiet --no-local --no-hardlinks "$root" "$rootfs/root/youbi"
echo "test_fresh_debian: clean clone of $(git -C "$rootfs/root/youbi" log --oneline -1)"

echo "test_fresh_debian: bash scripts/run.sh, then bash scripts/test.sh, inside the root; log $log"
started=$SECONDS
status=0
# /dev and /sys from the host, its own /proc (a process namespace of its own) and its own
# /dev/shm; the environment of a fresh root shell: no LANG, no DISPLAY.
unshare --mount --pid --fork --kill-child -- bash -euc '
    rootfs=$1
    shift
    # The root is a mount point of its own, so that a test inside may unshare its mounts.
    mount --bind "$rootfs" "$rootfs"
    mount --rbind /dev "$rootfs/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$rootfs/dev/shm"
    mount -t proc proc "$rootfs/proc"
    mount --rbind /sys "$rootfs/sys"
    exec chroot "$rootfs" /usr/bin/env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
        "$@"
' _ "$rootfs" bash -c 'cd /root/youbi && bash scripts/run.sh && bash scripts/test.sh' \
    </dev/null >"$log" 2>&1 || status=$?
minutes=$(((SECONDS - started) / 60))
grep -E '^(setup|run|test|test_windows|package|package_windows):|tests passed' "$log" || true

if ((status == 0)); then
    echo "test_fresh_debian: both commands passed on a fresh Debian 12 in $minutes minutes"
    rm -rf "$rootfs"
else
    tail -n 40 "$log" >&2
    echo "test_fresh_debian: failed (exit $status) after $minutes minutes; the root is kept in" \
        "$rootfs, the whole log is $log" >&2
fi
exit "$status"
