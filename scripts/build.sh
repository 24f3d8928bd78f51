#!/usr/bin/env bash
# Installs what is missing and builds everything into build/ (or $VYN_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=${VYN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DVYN_WERROR=${VYN_WERROR:-ON} >/dev/null
cmake --build "$build" -j"$(nproc)"
