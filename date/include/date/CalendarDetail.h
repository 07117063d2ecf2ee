#pragma once

#include <cstdint>

// The Gregorian calendar rules that every date operation shares, here because DateType's
// constexpr IsValid needs them. Not an interface of their own. Years are taken as 64-bit so that
// day arithmetic can look past either end of the 32-bit year range without overflow.
namespace dates::internal {

// A leap year is one that 4 divides, unless 100 does and 400 does not; negative years alike
// (-4 and -400 are leap years, -100 is not). Of the multiples of 25, 100 divides those that 4
// does and 400 those that 16 does, so the test is on the low 2 or 4 bits, which in two's
// complement divide a negative number as they divide its magnitude.
constexpr bool isLeapYear(std::int64_t year) noexcept
{
    return (year & (year % 25 == 0 ? 15 : 3)) == 0;
}

// The number of days in the month, or 0 for a month outside 1 to 12. Apart from February, the
// 31-day months are the odd ones up to July and the even ones from August: bit 0 of month ^
// (month >> 3).
constexpr std::int32_t daysInMonth(std::int64_t year, std::int32_t month) noexcept
{
    if (month < 1 || month > 12) {
        return 0;
    }
    if (month == 2) {
        return isLeapYear(year) ? 29 : 28;
    }
    return 30 | ((month ^ (month >> 3)) & 1);
}

// Whether the day fits the month: the rule without its "no year 0".
constexpr bool fitsMonth(std::int64_t year, std::int32_t month, std::int32_t day) noexcept
{
    return day >= 1 && day <= daysInMonth(year, month);
}

} // namespace dates::internal
