#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>

// A calendar date: a year, a month (1 = January) and a day of the month, in the proleptic
// Gregorian calendar. There is no year 0; negative years are valid and follow the same leap rule.
//
// The class does not keep its fields valid by itself: the constructors and the extraction
// operator always leave a valid date, other members may not (IsValid tells).
//
// Messages and prompts go to std::cout and end in a plain newline. Prompts are shown before
// each read because std::cin is tied to std::cout.
class DateType {
public:
    // The default date, 1/1/2000.
    DateType() = default;

    // The given date if it is valid; otherwise a message on std::cout and the default date.
    DateType(std::int32_t month, std::int32_t day, std::int32_t year);

    // The validity rule: year 0 is invalid, months run from 1 to 12, and days from 1 to the
    // length of the month (February has 29 days in leap years).
    static bool IsValid(std::int32_t month, std::int32_t day, std::int32_t year);

    // Dates order by year, then month, then day: the order in which the fields are declared.
    bool operator==(const DateType&) const = default;
    std::strong_ordering operator<=>(const DateType&) const = default;

    // Writes month, day and year and a newline, separated by "/" on std::cout and by a space on
    // any other stream.
    friend std::ostream& operator<<(std::ostream& os, const DateType& date);

    // Reads a month, a day and a year, with prompts when the source is std::cin. A date that is
    // invalid, or a field that cannot be read, is reported on std::cout and gives the default
    // date; a field that cannot be read also leaves the stream failed, as for any extraction.
    friend std::istream& operator>>(std::istream& is, DateType& date);

private:
    std::int32_t year = 2000;
    std::int32_t month = 1;
    std::int32_t day = 1;
};
