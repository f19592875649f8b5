#!/usr/bin/env bash
# Builds the Debian package from a finished build, installs it into a scratch
# root with dpkg, and checks it as a user's system would see it: the files in
# their places, the menu entry and the metainfo valid, the manual pages
# readable and in step with the programs' help, and the installed programs
# running from their installed places.
# Usage: package_test.sh BUILD_DIR GOLDEN_DIR
set -euo pipefail

build=${1:?usage: package_test.sh BUILD_DIR GOLDEN_DIR}
golden=${2:?usage: package_test.sh BUILD_DIR GOLDEN_DIR [hardened|unhardened]}
# Whether the build was made with Debian's hardening flags (an optimised
# build); a debug or sanitizer build's programs are checked for everything
# else.
hardening=${3:-hardened}
desktop_id=io.github.vorlane.Vorlane

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package_test: $*" >&2
  exit 1
}

# The finished build is installed into a staging root, stripped as the
# package's files are, and cpack packs that root: cpack's own install would
# first run the build system over the whole tree, which takes most of the
# test's time and changes nothing in a finished build.
prefix=$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$prefix" ] || fail "CPackConfig.cmake names no installation prefix"
DESTDIR="$work/stage" cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_INSTALL_CMAKE_PROJECTS= \
  -D "CPACK_INSTALLED_DIRECTORIES=$work/stage$prefix;$prefix" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/vorlane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single vorlane_*.deb"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

# What the package asks of the system: the libraries the programs link and
# the Japanese face.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Where the test may change the machine, dpkg checks those against the
# packages installed, without installing.
if [ "$(id -u)" -eq 0 ]; then
  dpkg --dry-run -i "$deb" >"$work/dry-run.log" 2>&1 ||
    fail "the system cannot install the package: $(cat "$work/dry-run.log")"
fi

# A scratch root with an empty package database of its own; the libraries
# the package depends on are the machine's, outside that root. Every path is
# unpacked, also where the machine's dpkg setup leaves out manual pages.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --path-include='*' -i "$deb" \
  >"$work/dpkg.log" 2>&1 || fail "dpkg could not install: $(cat "$work/dpkg.log")"

expected="/usr/bin/vorlane
/usr/bin/vorlane-render
/usr/share/applications/$desktop_id.desktop
/usr/share/icons/hicolor/128x128/apps/$desktop_id.png
/usr/share/icons/hicolor/256x256/apps/$desktop_id.png
/usr/share/icons/hicolor/48x48/apps/$desktop_id.png
/usr/share/icons/hicolor/scalable/apps/$desktop_id.svg
/usr/share/man/man1/vorlane-render.1.gz
/usr/share/man/man1/vorlane.1.gz
/usr/share/metainfo/$desktop_id.metainfo.xml"
installed=$(dpkg --root="$root" -L vorlane | while read -r path; do
  [ -f "$root$path" ] && echo "$path"; done | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"
for program in vorlane vorlane-render; do
  [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
  # Stripped, as Debian ships programs: no symbol table beside the dynamic one.
  ! readelf -SW "$root/usr/bin/$program" | grep -q '\.symtab' || fail "/usr/bin/$program is not stripped"
done
# Debian's usual hardening, checked in the installed programs as
# hardening-check does: position independent, relocations read-only and
# bound at start-up, the stack protector, and the fortified library calls.
for program in vorlane vorlane-render; do
  [ "$hardening" = hardened ] || break
  elf="$root/usr/bin/$program"
  readelf -hW "$elf" | grep -Eq '^ +Type: +DYN' || fail "$program is not position independent"
  readelf -lW "$elf" | grep -q 'GNU_RELRO' || fail "$program has no read-only relocations"
  readelf -dW "$elf" | grep -Eq '\((FLAGS|FLAGS_1)\).*\b(BIND_NOW|NOW)\b' ||
    fail "$program does not bind its symbols at start-up (-z now)"
  readelf --dyn-syms -W "$elf" >"$work/$program.symbols"
  grep -q ' __stack_chk_fail' "$work/$program.symbols" || fail "$program has no stack protector"
  grep -Eq ' __[a-z_]+_chk(@|$)' "$work/$program.symbols" ||
    fail "$program calls no fortified function (-D_FORTIFY_SOURCE)"
done
# The icon at its sizes, and the entry naming it.
for size in 48 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$desktop_id.png"
  [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
    fail "the ${size} px icon is $(identify -format '%m %wx%h' "$icon")"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$desktop_id.svg" ||
  fail "the scalable icon is no SVG"
grep -qx "Icon=$desktop_id" "$root/usr/share/applications/$desktop_id.desktop" ||
  fail "the menu entry names no icon"

# The menu entry and the metainfo, as the desktop and the software centre read them.
entry="$root/usr/share/applications/$desktop_id.desktop"
metainfo="$root/usr/share/metainfo/$desktop_id.metainfo.xml"
desktop-file-validate "$entry" >"$work/entry.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/entry.log")"
grep -qx 'Exec=vorlane' "$entry" || fail "the entry does not start vorlane"
grep -qx 'Name=正多面体' "$entry" || fail "the entry is not named 正多面体"
appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/metainfo.log")"
grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not name the installed entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release entry for $version"

# The manual pages render without a warning, and each documents every
# option its program's help names.
options_in_help() { grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u; }
for program in vorlane vorlane-render; do
  page="$root/usr/share/man/man1/$program.1.gz"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/$program.txt" 2>"$work/man.log"
  [ ! -s "$work/man.log" ] || fail "man $program: $(cat "$work/man.log")"
  grep -q '^NAME' "$work/$program.txt" || fail "$program(1) has no NAME section"
  "$root/usr/bin/$program" --help >"$work/help" || fail "$program --help failed"
  # The viewer's help also lists the toolkit's options; the page names the usual few.
  [ "$program" = vorlane ] && sed -i '/toolkit/,$d' "$work/help"
  for option in $(options_in_help <"$work/help"); do
    grep -qF -- "$option" "$work/$program.txt" || fail "$program(1) does not document $option"
  done
done

# The installed programs run from their places: the viewer names its
# version, the renderer draws the window's first picture.
[ "$(env -u DISPLAY "$root/usr/bin/vorlane" --version)" = "vorlane $version" ] ||
  fail "vorlane --version does not print the package's version $version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/vorlane-render" \
  -o "$work/first.png" 2>"$work/render.log" || fail "vorlane-render: $(cat "$work/render.log")"
differing=$(compare -metric AE "$golden/icosahedron-truncated.png" "$work/first.png" null: 2>&1) ||
  fail "the installed vorlane-render's picture differs in $differing pixels"
echo "package_test: $(basename "$deb") installs $(wc -l <<<"$installed") files; Depends: $depends"
