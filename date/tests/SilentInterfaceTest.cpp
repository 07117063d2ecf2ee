#include "date/DateType.h"

#include "testsupport/ConsoleRedirect.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>

namespace {

using namespace std::chrono;

static_assert(DateType {}.IsValid());
static_assert(DateType::IsValid(2, 29, -4) && !DateType::IsValid(2, 29, 1900));
static_assert(DateType {}.Month() == 1 && DateType {}.Day() == 1 && DateType {}.Year() == 2000);

constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

// The ISO text of a year of four digits or fewer, written independently of the class.
std::string isoText(int year, unsigned month, unsigned day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d-%02u-%02u", year < 0 ? "-" : "",
        year < 0 ? -year : year, month, day);
    return text;
}

// Every day from year -3000 to 3000 against std::chrono, which counts its years the same way.
// The days of year 0 keep their places on the line but are no dates: they have no day number,
// weekday or day of year, and PlusDays never steps into them.
TEST(SilentInterface, AgreesWithChronoOnEveryDayOfSixThousandYears)
{
    ConsoleRedirect console;
    const sys_days first = year(-3000) / January / 1;
    const sys_days last = year(3000) / December / 31;
    std::optional<DateType> stepped = DateType::Make(1, 1, -3000);
    for (sys_days today = first; today <= last; today += days(1)) {
        const year_month_day ymd(today);
        const int y = static_cast<int>(ymd.year());
        const auto m = static_cast<unsigned>(ymd.month());
        const auto d = static_cast<unsigned>(ymd.day());
        const DateType date = DateType::FromFields(static_cast<int>(m), static_cast<int>(d), y);
        const std::int64_t dayNumber = today.time_since_epoch().count();
        const std::string iso = isoText(y, m, d);
        ASSERT_EQ(date.ToIsoString(), iso);
        if (y == 0) {
            ASSERT_EQ(stepped, std::nullopt);
            ASSERT_EQ(date.DayNumber(), std::nullopt);
            ASSERT_EQ(DateType::FromDayNumber(dayNumber), std::nullopt);
            ASSERT_EQ(date.Weekday(), std::nullopt);
            ASSERT_EQ(date.DayOfYear(), std::nullopt);
            ASSERT_EQ(DateType::FromIsoString(iso), std::nullopt);
            ASSERT_EQ(date.ToChrono(), std::nullopt);
            ASSERT_EQ(DateType::FromChrono(ymd), std::nullopt);
        } else {
            if (y != 1 || m != 1 || d != 1) { // the day before is in year 0
                ASSERT_EQ(stepped, date);
            }
            ASSERT_EQ(date.DayNumber(), dayNumber);
            ASSERT_EQ(DateType::FromDayNumber(dayNumber), date);
            ASSERT_EQ(date.Weekday(), static_cast<int>(weekday(today).iso_encoding()));
            ASSERT_EQ(date.DayOfYear(), (today - sys_days(ymd.year() / January / 1)).count() + 1);
            ASSERT_EQ(DateType::FromIsoString(iso), date) << iso;
            ASSERT_EQ(date.ToChrono(), ymd);
            ASSERT_EQ(DateType::FromChrono(ymd), date);
        }
        stepped = date.PlusDays(1);
    }
    EXPECT_EQ(console.TakeOutput(), "");
}

TEST(SilentInterface, CountsDaysLikeChronoAndStepsLikeAddDays)
{
    ConsoleRedirect console;
    std::mt19937_64 random(20261223);
    std::uniform_int_distribution<int> chronoYear(-32767, 32767);
    std::uniform_int_distribution<int> anyYear(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 31);
    std::uniform_int_distribution<std::int32_t> count(INT32_MIN, INT32_MAX);
    const auto randomDate = [&](std::uniform_int_distribution<int>& years) {
        int y = 0;
        while (y == 0) {
            y = years(random);
        }
        const int m = month(random);
        return DateType::FromFields(
            m, std::min(day(random), dates::internal::daysInMonth(y, m)), y);
    };
    for (int i = 0; i < 200000; ++i) {
        const DateType from = randomDate(chronoYear);
        const DateType to = randomDate(chronoYear);
        const auto chronoDays = [](const DateType& date) {
            return sys_days(year(date.Year()) / date.Month() / date.Day())
                .time_since_epoch()
                .count();
        };
        const std::int64_t between = chronoDays(to) - chronoDays(from);
        ASSERT_EQ(daysBetween(from, to), between);
        ASSERT_EQ(from.PlusDays(between), to);

        // Any year and any 32-bit count: where AddDays or SubtractDays refuses the count (with
        // its message), PlusDays has no result; elsewhere both give the same date, but for a
        // date in year 0, which only the console stepping reaches.
        const DateType start = randomDate(anyYear);
        const std::int32_t n = count(random);
        DateType stepped = start;
        if (n > 0) {
            stepped.AddDays(n);
        } else if (n < 0 && n != INT32_MIN) {
            stepped.SubtractDays(-n);
        }
        const bool refused = !console.TakeOutput().empty();
        const std::optional<DateType> plus = start.PlusDays(n);
        if (refused) {
            ASSERT_TRUE(n == 0 || n == INT32_MIN || !plus) << start.ToIsoString() << ' ' << n;
        } else {
            ASSERT_EQ(plus, stepped.Year() == 0 ? std::nullopt : std::optional(stepped))
                << start.ToIsoString() << ' ' << n;
        }
    }
}

TEST(SilentInterface, RefusesToLeaveTheYearRangeAndNeverWraps)
{
    ConsoleRedirect console;
    const DateType first = DateType::FromFields(1, 1, INT32_MIN);
    const DateType last = DateType::FromFields(12, 31, INT32_MAX);
    const std::int64_t firstDay = *first.DayNumber();
    const std::int64_t lastDay = *last.DayNumber();
    EXPECT_EQ(DateType::FromDayNumber(firstDay), first);
    EXPECT_EQ(DateType::FromDayNumber(lastDay), last);
    EXPECT_EQ(daysBetween(first, last), lastDay - firstDay);
    EXPECT_EQ(first.PlusDays(lastDay - firstDay), last);
    for (const std::int64_t days : {firstDay - 1, lastDay + 1, int64Min, int64Max}) {
        EXPECT_EQ(DateType::FromDayNumber(days), std::nullopt) << days;
    }
    for (const std::int64_t days : {std::int64_t {-1}, int64Min, int64Min + 1}) {
        EXPECT_EQ(first.PlusDays(days), std::nullopt) << days;
    }
    for (const std::int64_t days : {std::int64_t {1}, int64Max, int64Max - 1}) {
        EXPECT_EQ(last.PlusDays(days), std::nullopt) << days;
    }
    EXPECT_EQ(DateType().PlusDays(int64Max), std::nullopt);
    EXPECT_EQ(DateType().PlusDays(int64Min), std::nullopt);
    EXPECT_EQ(DateType().PlusDays(0), DateType());
    EXPECT_EQ(console.TakeOutput(), "");
}

TEST(SilentInterface, InvalidDatesHaveNoDayNumberButKeepTheirFieldsInText)
{
    ConsoleRedirect console;
    struct Case {
        DateType date;
        const char* iso;
    };
    for (const Case& c : {Case {DateType::FromFields(13, 1, 2000), "2000-13-01"},
             Case {DateType::FromFields(2, 30, 2000), "2000-02-30"},
             Case {DateType::FromFields(1, 0, 2000), "2000-01-00"},
             Case {DateType::FromFields(0, 1, 2000), "2000-00-01"},
             Case {DateType::FromFields(-1, -5, -7), "-0007--01--05"},
             Case {DateType::FromFields(INT32_MIN, INT32_MAX, INT32_MIN),
                 "-2147483648--2147483648-2147483647"}}) {
        EXPECT_EQ(c.date.DayNumber(), std::nullopt) << c.iso;
        EXPECT_EQ(c.date.PlusDays(0), std::nullopt) << c.iso;
        EXPECT_EQ(c.date.Weekday(), std::nullopt) << c.iso;
        EXPECT_EQ(c.date.DayOfYear(), std::nullopt) << c.iso;
        EXPECT_EQ(c.date.ToChrono(), std::nullopt) << c.iso;
        EXPECT_EQ(daysBetween(c.date, DateType()), std::nullopt) << c.iso;
        EXPECT_EQ(daysBetween(DateType(), c.date), std::nullopt) << c.iso;
        EXPECT_FALSE(c.date.IsValid()) << c.iso;
        EXPECT_EQ(c.date.ToIsoString(), c.iso);
    }
    EXPECT_EQ(DateType::Make(2, 29, 2100), std::nullopt);
    EXPECT_EQ(DateType::Make(1, 1, 0), std::nullopt);
    EXPECT_EQ(DateType::Make(2, 29, 2000), DateType(2, 29, 2000));
    EXPECT_EQ(DateType::FromChrono(year(2023) / February / 29), std::nullopt);
    EXPECT_EQ(DateType::FromChrono(year(0) / January / 1), std::nullopt);
    EXPECT_EQ(DateType::FromFields(1, 1, 32768).ToChrono(), std::nullopt);
    EXPECT_EQ(DateType::FromFields(1, 1, -32768).ToChrono(), std::nullopt);
    EXPECT_EQ(DateType::FromFields(12, 31, 32767).ToChrono(), year(32767) / December / 31);
    EXPECT_EQ(console.TakeOutput(), "") << "the silent interface never writes";
}

TEST(SilentInterface, IsoTextOfLongYearsAndOnlyThat)
{
    for (const DateType& date : {DateType::FromFields(1, 1, 12345),
             DateType::FromFields(3, 15, -44), DateType::FromFields(12, 31, INT32_MAX),
             DateType::FromFields(1, 1, INT32_MIN), DateType::FromFields(1, 1, 10000),
             DateType::FromFields(12, 31, 9999), DateType::FromFields(1, 1, -1)}) {
        EXPECT_EQ(DateType::FromIsoString(date.ToIsoString()), date) << date.ToIsoString();
    }
    EXPECT_EQ(DateType::FromFields(1, 1, 12345).ToIsoString(), "+12345-01-01");
    EXPECT_EQ(DateType::FromFields(3, 15, -44).ToIsoString(), "-0044-03-15");
    EXPECT_EQ(DateType::FromFields(1, 1, INT32_MIN).ToIsoString(), "-2147483648-01-01");
    EXPECT_EQ(DateType::FromFields(7, 4, 76).ToIsoString(), "0076-07-04");
    for (const char* text : {"", "2024", "2024-01", "2024-1-05", "2024-01-5", " 2024-01-05",
             "2024-01-05 ", "2024/01/05", "20240105", "2024-01-05x", "+2024-01-05", "02024-01-05",
             "-02024-01-05", "+012345-01-01", "12345-01-01", "2024-02-30", "2023-02-29",
             "2024-13-01", "2024-00-10", "2024-01-00", "0000-01-01", "-0000-01-01",
             "+2147483648-01-01", "-2147483649-01-01", "+99999999999-01-01", "2024-+1-05",
             "2024--1-05", "-", "+", "--2024-01-05", "2024-01-05\n", "２０２４-01-05"}) {
        EXPECT_EQ(DateType::FromIsoString(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(SilentInterface, HashesEqualDatesAlikeAndConsecutiveDaysApart)
{
    std::unordered_set<std::size_t> hashes;
    DateType date = DateType::FromFields(1, 1, 1);
    for (int i = 0; i < 200000; ++i) {
        EXPECT_EQ(std::hash<DateType> {}(date),
            std::hash<DateType> {}(DateType::FromFields(date.Month(), date.Day(), date.Year())));
        hashes.insert(std::hash<DateType> {}(date));
        date = *date.PlusDays(1);
    }
    EXPECT_EQ(hashes.size(), 200000U);
}

} // namespace
