#!/usr/bin/env bash
# Writes pictures of the module's windows to out/screens/, for people to look at: the pay slip
# form with December 2024's employees selected (FrmNmTavix.png), the report preview on its
# first page (frxPreviewForm.png) and a message box of the module (mensaje-1.png, the notes
# button's). The windows are drawn by Qt's offscreen platform,
# so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${NM_BUILD:-build/release}
if [ -z "${NM_BUILD:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNM_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target nmtavix-host nmtavix-demo-db nmqt
fi

screens=out/screens
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$screens"
password="$(head -c 18 /dev/urandom | base64 | tr -d '/+=')"
export NUBERO_DB="$work/demo.db"
export NUBERO_REGISTRY="$work/registry.ini"
NUBERO_DEMO_PASSWORD="$password" "$build/bin/nmtavix-demo-db" --out "$NUBERO_DB" --force >/dev/null

LANG=es_PE.UTF-8 QT_QPA_PLATFORM=offscreen NUBERO_CLAVE="$password" "$build/bin/nmtavix-host" \
  --register-server "$build/lib/libnmappserver.so" \
  --param 2=LOCAL --param 4=localhost --param 5=DEMO --param 7=1C0000S \
  --param "9=1.0;$(date +%d/%m/%Y)" --frame 680x600 \
  --window --screens "$screens" \
  --do "type EdtFecInicial 01/12/2024" --do "leave EdtFecInicial" \
  --do "type EdtFecFinal 31/12/2024" --do "leave EdtFecFinal" \
  --do "click DBQbe1" --do "show LblNroReg" --do "click BitBtnPrelimin" --do "click NotasNubero"
