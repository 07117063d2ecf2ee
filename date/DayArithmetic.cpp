#include "date/DateType.h"

#include "DayNumber.h"

namespace internal = dates::internal;

namespace {

// The public day numbers count from 1/1/1970; the internal ones from a far-off first year.
constexpr std::int64_t toPublic(std::uint64_t days)
{
    return static_cast<std::int64_t>(days) - static_cast<std::int64_t>(internal::unixEpoch);
}

constexpr std::int64_t firstDayNumber = toPublic(internal::firstDay);
constexpr std::int64_t lastDayNumber = toPublic(internal::lastDay);

} // namespace

std::optional<DateType> DateType::Make(
    std::int32_t month, std::int32_t day, std::int32_t year) noexcept
{
    if (!IsValid(month, day, year)) {
        return std::nullopt;
    }
    return DateType(year, month, day, nullptr);
}

std::optional<std::int64_t> DateType::DayNumber() const noexcept
{
    if (!internal::fitsMonth(year, month, day)) {
        return std::nullopt;
    }
    return toPublic(internal::daysFromCivil(year, month, day));
}

std::optional<DateType> DateType::FromDayNumber(std::int64_t days) noexcept
{
    if (days < firstDayNumber || days > lastDayNumber) {
        return std::nullopt;
    }
    const internal::CivilDate date = internal::civilFromDays(
        internal::firstDay + static_cast<std::uint64_t>(days - firstDayNumber));
    return DateType(static_cast<std::int32_t>(date.year), date.month, date.day, nullptr);
}

std::optional<DateType> DateType::PlusDays(std::int64_t days) const noexcept
{
    internal::CivilDate date {year, month, day};
    if (!internal::fitsMonth(year, month, day) || !internal::moveDays(date, days)) {
        return std::nullopt;
    }
    return DateType(static_cast<std::int32_t>(date.year), date.month, date.day, nullptr);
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
    return static_cast<std::size_t>(key ^ (key >> 31));
}
