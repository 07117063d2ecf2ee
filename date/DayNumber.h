#pragma once

#include <cstdint>

// Conversion between a calendar date and a day number, on the proleptic Gregorian calendar with
// a year 0 (a leap year, as the leap rule says). Adding n days to a date is then adding n to its
// day number.
namespace dates::internal {

struct CivilDate {
    std::int64_t year;
    std::int32_t month;
    std::int32_t day;
};

// The arithmetic counts years from March, so that the leap day ends the year:
//  - month m (1 to 12) becomes mp = (m + 9) mod 12, with March = 0 ... February = 11, and a
//    January or February belongs to the year before;
//  - the months from March to January run 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31 days, whose
//    running total at the start of month mp is (153 * mp + 2) / 5;
//  - the calendar repeats every 400 years ("eras") of 146097 days; within an era, year yoe
//    (0 to 399) starts 365 * yoe + yoe / 4 - yoe / 100 days in.
//
// Years are counted from year -eraOffset * 400, so that every year from minYear on is
// non-negative: unsigned division needs no correction for negative numbers, which makes these
// conversions a fifth cheaper. Day numbers count from 1 March of that first year.
constexpr std::uint64_t eraOffset = 1 << 24;
constexpr std::int64_t minYear = -static_cast<std::int64_t>(eraOffset * 400) + 1;

// For years from minYear on and months from 1 to 12.
constexpr std::uint64_t daysFromCivil(
    std::int64_t year, std::int32_t month, std::int32_t day) noexcept
{
    const auto y = static_cast<std::uint64_t>(month <= 2 ? year - 1 : year) + eraOffset * 400;
    const std::uint64_t era = y / 400;
    const std::uint64_t yoe = y % 400;
    const auto mp = static_cast<std::uint64_t>((month + 9) % 12);
    const std::uint64_t doy = (153 * mp + 2) / 5 + static_cast<std::uint64_t>(day) - 1;
    return era * 146097 + 365 * yoe + yoe / 4 - yoe / 100 + doy;
}

// The inverse. Within an era, day doe falls in year yoe; the year of 365 days is corrected by
// the leap days before it: one lost every 1460 days, one regained every 36524, one lost again
// at the era's last day (146096), which is a leap day of the era's last year.
constexpr CivilDate civilFromDays(std::uint64_t days) noexcept
{
    const std::uint64_t era = days / 146097;
    const std::uint64_t doe = days % 146097;
    const std::uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::uint64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<std::int32_t>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<std::int32_t>(mp < 10 ? mp + 3 : mp - 9);
    const auto y
        = static_cast<std::int64_t>(era * 400 + yoe) - static_cast<std::int64_t>(eraOffset * 400);
    return {month <= 2 ? y + 1 : y, month, day};
}

// The day numbers of 1/1/1970 (the epoch of the public day numbers) and of the first and last
// days with a 32-bit year.
constexpr std::uint64_t unixEpoch = daysFromCivil(1970, 1, 1);
constexpr std::uint64_t firstDay = daysFromCivil(-2147483648LL, 1, 1);
constexpr std::uint64_t lastDay = daysFromCivil(2147483647LL, 12, 31);

} // namespace dates::internal
