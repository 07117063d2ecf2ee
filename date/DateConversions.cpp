#include "date/DateType.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// Writes `number` with at least `digits` digits, zero-padded, after a minus sign when negative
// and after a plus sign when `plus`.
char* appendPadded(char* out, std::int64_t number, int digits, bool plus)
{
    if (number < 0) {
        *out++ = '-';
    } else if (plus) {
        *out++ = '+';
    }
    const std::uint64_t magnitude
        = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    std::array<char, 20> text {};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude).ptr;
    for (auto length = end - text.data(); length < digits; ++length) {
        *out++ = '0';
    }
    for (const char* next = text.data(); next != end; ++next) {
        *out++ = *next;
    }
    return out;
}

// Reads exactly `count` digits from `text` at `at`.
std::optional<std::int64_t> digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    if (count == 0 || at + count > text.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string DateType::ToIsoString() const
{
    std::array<char, 48> text {}; // "+2147483648-", "-2147483648-" and "-2147483648" at most
    char* end = appendPadded(text.data(), year, 4, year > 9999);
    *end++ = '-';
    end = appendPadded(end, month, 2, false);
    *end++ = '-';
    end = appendPadded(end, day, 2, false);
    return {text.data(), end};
}

std::optional<DateType> DateType::FromIsoString(std::string_view text) noexcept
{
    // The year: four digits, or a sign and more; a sign with more than four digits is needed
    // (and allowed) only when the first digit is not 0, and "+" only above 9999.
    const bool negative = !text.empty() && text[0] == '-';
    const bool positive = !text.empty() && text[0] == '+';
    const std::size_t yearStart = negative || positive ? 1 : 0;
    const std::size_t yearEnd = text.find('-', yearStart);
    if (yearEnd == std::string_view::npos || text.size() != yearEnd + 6
        || text[yearEnd + 3] != '-') {
        return std::nullopt;
    }
    const std::size_t yearDigits = yearEnd - yearStart;
    if (yearDigits < 4 || yearDigits > 10 || (yearDigits > 4 && text[yearStart] == '0')
        || (positive && yearDigits == 4) || (yearStart == 0 && yearDigits != 4)) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> magnitude = digitsAt(text, yearStart, yearDigits);
    const std::optional<std::int64_t> month = digitsAt(text, yearEnd + 1, 2);
    const std::optional<std::int64_t> day = digitsAt(text, yearEnd + 4, 2);
    if (!magnitude || !month || !day) {
        return std::nullopt;
    }
    const std::int64_t year = negative ? -*magnitude : *magnitude;
    if (year < std::numeric_limits<std::int32_t>::min()
        || year > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return Make(static_cast<std::int32_t>(*month), static_cast<std::int32_t>(*day),
        static_cast<std::int32_t>(year));
}

std::optional<std::chrono::year_month_day> DateType::ToChrono() const noexcept
{
    constexpr std::int32_t chronoLimit = 32767;
    if (!IsValid() || year < -chronoLimit || year > chronoLimit) {
        return std::nullopt;
    }
    return std::chrono::year_month_day {std::chrono::year {year},
        std::chrono::month {static_cast<unsigned>(month)},
        std::chrono::day {static_cast<unsigned>(day)}};
}

std::optional<DateType> DateType::FromChrono(const std::chrono::year_month_day& date) noexcept
{
    if (!date.ok() || static_cast<int>(date.year()) == 0) {
        return std::nullopt;
    }
    return FromFields(static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
        static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
        static_cast<int>(date.year()));
}
