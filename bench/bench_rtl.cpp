// The texts of one slip: amounts, rates and dates are formatted about 150 times per page.

#include <benchmark/benchmark.h>

#include "rtl/DateTime.h"
#include "rtl/Format.h"

namespace {

const rtl::FormatSettings kPeru = rtl::FormatSettings::forLocale("es_PE");

void BM_FormatAmount(benchmark::State& state) {
    double value = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::formatFloat("#,##.00", value, kPeru));
        // The value changes at each turn, so the timing covers many different digits rather than
        // one constant.
        value += 0.01;
    }
}
BENCHMARK(BM_FormatAmount);

void BM_PlainNumber(benchmark::State& state) {
    double value = 15.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::floatToStr(value, kPeru));
        value += 0.25;
    }
}
BENCHMARK(BM_PlainNumber);

void BM_MonthTitle(benchmark::State& state) {
    // The date is encoded before the loop, so only the formatting is timed.
    const rtl::DateTime end = rtl::encodeDate(2019, 10, 31);
    for (auto _ : state) benchmark::DoNotOptimize(rtl::formatDateTime("mmmm yyyy", end, kPeru));
}
BENCHMARK(BM_MonthTitle);

void BM_ParseDate(benchmark::State& state) {
    // The day comes first in this text, so it parses only with settings that read dates as day,
    // month, year.
    for (auto _ : state) benchmark::DoNotOptimize(rtl::strToDate("31/10/2019", kPeru));
}
BENCHMARK(BM_ParseDate);

}  // namespace
