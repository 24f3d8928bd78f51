#!/usr/bin/env bash
# Builds the tool, starts the module simulator on a pseudo-terminal linked as
# COM1, and runs the tool against it on the embedded defaults (results go to
# the SQLite file under $XDG_DATA_HOME/vyn708k). Extra arguments go to the
# simulator, e.g. --type 0101 for a digital I/O module. VYN_PRODUCTION_TEST=1
# starts the tool under its production-test name (vyn708kT.exe).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VYN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >/dev/null

rundir=$(mktemp -d "${TMPDIR:-/tmp}/vyn708k.XXXXXX")
"$build/sim/vyn708k-sim" --link "$rundir/COM1" "$@" >"$rundir/sim.log" 2>&1 &
sim_pid=$!
trap 'kill $sim_pid 2>/dev/null; wait $sim_pid 2>/dev/null; rm -rf "$rundir"' EXIT
for _ in $(seq 50); do [ -e "$rundir/COM1" ] && break; sleep 0.1; done
[ -e "$rundir/COM1" ] || { cat "$rundir/sim.log"; echo "The simulator did not start." >&2; exit 1; }
echo "Simulator: $(head -n 1 "$rundir/sim.log")"
export VYN708K_COM1="$rundir/COM1"

app="$build/src/app/vyn708k"
[ "${VYN_PRODUCTION_TEST:-0}" = 1 ] && app="$build/src/app/vyn708kT.exe"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running the tool under Xvfb." >&2
  xvfb-run -a -s "-screen 0 1280x800x24" "$app"
else
  "$app"
fi
