#!/usr/bin/env bash
# Builds the Debian package of the build tree with CPack into a scratch
# folder, checks what it holds and what it depends on, unpacks it with
# dpkg-deb -x into a scratch root (nothing is installed into the system)
# and runs the unpacked programs from there: pdehost on the packaged sample
# PPD and plug-ins, pdedialog --screenshot without a display. The shipped
# menu entry, AppStream metadata and manual pages are checked as shipped,
# and lintian finds no errors.
#   debian-package.sh <build dir> <scratch dir>
set -euo pipefail
build=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch/home"
export LC_ALL=C.UTF-8 HOME=$scratch/home
# No print server: the programs must not need one for a PPD file.
export CUPS_SERVER=$scratch/no-server.sock
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME

fail() {
  echo "debian-package: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -n 20 "$scratch/cpack.log")"
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

# The dependencies are dpkg-shlibdeps', from what the binaries link.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in libc6 libcups2 libexpat1 libplist3 libqt6widgets6 libstdc++6; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/pdehost usr/bin/pdedialog usr/lib/qlseries/libhost.so \
            usr/lib/qlseries/PlugIns/FinishingPDE.plugin/Contents/Info.plist \
            usr/lib/qlseries/PlugIns/FinishingPDE.plugin/Contents/Resources/de.lproj/Localizable.strings \
            usr/lib/qlseries/PlugIns/ImageLayoutPDE.plugin/Contents/Resources/de.lproj/Localizable.strings \
            usr/share/qlseries/QLSeries.ppd \
            usr/share/man/man1/pdehost.1.gz usr/share/man/man1/pdedialog.1.gz \
            usr/share/applications/pdedialog.desktop \
            usr/share/icons/hicolor/scalable/apps/pdedialog.svg \
            usr/share/metainfo/com.orvo.pdedialog.metainfo.xml \
            usr/share/bash-completion/completions/pdehost \
            usr/share/bash-completion/completions/pdedialog \
            usr/share/doc/qlseries-panels/copyright usr/share/doc/qlseries-panels/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
ls "$root"/usr/lib/qlseries/PlugIns/*.plugin/Contents/*-linux/*.so >/dev/null ||
  fail "the package lacks the plug-in modules"

# The unpacked host program finds its library, plug-ins and sample PPD
# beside itself, in the unpacked tree.
library=$(ldd "$root/usr/bin/pdehost" | awk '$1 == "libhost.so" { print $3 }')
[ "$(realpath "$library")" = "$(realpath "$root/usr/lib/qlseries/libhost.so")" ] ||
  fail "the unpacked pdehost loads libhost.so from ${library:-nowhere}"
state=$("$root/usr/bin/pdehost" --json) || fail "the unpacked pdehost failed"
for kind in QLSeries.Finishing QLSeries.ImageLayout; do
  grep -q "\"kind\": \".*\.print\.pde\.$kind\"" <<<"$state" ||
    fail "the unpacked pdehost shows no $kind panel"
done
ppd=$(realpath "$root/usr/share/qlseries/QLSeries.ppd")
grep -qF "\"ppd\": \"$ppd\"" <<<"$state" || fail "the unpacked pdehost does not open $ppd"

"$root/usr/bin/pdedialog" --duplex long-edge --set ZRBooklet=True --screenshot "$scratch/shots" ||
  fail "the unpacked pdedialog --screenshot failed"
for tab in General Finishing ImageLayout Summary; do
  file -b "$scratch/shots/$tab.png" | grep -q '^PNG image data' ||
    fail "the unpacked pdedialog wrote no $tab.png"
done

"$here/metadata-valid.sh" "$root/usr/share/applications/pdedialog.desktop" \
  "$root/usr/share/metainfo/com.orvo.pdedialog.metainfo.xml"
for program in pdehost pdedialog; do
  "$here/man-help.sh" "$root/usr/bin/$program" "$root/usr/share/man/man1/$program.1.gz"
done

lintian --fail-on error "$deb" \
  >"$scratch/lintian.log" 2>&1 || fail "lintian: $(cat "$scratch/lintian.log")"
rm -rf "$scratch"
