#!/usr/bin/env bash
# The bash completion of both programs, as bash asks for it on a Tab:
# options from --help, destinations from lpstat (of a private cupsd), the
# listed choices of an option, and files by what the word after an option
# or a positional word takes.
#   completion.sh <completion script> <bin dir> <private cupsd dir> <scratch dir>
set -uo pipefail
script=$1
bin=$2
cupsd=$3
scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch/files/sub" "$scratch/home/.cups"
touch "$scratch/files/"{a.ppd,b.ppd.gz,c.txt,report.pdf,memo.ps}
export LC_ALL=C HOME=$scratch/home
export CUPS_SERVER
CUPS_SERVER=$(cat "$cupsd/server" 2>/dev/null) || CUPS_SERVER=
echo "Dest QLTest/stapled ZRStapleLocation=TopRight" >"$HOME/.cups/lpoptions"
cd "$scratch/files"

# shellcheck source=/dev/null
source "$script" || exit 1

# What a Tab after the words offers, sorted, on one line.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  _qlseries_complete
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

status=0
expect() {
  local want=$1
  shift
  local got
  got=$(offers "$@")
  if [ "$got" != "$want" ]; then
    echo "after '$*': offered '$got', expected '$want'" >&2
    status=1
  fi
}
# Every offer of a list contains `want`, and none is `unwanted`.
expect_among() {
  local want=$1 unwanted=$2
  shift 2
  local got
  got=" $(offers "$@") "
  if [[ $got != *" $want "* || ( -n $unwanted && $got == *" $unwanted "* ) ]]; then
    echo "after '$*': offered '$got', expected $want and not ${unwanted:-anything}" >&2
    status=1
  fi
}

pdehost=$bin/pdehost
pdedialog=$bin/pdedialog
expect "--queue" "$pdehost" --que
expect "--save --save-defaults --save-preset --set --settings" "$pdehost" --s
expect_among "--list-queues" "--screenshot" "$pdehost" --
expect_among "--screenshot" "--list-queues" "$pdedialog" --
expect "long-edge" "$pdehost" --duplex l
expect "long-edge none short-edge" "$pdedialog" --duplex ""
# Positional words: PPD files (and documents for the window) and folders.
expect "a.ppd b.ppd.gz sub" "$pdehost" ""
expect "a.ppd b.ppd.gz sub" "$pdehost" --json ""
expect "a.ppd b.ppd.gz memo.ps report.pdf sub" "$pdedialog" --lang de ""
# Values: any file, folders only, nothing to guess.
expect "a.ppd b.ppd.gz c.txt memo.ps report.pdf sub" "$pdehost" --settings ""
expect "sub" "$pdedialog" --screenshot ""
expect "" "$pdehost" --set ""
if [ -n "$CUPS_SERVER" ]; then
  expect "QLRaw QLTest QLTest/stapled" "$pdehost" --queue ""
  expect "QLTest QLTest/stapled" "$pdedialog" --queue QLT
  expect "stapled" "$pdehost" --queue QLTest --remove-preset ""
  expect "" "$pdehost" --remove-preset ""
else
  echo "no private cupsd: $(cat "$cupsd/skip" 2>/dev/null); destinations not completed" >&2
fi
cd /
rm -rf "$scratch"
exit $status
