#!/usr/bin/env bash
# Runs the README's command-line examples and compares what they print with
# what the README shows: every line "$ build/bin/pdehost ..." of a code block
# runs from the top folder (on this build tree's pdehost), its stdout and
# stderr must be the lines that follow it up to the next "$ " line or the
# end of the block (blank lines at the end aside), and "$ echo $?" must show
# the exit status of the command before it. Other "$ " lines are not run.
#   readme-examples.sh <source dir> <pdehost>
set -uo pipefail
source_dir=$1
pdehost=$2
cd "$source_dir" || exit 1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The README shows English; no user's lpoptions reach the examples.
export HOME=$home LC_ALL=C
unset LC_MESSAGES LANG

failures=0
examples=0
command=""
expected=""
status=0

# Compares the command gathered so far with its expected lines, if any.
check() {
  [ -n "$command" ] || return 0
  local want actual
  want=$(printf '%s' "$expected")
  if [ "$command" = 'echo $?' ]; then
    actual=$status
  else
    actual=$(bash -c "${command/#build\/bin\/pdehost/\"$pdehost\"}" 2>&1)
    status=$?
  fi
  examples=$((examples + 1))
  if [ "$actual" != "$want" ]; then
    echo "README example \$ $command prints:" >&2
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$actual") >&2
    failures=$((failures + 1))
  fi
  command=""
  expected=""
}

in_block=0
while IFS= read -r line; do
  if [[ $line == '```'* ]]; then
    check
    in_block=$((1 - in_block))
  elif [ $in_block = 1 ] && [[ $line == '$ '* ]]; then
    check
    [[ $line == '$ build/bin/pdehost '* || $line == '$ echo $?' ]] && command=${line#\$ }
  elif [ -n "$command" ]; then
    expected+="$line"$'\n'
  fi
done <README.md

if [ $examples = 0 ]; then
  echo "the README shows no pdehost examples" >&2
  exit 1
fi
echo "$examples README examples, $failures wrong"
[ $failures = 0 ]
