#include "BenchmarkDates.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Each iteration steps one date of a fixed set, so that branch prediction sees real variety.
const std::vector<DateType>& dates()
{
    static const auto set = randomDates(4096);
    return set;
}

void runStep(benchmark::State& state, void (DateType::*step)(std::int32_t))
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        DateType date = dates()[i++ % dates().size()];
        (date.*step)(n);
        benchmark::DoNotOptimize(date);
    }
}

void BM_AddDays(benchmark::State& state)
{
    runStep(state, &DateType::AddDays);
}

void BM_SubtractDays(benchmark::State& state)
{
    runStep(state, &DateType::SubtractDays);
}

// The same steps through the standard calendar: to days since the epoch and back.
void BM_chronoSysDays(benchmark::State& state)
{
    using namespace std::chrono;
    const days n(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        const DateType& date = dates()[i++ % dates().size()];
        const year_month_day ymd(year(date.Year()), month(static_cast<unsigned>(date.Month())),
            day(static_cast<unsigned>(date.Day())));
        const year_month_day moved(sys_days(ymd) + n);
        benchmark::DoNotOptimize(moved);
    }
}

BENCHMARK(BM_AddDays)->Arg(1)->Arg(2'000'000'000);
BENCHMARK(BM_SubtractDays)->Arg(1)->Arg(2'000'000'000);
BENCHMARK(BM_chronoSysDays)->Arg(1)->Arg(2'000'000'000)->Arg(-1)->Arg(-2'000'000'000);

} // namespace
