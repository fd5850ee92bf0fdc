#!/usr/bin/env bash
# A private CUPS server for the end-to-end print test.
#
#   cupsd-private.sh start <dir>   writes a configuration into <dir>, starts
#                                  cupsd on a free port of 127.0.0.1 and a
#                                  socket in <dir>, and adds the queue QLTest
#                                  with the sample PPD and a device that
#                                  discards its output, and the queue QLRaw
#                                  without a PPD
#   cupsd-private.sh stop <dir>    stops that server
#
# On success <dir>/server holds the value for CUPS_SERVER. Where cupsd or
# the CUPS commands are not installed, start still succeeds but writes the
# reason to <dir>/skip instead, so that the tests skip with that message.
# Where they are installed and the server does not come up within
# PDE_CUPSD_START_SECONDS (default 60), start fails and shows cupsd's log.
#
# The server is judged by what it does, never by the words it prints (they
# follow the user's language): its port accepting a connection, and lpstat
# asking it for its jobs exiting with success.
set -uo pipefail
export LC_ALL=C

here=$(cd "$(dirname "$0")" && pwd)
ppd="$here/../../examples/QLSeries.ppd"
action=${1:-}
dir=${2:-}
[ -n "$action" ] && [ -n "$dir" ] || { echo "usage: $0 start|stop <dir>" >&2; exit 2; }

skip() {
  echo "$*" >"$dir/skip"
  echo "cupsd-private: $*" >&2
  exit 0
}

# Stops the server, shows its logs and fails.
fail() {
  echo "cupsd-private: $*" >&2
  stop
  local log
  for log in "$dir"/log/*; do
    [ -s "$log" ] || continue
    echo "---- $log" >&2
    tail -n 40 "$log" >&2
  done
  exit 1
}

stop() {
  [ -f "$dir/cupsd.pid" ] || return 0
  local pid
  pid=$(cat "$dir/cupsd.pid")
  if kill "$pid" 2>/dev/null; then
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
  fi
  rm -f "$dir/cupsd.pid" "$dir/server"
}

# A TCP port of 127.0.0.1 on which nothing answers.
free_port() {
  local port
  for _ in $(seq 1 100); do
    port=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

start() {
  stop
  rm -rf "$dir"
  mkdir -p "$dir"/{ppd,spool/temp,cache,state,log}
  dir=$(cd "$dir" && pwd)
  command -v cupsd >/dev/null || PATH="$PATH:/usr/sbin"
  command -v cupsd >/dev/null || skip "cupsd is not installed (Debian package cups-daemon)"
  local tool
  for tool in lpadmin lpstat; do
    command -v $tool >/dev/null || skip "$tool is not installed (Debian package cups-client)"
  done

  local port socket server
  port=$(free_port) || fail "no free TCP port on 127.0.0.1"
  socket="$dir/cups.sock"
  # Unix socket paths are short; a deep build folder falls back to TCP.
  if [ ${#socket} -le 100 ]; then server=$socket; else socket=""; server="127.0.0.1:$port"; fi

  # cupsd runs its filters as User; root may not be that user, so root
  # keeps cupsd's default (lp) and any other user runs everything itself.
  local identity
  if [ "$(id -u)" -eq 0 ]; then
    identity="SystemGroup root"
  else
    identity="User $(id -un)
Group $(id -gn)
SystemGroup $(id -gn)"
  fi
  cat >"$dir/cups-files.conf" <<CONF
$identity
ServerRoot $dir
ServerBin /usr/lib/cups
DataDir /usr/share/cups
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/temp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice Yes
CONF
  cat >"$dir/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
${socket:+Listen $socket}
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
PreserveJobHistory Yes
<Policy default>
  <Limit All>
    Order allow,deny
  </Limit>
</Policy>
CONF

  # The queue is a PostScript printer; where no PostScript filter is
  # installed, PostScript documents go to the device as they are, so that
  # jobs run without cups-filters.
  printf 'application/postscript\tapplication/vnd.cups-postscript\t0\t-\n' >"$dir/local.convs"

  local check
  check=$(cupsd -t -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" 2>&1) ||
    fail "cupsd rejects the private configuration: $check"

  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"

  local seconds=${PDE_CUPSD_START_SECONDS:-60} running="" started=$SECONDS
  while [ $((SECONDS - started)) -lt "$seconds" ]; do
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || fail "cupsd exited as it started"
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null &&
      lpstat -h "$server" -o >/dev/null 2>&1; then
      running=yes
      break
    fi
    sleep 0.1
  done
  [ -n "$running" ] || fail "cupsd did not answer on $server within $seconds s"

  # lpadmin warns that PPDs and raw queues are deprecated; the queue counts
  # once the server knows it.
  lpadmin -h "$server" -p QLTest -E -v file:///dev/null -P "$ppd" >"$dir/log/lpadmin.out" 2>&1 ||
    lpstat -h "$server" -p QLTest >/dev/null 2>&1 || fail "lpadmin could not add QLTest"
  # A raw queue: the server has no PPD for it.
  lpadmin -h "$server" -p QLRaw -E -v file:///dev/null >>"$dir/log/lpadmin.out" 2>&1 ||
    lpstat -h "$server" -p QLRaw >/dev/null 2>&1 || fail "lpadmin could not add QLRaw"
  echo "$server" >"$dir/server"
  echo "cupsd-private: cupsd on $server (port $port), queues QLTest and QLRaw"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop <dir>" >&2; exit 2 ;;
esac
