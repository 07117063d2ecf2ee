#pragma once

// std::chrono as the oracle of the calendar tests, over every 32-bit year. The Gregorian
// calendar repeats every 400 years (146097 days, exactly 20871 weeks), so a date of any year y is
// asked of chrono (years -32767 to 32767) at its place in the cycle of 2000 to 2399, y - 400 k,
// and chrono's answer is moved back by the same 400 k years. Year 0 has its place on chrono's
// line too, so an answer that lands there is moved back into year 0: no date.

#include "date/DateType.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace oracle {

using namespace std::chrono;

inline std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return a % b != 0 && (a < 0) != (b < 0) ? q - 1 : q;
}

// The years to take away from `y` to bring it into 2000 to 2399.
inline std::int64_t cycleOffset(std::int64_t y)
{
    return floorDiv(y - 2000, 400) * 400;
}

// A chrono date and the years it was moved by.
struct Shifted {
    year_month_day date;
    std::int64_t offset;
};

inline Shifted shifted(const DateType& date)
{
    const std::int64_t offset = cycleOffset(date.Year());
    return {year(static_cast<int>(date.Year() - offset))
            / month(static_cast<unsigned>(date.Month())) / day(static_cast<unsigned>(date.Day())),
        offset};
}

// The chrono date moved back by `offset` years; nothing in year 0 or outside the 32-bit years.
inline std::optional<DateType> unshifted(const year_month_day& date, std::int64_t offset)
{
    const std::int64_t y = static_cast<int>(date.year()) + offset;
    if (!date.ok() || y == 0 || y < INT32_MIN || y > INT32_MAX) {
        return std::nullopt;
    }
    return DateType::FromFields(static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<std::int32_t>(y));
}

inline std::optional<DateType> unshifted(sys_days day, std::int64_t offset)
{
    return unshifted(year_month_day(day), offset);
}

// The length of a month, from chrono.
inline int monthLength(std::int64_t y, int m)
{
    const auto inCycle = static_cast<int>(y - cycleOffset(y));
    return static_cast<int>(
        static_cast<unsigned>((year(inCycle) / month(static_cast<unsigned>(m)) / last).day()));
}

// The years every test walks day by day: both ends of the 32-bit range, the years around year 0,
// the century years the leap rule turns on, and random years of the whole range.
inline std::vector<std::int32_t> sampleYears()
{
    std::vector<std::int32_t> years;
    for (int i = 0; i < 5; ++i) {
        years.push_back(INT32_MIN + i);
        years.push_back(INT32_MAX - i);
    }
    for (const int y : {-401, -400, -399, -101, -100, -99, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 99,
             100, 101, 1899, 1900, 1901, 1999, 2000, 2001, 2024, 2025, 2026}) {
        years.push_back(y);
    }
    std::mt19937 random(17);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 60; ++i) {
        years.push_back(any(random));
    }
    return years;
}

// Calls f with every date of year y.
template <typename F> void forEachDay(std::int32_t y, F f)
{
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= monthLength(y, m); ++d) {
            f(DateType::FromFields(m, d, y));
        }
    }
}

// The first day of ISO week-year y (in chrono's range): the Monday of the week of January 4.
inline sys_days isoYearStart(int y)
{
    const sys_days january4 = year(y) / January / 4;
    return january4 - (weekday(january4) - Monday);
}

} // namespace oracle
