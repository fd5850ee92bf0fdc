#!/usr/bin/env bash
# The manual page and --help agree: every option that --help lists has an
# entry in the OPTIONS section of the rendered manual page, every entry there
# is an option of --help, and man renders the page without warnings. On a
# mismatch it names each option that is missing on either side.
#   man-help.sh <program> <manual page source>
set -euo pipefail
program=$1
page=$2
export LC_ALL=C MANWIDTH=200
name=$(basename "$program")

# The options at the start of --help's option lines ("  -h,--help", "  --queue TEXT").
help_options=$("$program" --help | sed -n 's/^ *\(-[a-z],\)\{0,1\}\(--[a-z0-9-]*\).*/\2/p' | sort -u)
[ -n "$help_options" ] || { echo "$name --help lists no options" >&2; exit 1; }

warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || true
rendered=$(man --no-hyphenation --no-justification -l "$page" 2>/dev/null | col -b)
# The tags of the OPTIONS section: its lines indented as a tag, not as a body.
documented=$(awk '/^[A-Z]/ { inside = ($0 == "OPTIONS") } inside && /^       -/' <<<"$rendered" |
             grep -o -- '--[a-z0-9-]*' | sort -u)

status=0
if [ -n "$warnings" ]; then
  echo "man warns about $page:" >&2
  echo "$warnings" >&2
  status=1
fi
for option in $help_options; do
  if ! grep -qxF -- "$option" <<<"$documented"; then
    echo "$name: $option is in --help but not in the OPTIONS of the manual page $page" >&2
    status=1
  fi
done
for option in $documented; do
  if ! grep -qxF -- "$option" <<<"$help_options"; then
    echo "$name: $option is described in the manual page $page but not in --help" >&2
    status=1
  fi
done
exit $status
