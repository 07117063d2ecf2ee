#pragma once

// A date's place in the order (year, then month, then day) as one unsigned number, so that two
// dates compare with one comparison and no branch; the fields one by one are a chain of
// branches that mispredict whenever neighbours share a year or a month. A field's sign bit is
// flipped, which maps the signed order onto the unsigned one.

#include "date/DateType.h"

#include <cstdint>

namespace dates::internal {

constexpr std::uint32_t signBit = 0x8000'0000U;

constexpr std::uint64_t unsign(std::int32_t field)
{
    return static_cast<std::uint32_t>(field) ^ signBit;
}

constexpr std::int32_t resign(std::uint64_t bits)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ signBit);
}

// `ifTrue` when `condition` holds, else `ifFalse`, computed with a mask: a conditional
// expression is often compiled into a branch, which the merge loops must not have.
template <typename T> constexpr T choose(bool condition, T ifTrue, T ifFalse)
{
    const T mask = 0 - static_cast<T>(condition);
    return ifFalse ^ ((ifTrue ^ ifFalse) & mask);
}

// The largest month or day that the narrow key holds.
constexpr std::uint32_t maxNarrowField = 0xffffU;

// Months and days from 0 to maxNarrowField, as in every valid date: 64 bits.
struct NarrowKey {
    using Type = std::uint64_t;
    static constexpr Type Of(const DateType& date)
    {
        // In 32 bits the middle part wraps for wider fields, whose keys are never compared.
        const std::uint32_t monthDay = static_cast<std::uint32_t>(date.Month()) << 16
            | static_cast<std::uint32_t>(date.Day());
        return unsign(date.Year()) << 32 | monthDay;
    }
    static constexpr DateType Date(Type key)
    {
        return DateType::FromFields(static_cast<std::int32_t>(key >> 16 & maxNarrowField),
            static_cast<std::int32_t>(key & maxNarrowField), resign(key >> 32));
    }
};

// Any fields: 96 bits, as two 64-bit words where the compiler has no 128-bit integer (or the
// build asks for the two words, to test them).
#if defined(__SIZEOF_INT128__) && !defined(DATES_SEQUENCE_PORTABLE_WIDE_KEY)
struct WideKey {
    __extension__ using Type = unsigned __int128;
    static constexpr Type Of(const DateType& date)
    {
        return Type {unsign(date.Year())} << 64 | unsign(date.Month()) << 32 | unsign(date.Day());
    }
    static constexpr DateType Date(Type key)
    {
        const auto low = static_cast<std::uint64_t>(key);
        return DateType::FromFields(
            resign(low >> 32), resign(low), resign(static_cast<std::uint64_t>(key >> 64)));
    }
};
#else
// The year in `high`, month and day in `low`, compared as one 128-bit number would be.
struct WordPair {
    std::uint64_t high;
    std::uint64_t low;

    friend constexpr bool operator<(WordPair a, WordPair b)
    {
        return (a.high < b.high) | ((a.high == b.high) & (a.low < b.low));
    }
};

constexpr WordPair choose(bool condition, WordPair ifTrue, WordPair ifFalse)
{
    return {
        choose(condition, ifTrue.high, ifFalse.high), choose(condition, ifTrue.low, ifFalse.low)};
}

struct WideKey {
    using Type = WordPair;
    static constexpr Type Of(const DateType& date)
    {
        return {unsign(date.Year()), unsign(date.Month()) << 32 | unsign(date.Day())};
    }
    static constexpr DateType Date(Type key)
    {
        return DateType::FromFields(resign(key.low >> 32), resign(key.low), resign(key.high));
    }
};
#endif

} // namespace dates::internal
