// Format and Parse against the C library's strftime and strptime (C locale), the nearest peers,
// and against a hand-written floor for one fixed layout, with the same checks on both sides.
#include "BenchmarkDates.h"
#include "TextPeers.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr std::array<const char*, 7> weekdayNames
    = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> monthNames = {"January", "February", "March", "April", "May",
    "June", "July", "August", "September", "October", "November", "December"};

// The fields strftime needs, from a valid date (the weekday as C counts it, Sunday 0).
std::optional<std::tm> toTm(const DateType& date)
{
    const std::optional<int> weekday = date.Weekday();
    if (!weekday) {
        return std::nullopt;
    }
    std::tm fields {};
    fields.tm_year = date.Year() - 1900;
    fields.tm_mon = date.Month() - 1;
    fields.tm_mday = date.Day();
    fields.tm_wday = *weekday % 7;
    fields.tm_yday = *date.DayOfYear() - 1;
    return fields;
}

std::optional<std::string> strftimeText(const DateType& date, const char* pattern)
{
    const std::optional<std::tm> fields = toTm(date);
    if (!fields) {
        return std::nullopt;
    }
    std::array<char, 64> text {};
    return std::string(text.data(), std::strftime(text.data(), text.size(), pattern, &*fields));
}

// strptime, then the validity check, and for a pattern with a weekday, its agreement.
std::optional<DateType> strptimeDate(const std::string& text, const char* pattern, bool weekday)
{
    std::tm fields {};
    fields.tm_wday = -1;
    const char* end = strptime(text.c_str(), pattern, &fields);
    if (end == nullptr || *end != '\0') {
        return std::nullopt;
    }
    const std::optional<DateType> date
        = DateType::Make(fields.tm_mon + 1, fields.tm_mday, fields.tm_year + 1900);
    if (!date || (weekday && *date->Weekday() % 7 != fields.tm_wday)) {
        return std::nullopt;
    }
    return date;
}

// "Thursday 29 February 2024" by hand.
std::optional<std::string> handLongText(const DateType& date)
{
    const std::optional<int> weekday = date.Weekday();
    if (!weekday) {
        return std::nullopt;
    }
    std::string text = weekdayNames[static_cast<std::size_t>(*weekday - 1)];
    std::array<char, 3> day {' ', ' ', ' '};
    handDigits(day.data() + 1, static_cast<unsigned>(date.Day()), 2);
    if (date.Day() < 10) {
        day[1] = ' ';
    }
    text.append(day.data(), day.size());
    text += ' ';
    text += monthNames[static_cast<std::size_t>(date.Month() - 1)];
    std::array<char, 5> year {' '};
    handDigits(year.data() + 1, static_cast<unsigned>(date.Year()), 4);
    text.append(year.data(), year.size());
    return text;
}

constexpr const char* isoPattern = "%Y-%m-%d";
constexpr const char* longPattern = "%A %e %B %Y";

const auto formatIso = [](const DateType& date) { return date.Format(isoPattern); };
const auto formatLong = [](const DateType& date) { return date.Format(longPattern); };

void BM_FormatIsoVsStrftime(benchmark::State& state)
{
    compareText(state, fourDigitDates(), writing(formatIso),
        writing([](const DateType& date) { return strftimeText(date, isoPattern); }));
}

void BM_FormatIsoVsHandFormatter(benchmark::State& state)
{
    compareText(state, fourDigitDates(), writing(formatIso),
        writing([](const DateType& date) -> std::optional<std::string> {
            if (!date.IsValid()) {
                return std::nullopt;
            }
            return handIsoText(date);
        }));
}

void BM_FormatLongVsStrftime(benchmark::State& state)
{
    compareText(state, fourDigitDates(), writing(formatLong),
        writing([](const DateType& date) { return strftimeText(date, longPattern); }));
}

void BM_FormatLongVsHandFormatter(benchmark::State& state)
{
    compareText(state, fourDigitDates(), writing(formatLong), writing(handLongText));
}

void BM_ParseIsoVsStrptime(benchmark::State& state)
{
    compareText(state, textsOf(fourDigitDates(), handIsoText),
        reading([](const std::string& text) { return DateType::Parse(isoPattern, text); }),
        reading([](const std::string& text) { return strptimeDate(text, isoPattern, false); }));
}

void BM_ParseIsoVsFromChars(benchmark::State& state)
{
    compareText(state, textsOf(fourDigitDates(), handIsoText),
        reading([](const std::string& text) { return DateType::Parse(isoPattern, text); }),
        reading([](const std::string& text) { return fromCharsIsoText(text); }));
}

void BM_ParseLongVsStrptime(benchmark::State& state)
{
    compareText(state,
        textsOf(fourDigitDates(), [](const DateType& date) { return *formatLong(date); }),
        reading([](const std::string& text) { return DateType::Parse(longPattern, text); }),
        reading([](const std::string& text) { return strptimeDate(text, longPattern, true); }));
}

BENCHMARK(BM_FormatIsoVsStrftime)->UseManualTime();
BENCHMARK(BM_FormatIsoVsHandFormatter)->UseManualTime();
BENCHMARK(BM_FormatLongVsStrftime)->UseManualTime();
BENCHMARK(BM_FormatLongVsHandFormatter)->UseManualTime();
BENCHMARK(BM_ParseIsoVsStrptime)->UseManualTime();
BENCHMARK(BM_ParseIsoVsFromChars)->UseManualTime();
BENCHMARK(BM_ParseLongVsStrptime)->UseManualTime();

} // namespace
