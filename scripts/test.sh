#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, the simulator against real
# pseudo-terminals, offscreen widgets, SQLite and a PostgreSQL server of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VYN_BUILD_DIR:-$root/build}
VYN_WERROR=ON "$root/scripts/build.sh"

# A PostgreSQL server on a free local port for the results-database tests;
# its start prints the export lines that point the tests at it.
pg="$root/scripts/postgres-test-server.sh"
if [ -x "$pg" ]; then
  pg_exports=$("$pg" start)   # an assignment, so a failed start stops the run
  eval "$pg_exports"
  trap '"$pg" stop' EXIT
fi

export QT_QPA_PLATFORM=offscreen
cd "$build"
# A hung test ends at the timeout instead of holding up the run.
ctest --output-on-failure --timeout 120 -j"$(nproc)" "$@"
