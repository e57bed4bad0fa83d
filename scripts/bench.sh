#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: the month-end job end to end and by stages on
# demo databases of 2,000 and 20,000 employees, then the benchmarks of the slip's texts, the
# employee selection, the filter and the remote server. Extra arguments go to the month-end
# benchmark (--benchmark_filter=..., --benchmark_format=json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNM_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_monthend bench_rtl bench_appserver bench_payslip
"$build/bin/bench_monthend" "$@"
for b in bench_rtl bench_appserver bench_payslip; do
  "$build/bin/$b"
done
if cmake --build "$build" -j "$(nproc)" --target bench_remote; then
  "$build/bin/bench_remote"
fi
