#include "BenchmarkDates.h"

#include "sequence/DateSequence.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

enum Input { Random, Sorted, Reversed, FewDistinct };

std::vector<DateType> input(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    switch (state.range(1)) {
    case Sorted: {
        auto dates = randomDates(n);
        std::sort(dates.begin(), dates.end());
        return dates;
    }
    case Reversed: {
        auto dates = randomDates(n);
        std::sort(dates.begin(), dates.end(), std::greater<>());
        return dates;
    }
    case FewDistinct:
        return randomDates(n, 16);
    default:
        return randomDates(n);
    }
}

void mergeSortDates(std::vector<DateType>& v)
{
    mergeSort(v);
}

// mergeSort against std::stable_sort and std::sort with DateType's operator<.
void BM_mergeSortVsStableSort(benchmark::State& state)
{
    sideBySide(state, input(state), mergeSortDates,
        [](std::vector<DateType>& v) { std::stable_sort(v.begin(), v.end()); });
}

void BM_mergeSortVsSort(benchmark::State& state)
{
    sideBySide(state, input(state), mergeSortDates,
        [](std::vector<DateType>& v) { std::sort(v.begin(), v.end()); });
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {10'000, 100'000, 1'000'000, 10'000'000}) {
        b->Args({n, Random});
    }
    for (const int kind : {Sorted, Reversed, FewDistinct}) {
        b->Args({1'000'000, kind});
    }
    b->ArgNames({"n", "input"})->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BM_mergeSortVsStableSort)->Apply(sizes);
BENCHMARK(BM_mergeSortVsSort)->Apply(sizes);

} // namespace
