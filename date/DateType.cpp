#include "DateType.h"

#include "Calendar.h"

#include <iostream>

DateType::DateType(std::int32_t month, std::int32_t day, std::int32_t year)
{
    if (IsValid(month, day, year)) {
        this->year = year;
        this->month = month;
        this->day = day;
    } else {
        std::cout << "ERROR: This is not a valid date.  Date will be set to default.\n";
    }
}

bool DateType::IsValid(std::int32_t month, std::int32_t day, std::int32_t year)
{
    return year != 0 && day >= 1 && day <= calendar::daysInMonth(year, month);
}
