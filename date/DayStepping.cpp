#include "date/DateType.h"

#include <iostream>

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
    if (!dates::internal::fitsMonth(year, month, day)) {
        return;
    }
    dates::internal::CivilDate date {year, month, day};
    if (!dates::internal::moveDays(date, n)) {
        reportInvalidCount(); // the year would leave the 32-bit range
        return;
    }
    year = static_cast<std::int32_t>(date.year);
    month = date.month;
    day = date.day;
}
