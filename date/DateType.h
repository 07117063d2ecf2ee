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

    std::int32_t Day() const { return day; }
    std::int32_t Month() const { return month; }
    std::int32_t Year() const { return year; }

    // Stores the date if it is valid. Otherwise reports it on std::cout, takes the default date
    // and returns false.
    bool SetDate(std::int32_t month, std::int32_t day, std::int32_t year);

    // -1, 0 or 1 as this date comes before, on or after the given one.
    int Compare(std::int32_t year, std::int32_t month, std::int32_t day) const;

    // -1, 0 or 1 as this date's century (year / 100, truncated: years -99 to 99 are century 0)
    // comes before, is or comes after that of the given year. Month and day take no part.
    int CompareCentury(std::int32_t year, std::int32_t month, std::int32_t day) const;

    // Writes the date as on std::cout, or "ERROR: This is not a valid date." if it is invalid.
    void Print() const;

    // Asks on std::cout and reads from std::cin until a valid date is typed. Each attempt writes
    // its heading and all three prompts; a line that holds something other than numbers is
    // skipped and asked again. At the end of input it returns at once, with std::cin failed and
    // the fields as last read.
    void ReadDate();

    // Moves the date n days forward or back, in constant time. A count of 0 or less, or one
    // that would carry the year past the 32-bit range, is reported and changes nothing. A date
    // whose day does not fit its month is left as it is. The stepping knows a year 0 (a leap
    // year): one day after 12/31/-1 comes 1/1/0, which IsValid rejects.
    void AddDays(std::int32_t n);
    void SubtractDays(std::int32_t n);

    // A pseudo-random date from std::rand (never seeded here): the year is a raw draw, from 0 to
    // RAND_MAX, then the month, then a day that fits the month. Year 0 is the one invalid result.
    void SetRandomDate();

    // Dates order by year, then month, then day: the order in which the fields are declared.
    bool operator==(const DateType&) const = default;
    std::strong_ordering operator<=>(const DateType&) const = default;

    // Writes month, day and year and a newline, separated by "/" on std::cout and by a space on
    // any other stream.
    friend std::ostream& operator<<(std::ostream& os, const DateType& date);

    // Reads a month, a day and a year, with prompts when the source is std::cin (all three are
    // written, whatever is typed). A date that is invalid, or a field that cannot be read, is
    // reported on std::cout and gives the default date; a field that cannot be read also leaves
    // the stream failed, as for any extraction. When the input ends before the month begins,
    // nothing is reported and the date keeps its value: the stream fails as an int's would.
    friend std::istream& operator>>(std::istream& is, DateType& date);

    // After an extraction that left `is` failed: true when the input ended before all three
    // fields of the date began. A dialogue takes that as the end of its input, and a date whose
    // three fields were all typed as entered, even if the last one could not be read.
    static bool InputEndedEarly(std::istream& is);

private:
    // Moves by n days, forward when n is positive; n is not 0.
    void MoveDays(std::int64_t n);

    std::int32_t year = 2000;
    std::int32_t month = 1;
    std::int32_t day = 1;
};
