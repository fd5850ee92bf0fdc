#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and runs the installed host
# program on the installed plug-ins and sample PPD: the installed layout must
# hold together on its own (library path, bundles, resources).
#   installed-layout.sh <build dir> <scratch prefix>
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
plugins=$prefix/lib/qlseries/PlugIns
state=$("$prefix/bin/pdehost" --plugins "$plugins" "$prefix/share/qlseries/QLSeries.ppd" --json)
for kind in QLSeries.Finishing QLSeries.ImageLayout; do
  if ! grep -q "\"kind\": \".*\.print\.pde\.$kind\"" <<<"$state"; then
    echo "installed pdehost shows no $kind panel" >&2
    exit 1
  fi
done
rm -rf "$prefix"
