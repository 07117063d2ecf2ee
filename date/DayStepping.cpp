#include "date/DateType.h"

#include <iostream>
#include <optional>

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
    if (const std::optional<DateType> moved = PlusDays(n)) {
        *this = *moved;
    } else {
        reportInvalidCount(); // the year would leave the 32-bit range
    }
}
