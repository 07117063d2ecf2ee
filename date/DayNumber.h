#pragma once

#include <cstdint>

// Conversion between a calendar date and a day number: the count of days since 1 March of
// year 0, on the proleptic Gregorian calendar with a year 0 (a leap year, as the leap rule says).
// Adding n days to a date is then adding n to its day number.
namespace calendar {

struct CivilDate {
    std::int64_t year;
    std::int32_t month;
    std::int32_t day;
};

// Rounds towards minus infinity, for a positive divisor.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

// The arithmetic counts years from March, so that the leap day ends the year:
//  - month m (1 to 12) becomes mp = (m + 9) mod 12, with March = 0 ... February = 11, and a
//    January or February belongs to the year before;
//  - the months from March to January run 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31 days, whose
//    running total at the start of month mp is (153 * mp + 2) / 5;
//  - the calendar repeats every 400 years ("eras") of 146097 days; within an era, year yoe
//    (0 to 399) starts 365 * yoe + yoe / 4 - yoe / 100 days in.
constexpr std::int64_t daysFromCivil(std::int64_t year, std::int32_t month, std::int32_t day)
{
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = 365 * yoe + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// The inverse. Within an era, day doe falls in year yoe; the year of 365 days is corrected by
// the leap days before it: one lost every 1460 days, one regained every 36524, one lost again
// at the era's last day (146096), which is a leap day of the era's last year.
constexpr CivilDate civilFromDays(std::int64_t days)
{
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<std::int32_t>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<std::int32_t>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (month <= 2 ? 1 : 0), month, day};
}

} // namespace calendar
