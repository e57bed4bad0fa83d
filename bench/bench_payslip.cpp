// The host's extra condition is reduced once per load; a long one must cost time in
// proportion to its length (compare the times of the sizes: they should grow tenfold).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "payslip/CNmTavix.h"

namespace {

void BM_SepararFiltro(benchmark::State& state) {
    std::string filtro;
    for (std::int64_t i = 0; i < state.range(0); ++i) filtro += "x ";
    filtro += "\"AND A.COD_CCOS = 5\"";
    for (auto _ : state) benchmark::DoNotOptimize(payslip::SepararFiltro(filtro));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SepararFiltro)->RangeMultiplier(10)->Range(1000, 400000)->Complexity();

}  // namespace
