#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The Gregorian calendar rules that every date operation shares, here because DateType's
// constexpr IsValid needs them. Not an interface of their own. Years are taken as 64-bit so that
// day arithmetic can look past either end of the 32-bit year range without overflow.
namespace dates::internal {

// Divisibility is tested on the truncated remainder, so negative years follow the same rule:
// -4 and -400 are leap years, -100 is not. A remainder of 0 has no sign, which keeps this exact.
constexpr bool isLeapYear(std::int64_t year) noexcept
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The number of days in the month, or 0 for a month outside 1 to 12.
constexpr std::int32_t daysInMonth(std::int64_t year, std::int32_t month) noexcept
{
    constexpr std::array<std::int32_t, 12> commonYear {
        31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    return commonYear[static_cast<std::size_t>(month - 1)];
}

// Whether the day fits the month: the rule without its "no year 0".
constexpr bool fitsMonth(std::int64_t year, std::int32_t month, std::int32_t day) noexcept
{
    return day >= 1 && day <= daysInMonth(year, month);
}

} // namespace dates::internal
