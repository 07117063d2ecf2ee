#pragma once

#include "date/DateType.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <random>
#include <vector>

// Reproducible inputs for the benchmarks.
inline std::vector<DateType> randomDates(std::size_t n, int distinct = 0)
{
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> year(-2000, 4000);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    std::vector<DateType> pool;
    for (std::size_t i = 0; i < (distinct > 0 ? static_cast<std::size_t>(distinct) : n); ++i) {
        const int y = year(random);
        pool.emplace_back(month(random), day(random), y == 0 ? 1 : y);
    }
    if (distinct == 0) {
        return pool;
    }
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::vector<DateType> dates;
    dates.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        dates.push_back(pool[pick(random)]);
    }
    return dates;
}

// Runs `ours` and then `theirs` in every iteration, each on a fresh copy of `input` made
// outside the timing, so that both see the same machine state side by side. The benchmark's
// time is ours (register it with UseManualTime); the counter "ratio" is ours over theirs.
template <typename Input, typename Ours, typename Theirs>
void sideBySide(benchmark::State& state, const Input& input, Ours ours, Theirs theirs)
{
    using Clock = std::chrono::steady_clock;
    const auto timed = [&input](auto run) {
        Input copy = input;
        const auto start = Clock::now();
        run(copy);
        const auto stop = Clock::now();
        benchmark::DoNotOptimize(copy);
        return std::chrono::duration<double>(stop - start).count();
    };
    double oursTotal = 0;
    double theirsTotal = 0;
    for (auto _ : state) {
        const double oursTime = timed(ours);
        theirsTotal += timed(theirs);
        oursTotal += oursTime;
        state.SetIterationTime(oursTime);
    }
    state.counters["ratio"] = oursTotal / theirsTotal;
}
