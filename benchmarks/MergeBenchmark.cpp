#include "BenchmarkDates.h"

#include "sequence/DateSequence.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Halves {
    std::vector<DateType> first;
    std::vector<DateType> second;
    std::vector<DateType> out;
};

Halves halves(std::size_t half)
{
    auto dates = randomDates(2 * half);
    const auto middle = dates.begin() + static_cast<std::ptrdiff_t>(half);
    Halves h {{dates.begin(), middle}, {middle, dates.end()}, {}};
    std::sort(h.first.begin(), h.first.end());
    std::sort(h.second.begin(), h.second.end());
    h.out.resize(2 * half);
    return h;
}

// mergeVectors, its ascending checks included, against std::merge of the same halves.
void BM_mergeVectorsVsStdMerge(benchmark::State& state)
{
    sideBySide(
        state, halves(static_cast<std::size_t>(state.range(0))),
        [](Halves& h) { benchmark::DoNotOptimize(mergeVectors(h.first, h.second, h.out)); },
        [](Halves& h) {
            std::merge(
                h.second.begin(), h.second.end(), h.first.begin(), h.first.end(), h.out.begin());
        });
}

BENCHMARK(BM_mergeVectorsVsStdMerge)
    ->ArgName("half")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
