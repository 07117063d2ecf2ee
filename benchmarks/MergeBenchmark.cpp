#include "BenchmarkDates.h"

#include "sequence/merge.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Halves {
    std::vector<DateType> first;
    std::vector<DateType> second;
    std::vector<DateType> out;
};

Halves halves()
{
    constexpr std::size_t half = 5'000'000;
    auto dates = randomDates(2 * half);
    Halves h {{dates.begin(), dates.begin() + half}, {dates.begin() + half, dates.end()}, {}};
    std::sort(h.first.begin(), h.first.end());
    std::sort(h.second.begin(), h.second.end());
    h.out.resize(2 * half);
    return h;
}

void BM_mergeVectors(benchmark::State& state)
{
    auto h = halves();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mergeVectors(h.first, h.second, h.out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(h.out.size()));
}

void BM_stdMerge(benchmark::State& state)
{
    auto h = halves();
    for (auto _ : state) {
        std::merge(h.first.begin(), h.first.end(), h.second.begin(), h.second.end(), h.out.begin());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(h.out.size()));
}

BENCHMARK(BM_mergeVectors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stdMerge)->Unit(benchmark::kMillisecond);

} // namespace
