#!/usr/bin/env bash
# Builds the Windows configuration (scripts/setup_windows.sh) and packs its programs for
# Windows users, in BUILD_DIR/package:
#   youbi-<version>-setup.exe   the installer (NSIS): per user, no administrator rights
#   youbi-<version>-win64.zip   the portable form: the same files in one folder
# Both hold the programs the build has (youbi-format.exe always, youbi.exe when the window is
# built), the manual pages as text, the holiday list with its terms, a README, LICENSE and
# THIRD-PARTY-NOTICES.
#   scripts/package_windows.sh [BUILD_DIR]      (default build-windows/)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${1:-$root/build-windows}"

"$here/setup_windows.sh" "$build"
build="$(cd "$build" && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
if [[ -z $version ]]; then
    echo "package_windows: $build is not a configured build folder" >&2
    exit 1
fi
out="$build/package"
stage="$out/stage"
name="youbi-$version"
rm -rf "$out"
mkdir -p "$stage/manual" "$stage/data"

# What an installation of the build holds: the programs, LICENSE, THIRD-PARTY-NOTICES.
# Stripped: the debugging information would make each program ten times its size.
cmake --install "$build" --prefix "$out/install" --strip >/dev/null
if [[ ! -f "$out/install/bin/youbi-format.exe" ]]; then
    echo "package_windows: the build has no youbi-format.exe ($out/install/bin); nothing to pack" >&2
    exit 1
fi
programs=(youbi-format.exe)
if [[ -f "$out/install/bin/youbi.exe" ]]; then
    programs=(youbi.exe "${programs[@]}")
else
    echo "package_windows: the build has no youbi.exe (the window); packing youbi-format.exe alone"
fi
for file in "${programs[@]}"; do
    cp "$out/install/bin/$file" "$stage/"
done
cp "$build/data/windows-icon/youbi.ico" "$stage/"

# Text files as Notepad reads them everywhere: UTF-8 with CRLF line ends.
crlf() { sed 's/\r*$/\r/'; }
for file in LICENSE THIRD-PARTY-NOTICES; do
    crlf <"$out/install/bin/$file" >"$stage/$file"
done
# The government's holiday list the programs carry built in, with its source and terms, as
# the Linux package installs it: for the user to read, and to compare a newer edition with.
for file in "$out"/install/share/youbi/syukujitsu-*.csv "$out"/install/share/youbi/syukujitsu-*.md; do
    crlf <"$file" >"$stage/data/$(basename "$file")"
done
sed "s/@VERSION@/$version/g" "$root/data/windows/README.txt" | crlf >"$stage/README.txt"
# The manual pages as plain text, formatted the way a UTF-8 terminal shows them.
manual() {
    groff -k -man -Tutf8 -P-cbou -rLL=78n -rLT=78n -rHY=0 "$1" | crlf >"$stage/manual/$2"
}
manual "$root/data/man/youbi-format.1" youbi-format.txt
manual "$root/data/man/youbi.1" youbi.txt
manual "$root/data/man/ja/youbi.1" youbi.ja.txt

# The installer's licence page wraps lines itself: each paragraph of LICENSE on one line.
awk 'NF { line = line (line == "" ? "" : " ") $0; next }
     { if (line != "") print line; print ""; line = "" }
     END { if (line != "") print line }' "$out/install/bin/LICENSE" | crlf >"$out/licence-page.txt"

defines=(-DVERSION="$version" -DSTAGE="$stage" -DICON="$stage/youbi.ico"
    -DLICENCE_PAGE="$out/licence-page.txt" -DOUTFILE="$out/$name-setup.exe")
if [[ -f "$stage/youbi.exe" ]]; then
    # The window takes --pick: the Start menu also gets the entry for picking a date.
    defines+=(-DWINDOW -DPICK)
fi
echo "package_windows: makensis $name-setup.exe"
if ! makensis -V2 -INPUTCHARSET UTF8 "${defines[@]}" "$root/data/windows/installer.nsi" \
    >"$out/makensis.log" 2>&1; then
    cat "$out/makensis.log" >&2
    echo "package_windows: makensis failed" >&2
    exit 1
fi

echo "package_windows: zip $name-win64.zip"
rm -rf "${out:?}/$name"
cp -r "$stage" "$out/$name"
(cd "$out" && zip -q -r -X "$name-win64.zip" "$name")
rm -rf "${out:?}/$name" "$out/install" "$out/licence-page.txt"

echo "package_windows: $out/$name-setup.exe"
echo "package_windows: $out/$name-win64.zip"
