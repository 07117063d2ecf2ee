#include "date/DateType.h"

#include "testsupport/ConsoleRedirect.h"
#include "testsupport/RawDate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr const char* invalidDateMessage
    = "ERROR: This is not a valid date.  Date will be set to default.\n";
constexpr const char* extractionMessage
    = "\nError, Not a valid date! Use the default date 01/01/2000";
constexpr const char* consolePrompts
    = "\nRead in the information of a date: \nThe month is: \nThe day is: \nThe year is: ";

// The date as the text form writes it to a stream other than std::cout.
std::string spaced(const DateType& date)
{
    std::ostringstream os;
    os << date;
    return os.str();
}

struct ValidityCase {
    int month;
    int day;
    int year;
    bool valid;
};

TEST(DateTypeValidity, FollowsMonthLengthsLeapRuleAndNoYearZero)
{
    const ValidityCase cases[] = {
        {2, 29, 2000, true},
        {2, 29, 100, false},
        {2, 29, 4, true},
        {2, 28, 100, true},
        {2, 30, 400, false},
        {2, 29, 1900, false},
        {2, 29, 2024, true},
        {2, 0, 2024, false},
        {1, 1, 0, false},
        {12, 31, 0, false},
        {1, 1, -1, true},
        {2, 29, -4, true},
        {2, 29, -100, false},
        {2, 29, -400, true},
        {2, 29, -1, false},
        {13, 1, 2000, false},
        {0, 1, 2000, false},
        {-1, 1, 2000, false},
        {4, 31, 2000, false},
        {1, 0, 2000, false},
        {1, 32, 2000, false},
        {12, 31, 2000, true},
        {11, 30, 2000, true},
        {6, 31, 2000, false},
        {9, 30, 2000, true},
        {7, 31, 2000, true},
        {8, 31, 2000, true},
        {1, -5, 2000, false},
        {12, 31, INT32_MAX, true},
        {1, 1, INT32_MIN, true},
        {INT32_MIN, INT32_MIN, INT32_MIN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateType::IsValid(c.month, c.day, c.year), c.valid)
            << c.month << '/' << c.day << '/' << c.year;
    }
}

TEST(DateTypeConstruction, DefaultIsFirstOfJanuary2000)
{
    EXPECT_EQ(spaced(DateType()), "1 1 2000\n");
}

TEST(DateTypeConstruction, ValidDateIsKeptSilently)
{
    ConsoleRedirect console;
    const DateType date(12, 31, -44);
    EXPECT_EQ(spaced(date), "12 31 -44\n");
    EXPECT_EQ(console.TakeOutput(), "");
}

TEST(DateTypeConstruction, InvalidDateIsReportedOnceAndBecomesTheDefault)
{
    ConsoleRedirect console;
    const DateType date(2, 30, 2000);
    EXPECT_EQ(date, DateType());
    EXPECT_EQ(console.TakeOutput(), invalidDateMessage);
}

TEST(DateTypeOrdering, YearThenMonthThenDay)
{
    // Each date is later than the one before it.
    const DateType ascending[] = {
        {12, 31, -1},
        {1, 1, 1},
        {12, 31, 1999},
        {1, 1, 2000},
        {1, 2, 2000},
        {2, 1, 2000},
        {1, 1, 2001},
    };
    for (std::size_t i = 0; i < std::size(ascending); ++i) {
        for (std::size_t j = 0; j < std::size(ascending); ++j) {
            const DateType& a = ascending[i];
            const DateType& b = ascending[j];
            EXPECT_EQ(a == b, i == j) << i << ' ' << j;
            EXPECT_EQ(a != b, i != j) << i << ' ' << j;
            EXPECT_EQ(a < b, i < j) << i << ' ' << j;
            EXPECT_EQ(a <= b, i <= j) << i << ' ' << j;
            EXPECT_EQ(a > b, i > j) << i << ' ' << j;
            EXPECT_EQ(a >= b, i >= j) << i << ' ' << j;
        }
    }
}

TEST(DateTypeOrdering, OperatorsAgreeWithThreeWayComparisonOnAnyFields)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> few(-2, 2);
    const auto field = [&](int i) { return i % 2 == 0 ? any(random) : few(random); };
    for (int i = 0; i < 2000; ++i) {
        const DateType a = rawDate(field(i), field(i), field(i));
        const DateType b = i % 3 == 0 ? a : rawDate(field(i), field(i), field(i));
        const auto order = a <=> b;
        EXPECT_EQ(a < b, order < 0);
        EXPECT_EQ(a > b, order > 0);
        EXPECT_EQ(a <= b, order <= 0);
        EXPECT_EQ(a >= b, order >= 0);
        EXPECT_EQ(a == b, order == 0);
    }
}

TEST(DateTypeTextForm, SlashesOnStandardOutputSpacesElsewhere)
{
    ConsoleRedirect console;
    std::cout << DateType(3, 7, 2000) << DateType(1, 1, -12);
    EXPECT_EQ(console.TakeOutput(), "3/7/2000\n1/1/-12\n");
    EXPECT_EQ(spaced(DateType(3, 7, 2000)), "3 7 2000\n");
}

TEST(DateTypeTextForm, FollowsTheStreamsNumberFormatting)
{
    const DateType date(12, 31, -2000);
    std::ostringstream os;
    os << std::hex << date << std::dec << std::showpos << date << std::noshowpos << std::setw(4)
       << date;
    EXPECT_EQ(os.str(), "c 1f fffff830\n+12 +31 -2000\n  12 31 -2000\n");
}

TEST(DateTypeExtraction, StringStreamIsReadWithoutPrompts)
{
    ConsoleRedirect console;
    std::istringstream is("12 31 2000 2 30 2000");
    DateType date(5, 5, 5);
    EXPECT_TRUE(is >> date);
    EXPECT_EQ(date, DateType(12, 31, 2000));
    EXPECT_EQ(console.TakeOutput(), "");

    date = DateType(5, 5, 5);
    EXPECT_TRUE(is >> date) << "an invalid date leaves the stream as it is";
    EXPECT_EQ(date, DateType());
    EXPECT_EQ(console.TakeOutput(), extractionMessage);
}

TEST(DateTypeExtraction, StandardInputIsPromptedEvenForValidDates)
{
    ConsoleRedirect console("3 1 2000\n");
    DateType date;
    std::cin >> date;
    EXPECT_EQ(date, DateType(3, 1, 2000));
    EXPECT_EQ(console.TakeOutput(), consolePrompts);
}

TEST(DateTypeExtraction, InvalidDateFromStandardInputIsReportedAfterThePrompts)
{
    ConsoleRedirect console("2 30 2000\n");
    DateType date(3, 1, 2000);
    std::cin >> date;
    EXPECT_EQ(date, DateType());
    EXPECT_EQ(console.TakeOutput(), std::string(consolePrompts) + extractionMessage);
}

struct UnreadableCase {
    const char* input;
    const char* output; // prompts written before the failing field, then the message
};

TEST(DateTypeExtraction, UnreadableFieldGivesDefaultDateAndFailsTheStream)
{
    const UnreadableCase cases[] = {
        {"x 1 2000", "\nRead in the information of a date: \nThe month is: "},
        {"12 abc 2000", "\nRead in the information of a date: \nThe month is: \nThe day is: "},
        {"12 31 99999999999", consolePrompts},
        {"12 31", consolePrompts},
        {"", "\nRead in the information of a date: \nThe month is: "},
    };
    for (const auto& c : cases) {
        ConsoleRedirect console(c.input);
        DateType date(3, 1, 2000);
        std::cin >> date;
        EXPECT_TRUE(std::cin.fail()) << c.input;
        EXPECT_EQ(date, DateType()) << c.input;
        EXPECT_EQ(console.TakeOutput(), std::string(c.output) + extractionMessage) << c.input;
    }
}

TEST(DateTypeExtraction, NumberEndingAtEndOfInputIsRead)
{
    std::istringstream is("7 4 1776");
    DateType date;
    is >> date;
    EXPECT_FALSE(is.fail());
    EXPECT_EQ(date, DateType(7, 4, 1776));
}

} // namespace
