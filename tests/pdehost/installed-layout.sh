#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, which differs from the
# configured one, and runs the installed host program without options: it
# must find the installed plug-ins and sample PPD from its own location, and
# the installed layout must hold together on its own (library path,
# bundles, resources).
#   installed-layout.sh <build dir> <scratch prefix>
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [ "$(realpath -m "$configured")" = "$(realpath -m "$prefix")" ]; then
  echo "the scratch prefix $prefix is the configured one" >&2
  exit 1
fi
state=$("$prefix/bin/pdehost" --json)
for kind in QLSeries.Finishing QLSeries.ImageLayout; do
  if ! grep -q "\"kind\": \".*\.print\.pde\.$kind\"" <<<"$state"; then
    echo "installed pdehost shows no $kind panel" >&2
    exit 1
  fi
done
ppd=$(realpath "$prefix/share/qlseries/QLSeries.ppd")
if ! grep -qF "\"ppd\": \"$ppd\"" <<<"$state"; then
  echo "installed pdehost does not open the installed $ppd" >&2
  exit 1
fi
# --preview loads its Qt painter from the installed library folder.
if ! "$prefix/bin/pdehost" --preview "$prefix/preview.png" >/dev/null || [ ! -s "$prefix/preview.png" ]; then
  echo "installed pdehost does not write a preview image" >&2
  exit 1
fi
rm -rf "$prefix"
