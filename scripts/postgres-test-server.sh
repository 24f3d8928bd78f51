#!/usr/bin/env bash
# A throw-away PostgreSQL server for the results-database tests.
#
#   eval "$(scripts/postgres-test-server.sh start)"   # prints export lines only
#   scripts/postgres-test-server.sh stop              # uses $VYN708K_PG_STATE
#   scripts/postgres-test-server.sh pause|resume      # stop the server, start it again
#
# start makes a temporary cluster (password-less trust auth, fsync off) on a
# free port of 127.0.0.1 with its socket inside the temporary directory,
# creates the role vyn_test and its database vyn_results, creates the results
# tables from db/schema.sql and writes an aliases file pointing at it.
# It installs nothing: the packages come from scripts/debian-packages.txt.
# Progress and errors go to stderr; any failure exits non-zero.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
role=vyn_test
database=vyn_results

say() { echo "postgres-test-server: $*" >&2; }
die() { say "$*"; exit 1; }

server_bin_dir() {
  local dir
  for dir in /usr/lib/postgresql/15/bin /usr/lib/postgresql/*/bin; do
    [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ] && { echo "$dir"; return 0; }
  done
  return 1
}

# The server refuses to run as root: as root, run it as the postgres user.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && runuser -u postgres -- "$@")  # from a folder the postgres user may enter
  else
    "$@"
  fi
}

show_log() {
  [ -f "$1" ] && tail -n 20 "$1" | sed 's/^/  | /' >&2
  return 0
}

# Starts the cluster of a state directory on a port; fails when it can't.
run_server() {
  as_owner "$1/pg_ctl" -D "$2/data" -l "$2/run/server.log" -w -t 60 \
    -o "-p $3 -k $2/run -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" \
    start >/dev/null 2>&1
}

# The state directory of the running test server, from start's exports.
state_dir() {
  local state=${VYN708K_PG_STATE:-}
  [ -n "$state" ] || die "VYN708K_PG_STATE is not set (it comes from the exports of start)"
  case "$(basename "$state")" in
    vyn708k-pg.*) ;;
    *) die "$state is not a directory made by start" ;;
  esac
  echo "$state"
}

pause() {
  local bin state
  state=$(state_dir)
  bin=$(server_bin_dir) || die "no PostgreSQL server binaries"
  as_owner "$bin/pg_ctl" -D "$state/data" -m fast -w -t 60 stop >/dev/null || die "the server did not stop"
  say "server paused"
}

resume() {
  local bin state
  state=$(state_dir)
  bin=$(server_bin_dir) || die "no PostgreSQL server binaries"
  run_server "$bin" "$state" "$(cat "$state/port")" || { show_log "$state/run/server.log"; die "the server did not start again"; }
  say "server resumed"
}

start() {
  bin="" state="" port="" started="" ready=""
  bin=$(server_bin_dir) || die "no PostgreSQL server binaries under /usr/lib/postgresql (package postgresql; run scripts/install-deps.sh)"
  command -v psql >/dev/null || die "psql not found (package postgresql-client)"
  if [ "$(id -u)" -eq 0 ]; then
    id postgres >/dev/null 2>&1 || die "running as root but there is no postgres system user to run the server"
    command -v runuser >/dev/null || die "runuser not found"
  fi

  state=$(mktemp -d "${TMPDIR:-/tmp}/vyn708k-pg.XXXXXX") || die "cannot make a temporary directory"
  # On any failure from here on: stop what was started and remove the directory.
  trap 'if [ -z "$ready" ]; then
          [ -n "$started" ] && as_owner "$bin/pg_ctl" -D "$state/data" -m immediate -w stop >/dev/null 2>&1
          rm -rf "$state"
        fi' EXIT
  chmod 755 "$state"
  mkdir "$state/data" "$state/run"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$state/data" "$state/run"
    runuser -u postgres -- test -w "$state/data" ||
      die "the postgres user cannot reach $state (set TMPDIR to a folder it can enter)"
  fi

  say "initialising a cluster in $state/data"
  if ! as_owner "$bin/initdb" -D "$state/data" --auth=trust --username=postgres \
      --encoding=UTF8 --no-locale >"$state/initdb.log" 2>&1; then
    show_log "$state/initdb.log"
    die "initdb failed"
  fi

  for _ in $(seq 20); do
    port=$((20000 + RANDOM % 40000))
    if run_server "$bin" "$state" "$port"; then
      started=yes
      echo "$port" >"$state/port"
      break
    fi
    grep -q 'could not bind\|already in use' "$state/run/server.log" 2>/dev/null || break
  done
  if [ -z "$started" ]; then
    show_log "$state/run/server.log"
    die "the server did not start"
  fi
  say "server on 127.0.0.1:$port"

  local admin=(psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port")
  "${admin[@]}" -U postgres -d postgres -c "CREATE ROLE $role LOGIN" \
    -c "CREATE DATABASE $database OWNER $role" >&2 || die "cannot create role and database"
  "${admin[@]}" -U "$role" -d "$database" -f "$root/db/schema.sql" >&2 || die "cannot create the tables"

  cat >"$state/databases.ini" <<INI
; Results database of the PostgreSQL test server (trust auth: no password).
[VYN_708K_Log]
driver=QPSQL
host=127.0.0.1
port=$port
database=$database
user=$role
INI
  ready=yes
  echo "export VYN708K_PG_STATE='$state'"
  echo "export VYN708K_PG_DATABASES='$state/databases.ini'"
  say "ready"
}

stop() {
  local bin state
  state=$(state_dir)
  [ -d "$state" ] || { say "$state is already gone"; return 0; }
  if [ -f "$state/data/postmaster.pid" ]; then
    bin=$(server_bin_dir) || die "no PostgreSQL server binaries to stop the server with"
    as_owner "$bin/pg_ctl" -D "$state/data" -m fast -w -t 60 stop >/dev/null ||
      die "the server in $state/data did not stop"
  fi
  rm -rf "$state"
  say "stopped and removed $state"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  pause) pause ;;
  resume) resume ;;
  *) die "usage: $0 start|stop|pause|resume" ;;
esac
