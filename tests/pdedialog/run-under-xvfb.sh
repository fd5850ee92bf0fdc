#!/usr/bin/env bash
# Runs a test program on a private Xvfb display, with Qt's xcb platform:
#   run-under-xvfb.sh PROGRAM [ARGS...]
# Exits 77 (skipped) when Xvfb or xvfb-run is not installed.
set -uo pipefail
command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null || {
  echo "run-under-xvfb: xvfb is not installed (Debian package xvfb)" >&2
  exit 77
}
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
