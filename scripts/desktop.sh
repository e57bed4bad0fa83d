#!/usr/bin/env bash
# Sets up a fresh machine, builds the module with its native windows, writes the demo payroll
# database (out/desktop/demo.db) and opens the module in the host's window on this desktop, signed
# on as the demo user. Closing the window unloads the module.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: run this on a desktop session (or set DISPLAY)." >&2
  exit 2
fi
bash scripts/setup.sh
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNM_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target nmtavix-host nmtavix-demo-db nmqt

desk=out/desktop
mkdir -p "$desk"
# The demo user's password is made for this run and handed over through the environment only.
password="$(head -c 18 /dev/urandom | base64 | tr -d '/+=')"
export NUBERO_DB="$PWD/$desk/demo.db"
export NUBERO_REGISTRY="$PWD/$desk/registry.ini"
NUBERO_DEMO_PASSWORD="$password" "$build/bin/nmtavix-demo-db" --out "$NUBERO_DB" --force >/dev/null

LANG=es_PE.UTF-8 NUBERO_CLAVE="$password" exec "$build/bin/nmtavix-host" \
  --register-server "$build/lib/libnmappserver.so" \
  --param 2=LOCAL --param 5=DEMO --param 7=1C0000S \
  --param "9=1.0;$(date +%d/%m/%Y)" --window
