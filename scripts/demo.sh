#!/usr/bin/env bash
# Sets up a fresh machine, builds the module, writes the demo payroll database and runs the
# module in the host as a user would: signs on as the demo user, enters December 2024 as the
# period, selects the employees and exports the pay slips from the preview to
# out/demo/boletas.pdf (its first page also as out/demo/boletas-1.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNM_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target nmtavix-host nmtavix-demo-db

demo=out/demo
mkdir -p "$demo"
# The demo user's password is made for this run and handed over through the environment only.
password="$(head -c 18 /dev/urandom | base64 | tr -d '/+=')"
export NUBERO_DB="$PWD/$demo/demo.db"
export NUBERO_REGISTRY="$PWD/$demo/registry.ini"
NUBERO_DEMO_PASSWORD="$password" "$build/bin/nmtavix-demo-db" --out "$NUBERO_DB" --force

# The user's regional settings are Peru's: Spanish month names, "," for thousands.
LANG=es_PE.UTF-8 NUBERO_CLAVE="$password" "$build/bin/nmtavix-host" \
  --register-server "$build/lib/libnmappserver.so" \
  --param 2=LOCAL --param 4=localhost --param 5=DEMO --param 7=1C0000S \
  --param "9=1.0;$(date +%d/%m/%Y)" \
  --do "show cmbEmpresa" --do "show InfoBde" \
  --do "type EdtFecInicial 01/12/2024" --do "leave EdtFecInicial" \
  --do "type EdtFecFinal 31/12/2024" --do "leave EdtFecFinal" \
  --do "click DBQbe1" --do "show LblNroReg" \
  --do "click BitBtnPrelimin" --pdf "$demo/boletas.pdf" --png "$demo/boletas-1.png"
