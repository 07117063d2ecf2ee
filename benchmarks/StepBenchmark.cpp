#include "BenchmarkDates.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace {

using namespace std::chrono;

// Each run steps every date of a fixed set once, so that branch prediction sees real variety.
const std::vector<DateType>& dates()
{
    static const auto set = randomDates(4096);
    return set;
}

year_month_day toChrono(const DateType& date)
{
    return year(date.Year()) / month(static_cast<unsigned>(date.Month()))
        / day(static_cast<unsigned>(date.Day()));
}

// The same step through the standard calendar: to days since the epoch, add, and back.
void chronoStep(std::vector<DateType>& set, std::int64_t n)
{
    for (DateType& date : set) {
        const year_month_day moved(sys_days(toChrono(date)) + days(n));
        benchmark::DoNotOptimize(moved);
    }
}

// A console stepping member, moving by `direction` times the benchmark's count, against chrono.
void stepVsChrono(benchmark::State& state, void (DateType::*step)(std::int32_t), int direction)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    sideBySide(
        state, dates(),
        [n, step](std::vector<DateType>& set) {
            for (DateType& date : set) {
                (date.*step)(n);
                benchmark::DoNotOptimize(date);
            }
        },
        [n, direction](
            std::vector<DateType>& set) { chronoStep(set, std::int64_t {n} * direction); });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates().size()));
}

void BM_AddDaysVsChrono(benchmark::State& state)
{
    stepVsChrono(state, &DateType::AddDays, 1);
}

void BM_SubtractDaysVsChrono(benchmark::State& state)
{
    stepVsChrono(state, &DateType::SubtractDays, -1);
}

void BM_PlusDaysVsChrono(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    sideBySide(
        state, dates(),
        [n](std::vector<DateType>& set) {
            for (const DateType& date : set) {
                benchmark::DoNotOptimize(date.PlusDays(n));
            }
        },
        [n](std::vector<DateType>& set) { chronoStep(set, n); });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates().size()));
}

void BM_DayNumberVsChrono(benchmark::State& state)
{
    sideBySide(
        state, dates(),
        [](std::vector<DateType>& set) {
            for (const DateType& date : set) {
                benchmark::DoNotOptimize(date.DayNumber());
            }
        },
        [](std::vector<DateType>& set) {
            for (const DateType& date : set) {
                benchmark::DoNotOptimize(sys_days(toChrono(date)));
            }
        });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates().size()));
}

void BM_FromDayNumberVsChrono(benchmark::State& state)
{
    std::vector<std::int64_t> numbers;
    for (const DateType& date : dates()) {
        numbers.push_back(*date.DayNumber());
    }
    sideBySide(
        state, numbers,
        [](std::vector<std::int64_t>& set) {
            for (const std::int64_t n : set) {
                benchmark::DoNotOptimize(DateType::FromDayNumber(n));
            }
        },
        [](std::vector<std::int64_t>& set) {
            for (const std::int64_t n : set) {
                benchmark::DoNotOptimize(year_month_day(sys_days(days(n))));
            }
        });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}

BENCHMARK(BM_AddDaysVsChrono)->Arg(1)->Arg(2'000'000'000)->UseManualTime();
BENCHMARK(BM_SubtractDaysVsChrono)->Arg(1)->Arg(2'000'000'000)->UseManualTime();
BENCHMARK(BM_PlusDaysVsChrono)->Arg(1)->Arg(-2'000'000'000)->UseManualTime();
BENCHMARK(BM_DayNumberVsChrono)->UseManualTime();
BENCHMARK(BM_FromDayNumberVsChrono)->UseManualTime();

} // namespace
