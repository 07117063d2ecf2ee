#include "BenchmarkDates.h"

#include "sequence/DateSequence.h"
#include "testsupport/PlainSequence.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

enum Input { Random, Sorted, Reversed, FewDistinct, RunsOf1000 };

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
    case RunsOf1000:
        return datesInRunsOf(n, 1000);
    default:
        return randomDates(n);
    }
}

using Dates = std::vector<DateType>;

// mergeSort against std::stable_sort and std::sort with DateType's operator<, and the plain
// merge sort; each sorts a fresh copy of the same input.
void BM_mergeSort(benchmark::State& state)
{
    const Dates dates = input(state);
    Dates work = dates;
    sideBySidePeers(
        state, work, [&dates](Dates& w) { w = dates; }, [](Dates& w) { mergeSort(w); },
        {{"vs_stable_sort", [](Dates& w) { std::stable_sort(w.begin(), w.end()); }},
            {"vs_sort", [](Dates& w) { std::sort(w.begin(), w.end()); }},
            {"vs_plain", [](Dates& w) { plainMergeSort(w); }}});
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void sortSizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {1'000, 10'000, 100'000, 1'000'000, 10'000'000}) {
        b->Args({n, Random});
    }
    if (largeSizes()) {
        b->Args({100'000'000, Random});
    }
    for (const int n : {10'000, 1'000'000}) {
        for (const int kind : {Sorted, Reversed, FewDistinct, RunsOf1000}) {
            b->Args({n, kind});
        }
    }
    b->ArgNames({"n", "input"})->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BM_mergeSort)->Apply(sortSizes);

} // namespace
