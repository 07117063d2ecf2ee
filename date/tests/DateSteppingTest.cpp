#include "DatePrinting.h"

#include "date/DateType.h"

#include "testsupport/ConsoleRedirect.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr const char* countMessage = "ERROR: This is not a valid number of days.\n";

// The one-day steps written out rule by rule (month lengths, the leap rule, the turn of a month
// and of a year), over 64-bit years. A date whose day does not fit its month is never moved.
struct LiteralDate {
    std::int64_t year;
    std::int32_t month;
    std::int32_t day;

    static bool Leap(std::int64_t y) { return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0); }

    static std::int32_t Length(std::int64_t y, std::int32_t m)
    {
        switch (m) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return Leap(y) ? 29 : 28;
        default:
            return 0;
        }
    }

    bool Fits() const { return day >= 1 && day <= Length(year, month); }

    void Forward()
    {
        if (!Fits()) {
            return;
        }
        if (day < Length(year, month)) {
            ++day;
        } else if (month == 12) {
            day = 1;
            month = 1;
            ++year;
        } else {
            day = 1;
            ++month;
        }
    }

    void Backward()
    {
        if (!Fits()) {
            return;
        }
        if (day > 1) {
            --day;
        } else if (month == 1) {
            month = 12;
            day = 31;
            --year;
        } else if (month == 3) {
            month = 2;
            day = Leap(year) ? 29 : 28;
        } else if (month == 8) {
            month = 7;
            day = 31;
        } else if (month == 5 || month == 7 || month == 10 || month == 12) {
            --month;
            day = 30;
        } else {
            --month;
            day = 31;
        }
    }

    bool operator==(const DateType& date) const
    {
        return year == date.Year() && month == date.Month() && day == date.Day();
    }
};

DateType stepped(DateType date, bool forward, std::int32_t n)
{
    if (forward) {
        date.AddDays(n);
    } else {
        date.SubtractDays(n);
    }
    return date;
}

struct StepCase {
    DateType from;
    bool forward;
    std::int32_t n;
    DateType to;
};

TEST(DateTypeStepping, CrossesMonthYearAndLeapDayBoundaries)
{
    const StepCase cases[] = {
        {DateType::FromFields(12, 31, 2000), true, 1, DateType::FromFields(1, 1, 2001)},
        {DateType::FromFields(2, 28, 2000), true, 1, DateType::FromFields(2, 29, 2000)},
        {DateType::FromFields(2, 28, 100), true, 1, DateType::FromFields(3, 1, 100)},
        {DateType::FromFields(4, 30, 2000), true, 1, DateType::FromFields(5, 1, 2000)},
        {DateType::FromFields(1, 1, 2000), true, 366, DateType::FromFields(1, 1, 2001)},
        {DateType::FromFields(12, 31, -1), true, 1, DateType::FromFields(1, 1, 0)},
        {DateType::FromFields(2, 28, 0), true, 1, DateType::FromFields(2, 29, 0)},
        {DateType::FromFields(3, 1, 2000), false, 1, DateType::FromFields(2, 29, 2000)},
        {DateType::FromFields(3, 1, 100), false, 1, DateType::FromFields(2, 28, 100)},
        {DateType::FromFields(1, 1, 2000), false, 1, DateType::FromFields(12, 31, 1999)},
        {DateType::FromFields(8, 1, 2000), false, 1, DateType::FromFields(7, 31, 2000)},
        {DateType::FromFields(5, 1, 2000), false, 1, DateType::FromFields(4, 30, 2000)},
        {DateType::FromFields(2, 1, 2000), false, 1, DateType::FromFields(1, 31, 2000)},
        {DateType::FromFields(1, 1, 1), false, 1, DateType::FromFields(12, 31, 0)},
        // 146097 days are exactly 400 years, and 2147483647 = 14699 * 146097 + 3844.
        {DateType::FromFields(1, 1, 2000), true, INT32_MAX,
            DateType::FromFields(7, 11, 2010 + 14699 * 400)},
        {DateType::FromFields(7, 11, 2010 + 14699 * 400), false, INT32_MAX,
            DateType::FromFields(1, 1, 2000)},
        {DateType::FromFields(12, 30, INT32_MAX), true, 1, DateType::FromFields(12, 31, INT32_MAX)},
        {DateType::FromFields(1, 2, INT32_MIN), false, 1, DateType::FromFields(1, 1, INT32_MIN)},
        {DateType::FromFields(1, 1, INT32_MIN), true, INT32_MAX,
            DateType::FromFields(7, 11, INT32_MIN + 10 + 14699 * 400)},
    };
    for (const auto& c : cases) {
        ConsoleRedirect console;
        const DateType date = stepped(c.from, c.forward, c.n);
        EXPECT_EQ(text(date), text(c.to)) << text(c.from) << (c.forward ? " + " : " - ") << c.n;
        EXPECT_EQ(console.TakeOutput(), "");
    }
}

TEST(DateTypeStepping, RefusesCountsOfZeroOrLessAndCountsPastTheYearRange)
{
    struct Refusal {
        DateType from;
        bool forward;
        std::int32_t n;
    };
    const Refusal cases[] = {
        {DateType::FromFields(1, 1, 2000), true, 0},
        {DateType::FromFields(1, 1, 2000), false, -5},
        {DateType::FromFields(1, 1, 2000), true, INT32_MIN},
        {DateType::FromFields(1, 1, 2000), false, 0},
        {DateType::FromFields(12, 31, INT32_MAX), true, 1},
        {DateType::FromFields(1, 1, INT32_MIN), false, 1},
        {DateType::FromFields(1, 1, INT32_MAX), true, INT32_MAX},
        {DateType::FromFields(12, 31, INT32_MIN), false, INT32_MAX},
    };
    for (const auto& c : cases) {
        ConsoleRedirect console;
        const DateType date = stepped(c.from, c.forward, c.n);
        EXPECT_EQ(text(date), text(c.from)) << c.n;
        EXPECT_EQ(console.TakeOutput(), countMessage) << text(c.from) << ' ' << c.n;
    }
}

TEST(DateTypeStepping, LeavesDatesThatDoNotFitTheirMonthSilently)
{
    for (const DateType& from :
        {DateType::FromFields(13, 5, 2000), DateType::FromFields(0, 1, 2000),
            DateType::FromFields(2, 30, 2000), DateType::FromFields(2, 29, 2001),
            DateType::FromFields(4, 31, 2000), DateType::FromFields(1, 0, 2000),
            DateType::FromFields(INT32_MIN, INT32_MIN, INT32_MIN)}) {
        ConsoleRedirect console;
        DateType date = from;
        date.AddDays(3);
        date.SubtractDays(INT32_MAX);
        EXPECT_EQ(text(date), text(from));
        EXPECT_EQ(console.TakeOutput(), "");
    }
}

// Every count from 1 to 1500 from many starting dates, forward and back, against the literal
// steps; then the way back.
TEST(DateTypeStepping, MatchesTheOneDayStepsFromRandomDates)
{
    std::mt19937 random(1222);
    std::uniform_int_distribution<int> anyYear(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int> smallYear(-1000, 1000);
    std::uniform_int_distribution<int> month(0, 13);
    std::uniform_int_distribution<int> day(0, 32);
    for (int start = 0; start < 300; ++start) {
        const int year = start % 3 == 0 ? anyYear(random) / 2 : smallYear(random);
        // Many starts sit at the end of February, where the leap rule decides.
        const DateType from = start % 4 == 0
            ? DateType::FromFields(2, 28 + start % 3, year)
            : DateType::FromFields(month(random), day(random), year);
        for (const bool forward : {true, false}) {
            LiteralDate literal {from.Year(), from.Month(), from.Day()};
            for (std::int32_t n = 1; n <= 1500; ++n) {
                forward ? literal.Forward() : literal.Backward();
                const DateType date = stepped(from, forward, n);
                ASSERT_TRUE(literal == date)
                    << text(from) << (forward ? " + " : " - ") << n << " gave " << text(date);
                ASSERT_EQ(text(stepped(date, !forward, n)), text(from)) << "round trip of " << n;
            }
        }
    }
}

// Every day of years -10000 to 10000, stepped both ways, against the standard calendar, which
// knows the same proleptic Gregorian years including a year 0.
TEST(DateTypeStepping, WalksEveryDayLikeTheStandardCalendar)
{
    using namespace std::chrono;
    const sys_days first = year_month_day(year(-10000), January, day(1));
    const sys_days last = year_month_day(year(10000), December, day(31));
    DateType date = DateType::FromFields(1, 1, -10000);
    for (sys_days today = first; today < last; today += days(1)) {
        DateType next = date;
        next.AddDays(1);
        const year_month_day expected(today + days(1));
        ASSERT_EQ(next.Year(), static_cast<int>(expected.year()));
        ASSERT_EQ(next.Month(), static_cast<int>(static_cast<unsigned>(expected.month())));
        ASSERT_EQ(next.Day(), static_cast<int>(static_cast<unsigned>(expected.day())));
        next.SubtractDays(1);
        ASSERT_TRUE(next == date) << text(date);
        date.AddDays(1);
    }
}

TEST(DateTypeRandomDate, DrawsYearMonthAndDayInThatOrder)
{
    std::srand(42);
    const int year = std::rand();
    const int month = std::rand() % 12 + 1;
    const int dayDraw = std::rand();
    std::srand(42);
    DateType date;
    date.SetRandomDate();
    EXPECT_EQ(date.Year(), year);
    EXPECT_EQ(date.Month(), month);
    EXPECT_EQ(date.Day(), dayDraw % LiteralDate::Length(year, month) + 1);
}

TEST(DateTypeRandomDate, AlwaysGivesADayThatFitsItsMonth)
{
    std::srand(1);
    for (int i = 0; i < 100000; ++i) {
        DateType date;
        date.SetRandomDate();
        const LiteralDate literal {date.Year(), date.Month(), date.Day()};
        ASSERT_TRUE(literal.Fits()) << text(date);
        ASSERT_EQ(DateType::IsValid(date.Month(), date.Day(), date.Year()), date.Year() != 0);
    }
}

} // namespace
