#include "date/DateType.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

void BM_insertion(benchmark::State& state)
{
    const DateType date(12, 31, 2000);
    std::ostringstream os;
    std::size_t written = 0;
    for (auto _ : state) {
        os << date;
        if (++written % 4096 == 0) {
            os.str("");
        }
    }
}

void BM_extraction(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 4096; ++i) {
        text += "12 31 2000\n";
    }
    std::istringstream is(text);
    DateType date;
    std::size_t read = 0;
    for (auto _ : state) {
        is >> date;
        if (++read % 4096 == 0) {
            is.clear();
            is.seekg(0);
        }
        benchmark::DoNotOptimize(date);
    }
}

BENCHMARK(BM_insertion);
BENCHMARK(BM_extraction);

} // namespace
