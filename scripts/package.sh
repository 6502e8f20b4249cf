#!/usr/bin/env bash
# Builds the Debian binary package with dpkg-buildpackage from a copy of the sources inside
# the build folder, so that nothing is written beside the source tree, and runs lintian on it.
#   scripts/package.sh [BUILD_DIR]    → BUILD_DIR/deb/youbi_<version>_<arch>.deb
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
"$here/setup.sh" --packages-only

build="${1:-$root/build}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
out="$build/deb"
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
upstream="${version%-*}"
source="$out/youbi-$upstream"

rm -rf "$out"
mkdir -p "$source"
# The tracked files when this is a git checkout; otherwise everything but build folders.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        (cd "$root" && xargs -0 cp --parents -t "$source")
else
    tar -C "$root" --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . |
        tar -C "$source" -xf -
fi

jobs="${YOUBI_JOBS:-$(nproc 2>/dev/null || echo 2)}"
echo "package: building youbi $version in $source"
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage --build=binary --no-sign) >"$out/build.log" 2>&1 || {
    tail -n 40 "$out/build.log" >&2
    echo "package: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    exit 1
}
rm -rf "$source"

deb="$out/youbi_${version}_$(dpkg --print-architecture).deb"
echo "package: $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Depends\|Installed-Size\):/package:   \1:/p'
echo "package: lintian"
lintian --fail-on error --info "$deb"
