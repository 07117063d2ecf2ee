#include "date/DateType.h"

#include <iostream>
#include <tuple>

namespace {

int sign(std::strong_ordering order)
{
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

DateType::DateType(std::int32_t month, std::int32_t day, std::int32_t year)
{
    SetDate(month, day, year);
}

bool DateType::SetDate(std::int32_t month, std::int32_t day, std::int32_t year)
{
    if (!IsValid(month, day, year)) {
        std::cout << "ERROR: This is not a valid date.  Date will be set to default.\n";
        *this = DateType();
        return false;
    }
    this->year = year;
    this->month = month;
    this->day = day;
    return true;
}

int DateType::Compare(std::int32_t year, std::int32_t month, std::int32_t day) const
{
    return sign(std::tie(this->year, this->month, this->day) <=> std::tie(year, month, day));
}

int DateType::CompareCentury(std::int32_t year, std::int32_t /*month*/, std::int32_t /*day*/) const
{
    return sign(this->year / 100 <=> year / 100);
}
