#pragma once

#include "date/CalendarDetail.h"
#include "date/date_export.h"

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// A calendar date: a year, a month (1 = January) and a day of the month, in the proleptic
// Gregorian calendar. There is no year 0; negative years are valid and follow the same leap rule.
//
// The class does not keep its fields valid by itself: the constructors and the extraction
// operator always leave a valid date, other members may not (IsValid tells).
//
// Two interfaces share the class. The console one (the validating constructor, SetDate, Print,
// ReadDate, AddDays, SubtractDays and the stream operators) reports on std::cout; messages and
// prompts end in a plain newline, and prompts are shown before each read because std::cin is
// tied to std::cout. The silent one (Make, the day numbers, ISO text, std::chrono) never writes,
// throws or allocates (but for ToIsoString's string), and answers "no such date" with an empty
// optional.
class DATES_DATE_EXPORT DateType {
public:
    // The default date, 1/1/2000.
    DateType() = default;

    // The given date if it is valid; otherwise a message on std::cout and the default date.
    DateType(std::int32_t month, std::int32_t day, std::int32_t year);

    // The validity rule: year 0 is invalid, months run from 1 to 12, and days from 1 to the
    // length of the month (February has 29 days in leap years).
    static constexpr bool IsValid(std::int32_t month, std::int32_t day, std::int32_t year) noexcept
    {
        return year != 0 && dates::internal::fitsMonth(year, month, day);
    }
    constexpr bool IsValid() const noexcept { return IsValid(month, day, year); }

    constexpr std::int32_t Day() const noexcept { return day; }
    constexpr std::int32_t Month() const noexcept { return month; }
    constexpr std::int32_t Year() const noexcept { return year; }

    // The date of these fields exactly as given, valid or not, and silent: for tests, containers
    // and dates read from elsewhere, which IsValid() then judges. The only member that makes a
    // date IsValid() rejects on purpose.
    //
    // Example: DateType::FromFields(2, 30, 2024).IsValid() is false.
    static constexpr DateType FromFields(
        std::int32_t month, std::int32_t day, std::int32_t year) noexcept
    {
        return DateType(Fields {.year = year, .month = month, .day = day});
    }

    // The date if it is valid, and nothing otherwise; never a message.
    static std::optional<DateType> Make(
        std::int32_t month, std::int32_t day, std::int32_t year) noexcept;

    // Days since 1/1/1970, the epoch of std::chrono::sys_days (negative before it), on the
    // proleptic Gregorian calendar. Year 0 has day numbers (a leap year, as the stepping knows
    // it); a month outside 1 to 12, or a day that does not fit its month, has none.
    constexpr std::optional<std::int64_t> DayNumber() const noexcept
    {
        if (!dates::internal::fitsMonth(year, month, day)) {
            return std::nullopt;
        }
        return dates::internal::publicDayNumber(dates::internal::daysFromCivil(year, month, day));
    }
    // The date of a day number; nothing when its year is outside the 32-bit range.
    static constexpr std::optional<DateType> FromDayNumber(std::int64_t days) noexcept
    {
        namespace internal = dates::internal;
        constexpr std::int64_t first = internal::publicDayNumber(internal::firstDay);
        if (days < first || days > internal::publicDayNumber(internal::lastDay)) {
            return std::nullopt;
        }
        const internal::CivilDate date = internal::civilFromDays(
            internal::firstDay + static_cast<std::uint64_t>(days - first));
        return FromFields(date.month, date.day, static_cast<std::int32_t>(date.year));
    }

    // The date `days` days later (earlier when negative): what AddDays and SubtractDays give,
    // for any count. Nothing when this date has no day number or the result's year is outside
    // the 32-bit range.
    constexpr std::optional<DateType> PlusDays(std::int64_t days) const noexcept
    {
        dates::internal::CivilDate date {year, month, day};
        if (!dates::internal::fitsMonth(year, month, day)
            || !dates::internal::moveDays(date, days)) {
            return std::nullopt;
        }
        return FromFields(date.month, date.day, static_cast<std::int32_t>(date.year));
    }

    // ISO 8601 weekday, 1 = Monday ... 7 = Sunday, and day of the year, 1 ... 366; nothing for a
    // date without a day number.
    std::optional<int> Weekday() const noexcept;
    std::optional<int> DayOfYear() const noexcept;

    // ISO 8601, YYYY-MM-DD: four year digits for years 0 to 9999, "+" and every digit above,
    // "-" and at least four digits below 0 ("+12345-01-01", "-0044-03-15"). A date IsValid
    // rejects is written with its fields as they are, in the same layout.
    std::string ToIsoString() const;
    // Exactly what ToIsoString writes for a valid date, and nothing else.
    static std::optional<DateType> FromIsoString(std::string_view text) noexcept;

    // The same fields as a std::chrono date, for its weekday names, formatting and time zones:
    // nothing when the date is invalid or its year is outside chrono's -32767 to 32767. Back
    // from chrono, nothing when the date is not ok() or its year is 0.
    std::optional<std::chrono::year_month_day> ToChrono() const noexcept;
    static std::optional<DateType> FromChrono(const std::chrono::year_month_day& date) noexcept;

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
    // the fields as last read; so it does when std::cin can never give a date (it has no
    // buffer, or is bad because its buffer threw).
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
    friend DATES_DATE_EXPORT std::ostream& operator<<(std::ostream& os, const DateType& date);

    // Reads a month, a day and a year, with prompts when the source is std::cin (all three are
    // written, whatever is typed). A date that is invalid, or a field that cannot be read, is
    // reported on std::cout and gives the default date; a field that cannot be read also leaves
    // the stream failed, as for any extraction, and the rest of its line then stands for the
    // fields after it: they are not read, and each word there, skipped, begins one. When the
    // input ends before the month begins, nothing is reported and the date keeps its value: the
    // stream fails as an int's would. A source that throws is taken as for an int too: badbit
    // is set, nothing is stored or reported, and the exception is rethrown only when
    // is.exceptions() asks for badbit.
    friend DATES_DATE_EXPORT std::istream& operator>>(std::istream& is, DateType& date);

    // After an extraction that left `is` failed: true when the input ended before all three
    // fields of the date began. A dialogue takes that as the end of its input, and a date whose
    // three fields all began as entered, even if one could not be read.
    //
    // Example: after std::istringstream("5 x") >> date it is true (the year never began); after
    // "5 x 7", or "5 x" and a newline (the line that stands for the year ended), false.
    static bool InputEndedEarly(std::istream& is);

private:
    // The fields by name, in the order they are declared: the constructor that all others call.
    struct Fields {
        std::int32_t year;
        std::int32_t month;
        std::int32_t day;
    };
    constexpr explicit DateType(Fields fields) noexcept
        : year(fields.year)
        , month(fields.month)
        , day(fields.day)
    {
    }

    // Moves by n days, forward when n is positive; n is not 0.
    void MoveDays(std::int64_t n);

    std::int32_t year = 2000;
    std::int32_t month = 1;
    std::int32_t day = 1;
};

// `to`'s day number minus `from`'s; nothing when either has none.
DATES_DATE_EXPORT std::optional<std::int64_t> daysBetween(
    const DateType& from, const DateType& to) noexcept;

// Equal dates hash equal, and no two valid dates hash alike.
template <> struct DATES_DATE_EXPORT std::hash<DateType> {
    std::size_t operator()(const DateType& date) const noexcept;
};
