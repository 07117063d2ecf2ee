#pragma once

#include "date/DateType.h"
#include "testsupport/ConsoleRedirect.h"

#include <cstdint>
#include <string>

// A date with any fields, valid or not. SetDate takes only valid dates, so the fields are set
// through ReadDate's last attempt at the end of input, which keeps whatever it read.
inline DateType rawDate(std::int32_t month, std::int32_t day, std::int32_t year)
{
    ConsoleRedirect console(
        std::to_string(month) + ' ' + std::to_string(day) + ' ' + std::to_string(year));
    DateType date;
    date.ReadDate();
    return date;
}
