#pragma once

#include "BenchmarkDates.h"
#include "date/DateType.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Inputs and hand-written floors for the text benchmarks: what the fastest code that does the
// same job with the same checks looks like, for one fixed layout.

// Valid dates of years 1 to 9999, the years of fixed-layout text.
inline const std::vector<DateType>& fourDigitDates()
{
    static const std::vector<DateType> dates = [] {
        std::mt19937 random(20261223);
        std::uniform_int_distribution<int> year(1, 9999);
        std::uniform_int_distribution<int> month(1, 12);
        std::uniform_int_distribution<int> day(1, 28);
        std::vector<DateType> set;
        set.reserve(4096);
        for (int i = 0; i < 4096; ++i) {
            const int m = month(random);
            const int d = day(random);
            set.push_back(DateType::FromFields(m, d, year(random)));
        }
        return set;
    }();
    return dates;
}

// Fixed-width digits, most significant first.
inline char* handDigits(char* out, unsigned value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// YYYY-MM-DD for a valid date of years 0 to 9999.
inline std::string handIsoText(const DateType& date)
{
    std::array<char, 10> text {};
    handDigits(text.data(), static_cast<unsigned>(date.Year()), 4);
    text[4] = '-';
    handDigits(text.data() + 5, static_cast<unsigned>(date.Month()), 2);
    text[7] = '-';
    handDigits(text.data() + 8, static_cast<unsigned>(date.Day()), 2);
    return {text.data(), text.size()};
}

// Exactly `count` digits at `at`, with std::from_chars.
inline std::optional<int> fromChars(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    const char* end = text.data() + at + count;
    const auto [next, error] = std::from_chars(text.data() + at, end, value);
    if (error != std::errc() || next != end || text[at] == '-' || text[at] == '+') {
        return std::nullopt;
    }
    return value;
}

// YYYY-MM-DD read back: three std::from_chars and the validity check.
inline std::optional<DateType> fromCharsIsoText(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> y = fromChars(text, 0, 4);
    const std::optional<int> m = fromChars(text, 5, 2);
    const std::optional<int> d = fromChars(text, 8, 2);
    if (!y || !m || !d) {
        return std::nullopt;
    }
    return DateType::Make(*m, *d, *y);
}

// The texts of a set of dates, written by `write`.
template <typename Write>
std::vector<std::string> textsOf(const std::vector<DateType>& dates, Write write)
{
    std::vector<std::string> texts;
    texts.reserve(dates.size());
    for (const DateType& date : dates) {
        texts.push_back(write(date));
    }
    return texts;
}

// Writes every date of the set with `write`, keeping each text.
template <typename Write> auto writing(Write write)
{
    return [write](std::vector<DateType>& set) {
        for (const DateType& date : set) {
            const std::optional<std::string> text = write(date);
            benchmark::DoNotOptimize(text);
        }
    };
}

// Reads every text of the set with `read`, keeping each date.
template <typename Read> auto reading(Read read)
{
    return [read](std::vector<std::string>& set) {
        for (const std::string& text : set) {
            const std::optional<DateType> date = read(text);
            benchmark::DoNotOptimize(date);
        }
    };
}

// Ours and theirs over the same input, side by side, in items per second.
template <typename Input, typename Ours, typename Theirs>
void compareText(benchmark::State& state, const Input& input, Ours ours, Theirs theirs)
{
    sideBySide(state, input, ours, theirs);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
