#pragma once

// What the date tests share: the one way they print a date, and the console's invalid-date
// message.

#include "date/DateType.h"

#include <optional>
#include <ostream>
#include <string>

inline constexpr const char* invalidDateMessage
    = "ERROR: This is not a valid date.  Date will be set to default.\n";

// The fields as month/day/year, whatever they are, as GoogleTest shows a date in a failure.
inline std::string text(const DateType& date)
{
    return std::to_string(date.Month()) + '/' + std::to_string(date.Day()) + '/'
        + std::to_string(date.Year());
}

inline std::string text(const std::optional<DateType>& date)
{
    return date ? text(*date) : "nothing";
}

// Found by GoogleTest through the argument's namespace (DateType is in the global one).
inline void PrintTo(const DateType& date, std::ostream* os) // NOLINT(readability-identifier-naming)
{
    *os << text(date);
}
