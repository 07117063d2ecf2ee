#include "BenchmarkDates.h"

#include "sequence/merge.h"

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

template <typename Sort> void runSort(benchmark::State& state, Sort sort)
{
    const auto original = input(state);
    std::vector<DateType> dates;
    for (auto _ : state) {
        state.PauseTiming();
        dates = original;
        state.ResumeTiming();
        sort(dates);
        benchmark::DoNotOptimize(dates.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_mergeSort(benchmark::State& state)
{
    runSort(state, [](std::vector<DateType>& v) { mergeSort(v); });
}

void BM_stableSort(benchmark::State& state)
{
    runSort(state, [](std::vector<DateType>& v) { std::stable_sort(v.begin(), v.end()); });
}

void BM_sort(benchmark::State& state)
{
    runSort(state, [](std::vector<DateType>& v) { std::sort(v.begin(), v.end()); });
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {10'000, 100'000, 1'000'000, 10'000'000}) {
        b->Args({n, Random});
    }
    for (const int kind : {Sorted, Reversed, FewDistinct}) {
        b->Args({1'000'000, kind});
    }
    b->ArgNames({"n", "input"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_mergeSort)->Apply(sizes);
BENCHMARK(BM_stableSort)->Apply(sizes);
BENCHMARK(BM_sort)->Apply(sizes);

} // namespace
