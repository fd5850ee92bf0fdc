#!/usr/bin/env bash
# The menu entry and the AppStream metadata pass their validators with
# nothing to remark: desktop-file-validate prints nothing at all (not even a
# hint), and appstreamcli validate, pedantic and without the network, only
# that validation succeeded.
#   metadata-valid.sh <desktop entry> <metainfo file>
set -euo pipefail
desktop=$1
metainfo=$2
export LC_ALL=C.UTF-8
status=0
if ! remarks=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$remarks" ]; then
  echo "desktop-file-validate $desktop:" >&2
  echo "$remarks" >&2
  status=1
fi
if ! remarks=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
   [ "$remarks" != "✔ Validation was successful." ]; then
  echo "appstreamcli validate $metainfo:" >&2
  echo "$remarks" >&2
  status=1
fi
exit $status
