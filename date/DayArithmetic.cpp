#include "date/DateType.h"

namespace internal = dates::internal;

std::optional<DateType> DateType::Make(
    std::int32_t month, std::int32_t day, std::int32_t year) noexcept
{
    if (!IsValid(month, day, year)) {
        return std::nullopt;
    }
    return FromFields(month, day, year);
}

std::optional<std::int64_t> daysBetween(const DateType& from, const DateType& to) noexcept
{
    const std::optional<std::int64_t> first = from.DayNumber();
    const std::optional<std::int64_t> last = to.DayNumber();
    if (!first || !last) {
        return std::nullopt;
    }
    return *last - *first;
}

std::optional<int> DateType::Weekday() const noexcept
{
    const std::optional<std::int64_t> days = DayNumber();
    if (!days) {
        return std::nullopt;
    }
    // 1/1/1970 was a Thursday, ISO weekday 4; the remainder of a negative day number is
    // negative or 0, hence the 7 added.
    return static_cast<int>((*days % 7 + 7 + 3) % 7) + 1;
}

std::optional<int> DateType::DayOfYear() const noexcept
{
    if (!internal::fitsMonth(year, month, day)) {
        return std::nullopt;
    }
    return static_cast<int>(
        internal::daysFromCivil(year, month, day) - internal::daysFromCivil(year, 1, 1) + 1);
}

std::size_t std::hash<DateType>::operator()(const DateType& date) const noexcept
{
    // Month and day of a valid date fit 16 bits, so the key is distinct for every valid date;
    // the mixing (the finaliser of splitmix64) is a bijection, so the hashes are too.
    std::uint64_t key = std::uint64_t {static_cast<std::uint32_t>(date.Year())} << 32
        ^ std::uint64_t {static_cast<std::uint32_t>(date.Month())} << 16
        ^ static_cast<std::uint32_t>(date.Day());
    key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9U;
    key = (key ^ (key >> 27)) * 0x94d049bb133111ebU;
    // Where std::size_t is narrower than 64 bits the mask keeps the low bits, without a cast
    // that would be redundant where it is not.
    return (key ^ (key >> 31)) & SIZE_MAX;
}
