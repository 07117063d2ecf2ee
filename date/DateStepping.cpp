#include "DateType.h"

#include "Calendar.h"
#include "DayNumber.h"

#include <cstdlib>
#include <iostream>
#include <limits>

namespace {

void reportInvalidCount()
{
    std::cout << "ERROR: This is not a valid number of days.\n";
}

} // namespace

void DateType::AddDays(std::int32_t n)
{
    if (n <= 0) {
        reportInvalidCount();
        return;
    }
    MoveDays(n);
}

void DateType::SubtractDays(std::int32_t n)
{
    if (n <= 0) {
        reportInvalidCount();
        return;
    }
    MoveDays(-static_cast<std::int64_t>(n));
}

void DateType::MoveDays(std::int64_t n)
{
    // Stepping day by day would never move a day that does not fit its month.
    if (day < 1 || day > calendar::daysInMonth(year, month)) {
        return;
    }
    // A 32-bit year moved by at most 2^31 days (under 5.9 million years) stays within the
    // conversion's range. A negative n is added modulo 2^64, which subtracts it.
    static_assert(
        calendar::minYear < std::int64_t {std::numeric_limits<std::int32_t>::min()} - 6'000'000);
    const calendar::CivilDate moved = calendar::civilFromDays(
        calendar::daysFromCivil(year, month, day) + static_cast<std::uint64_t>(n));
    if (moved.year < std::numeric_limits<std::int32_t>::min()
        || moved.year > std::numeric_limits<std::int32_t>::max()) {
        reportInvalidCount();
        return;
    }
    year = static_cast<std::int32_t>(moved.year);
    month = moved.month;
    day = moved.day;
}

void DateType::SetRandomDate()
{
    year = std::rand();
    month = std::rand() % 12 + 1;
    day = std::rand() % calendar::daysInMonth(year, month) + 1;
}
