#include "DatePrinting.h"

#include "date/DateRange.h"
#include "date/DateType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

namespace {

static_assert(std::ranges::random_access_range<DateRange>);
static_assert(std::ranges::sized_range<DateRange>);
static_assert(std::ranges::common_range<DateRange>);
static_assert(std::ranges::view<DateRange>);
static_assert(std::ranges::borrowed_range<DateRange>);
static_assert(std::random_access_iterator<DateRange::Iterator>);
static_assert(std::same_as<std::ranges::range_difference_t<DateRange>, std::int64_t>);
static_assert(std::same_as<std::ranges::range_reference_t<DateRange>, DateType>);
static_assert(
    DateRange::Closed(DateType::FromFields(2, 28, 2024), DateType::FromFields(3, 1, 2024))->size()
    == 3);

DateType date(int m, int d, int y)
{
    return DateType::FromFields(m, d, y);
}

struct RangeCase {
    DateType first;
    DateType last; // the last day for Closed, the end for HalfOpen
    bool closed;
    std::optional<std::int64_t> size; // nothing: refused
};

TEST(DateRange, MadeOfValidEndsNeverAcrossYearZero)
{
    const RangeCase cases[] = {
        {date(1, 1, 2024), date(12, 31, 2024), true, 366},
        {date(1, 1, 2024), date(1, 1, 2025), false, 366},
        {date(3, 1, 2024), date(3, 1, 2024), true, 1},
        {date(3, 1, 2024), date(3, 1, 2024), false, 0},
        {date(3, 2, 2024), date(3, 1, 2024), true, 0},
        {date(3, 2, 2024), date(3, 1, 2024), false, 0},
        // Backwards is empty, even across year 0.
        {date(1, 1, 1), date(12, 31, -1), true, 0},
        {DateType::Max(), DateType::Min(), false, 0},
        {date(1, 1, -1), date(12, 31, -1), true, 365},
        {date(1, 1, 1), date(12, 31, 1), true, 365},
        {date(12, 31, -1), date(1, 1, 1), true, std::nullopt},
        {date(12, 31, -1), date(1, 1, 1), false, std::nullopt},
        {DateType::Min(), DateType::Max(), true, std::nullopt},
        // 365 days a year and the leap days: 520764785 of the negative years, 520764784 of the
        // positive ones.
        {DateType::Min(), date(12, 31, -1), true, 784352296305},
        {date(1, 1, 1), DateType::Max(), true, 784352295939},
        {date(12, 30, INT32_MAX), DateType::Max(), false, 1},
        {date(2, 29, 2023), date(3, 1, 2023), true, std::nullopt},
        {date(1, 1, 2023), date(2, 29, 2023), false, std::nullopt},
        {date(1, 1, 0), date(1, 2, 0), true, std::nullopt},
        {date(12, 31, 2023), date(13, 1, 2023), true, std::nullopt},
    };
    for (const RangeCase& c : cases) {
        const std::optional<DateRange> range
            = c.closed ? DateRange::Closed(c.first, c.last) : DateRange::HalfOpen(c.first, c.last);
        ASSERT_EQ(range.has_value(), c.size.has_value()) << text(c.first) << ' ' << text(c.last);
        if (range) {
            EXPECT_EQ(range->size(), *c.size) << text(c.first) << ' ' << text(c.last);
            EXPECT_EQ(range->empty(), *c.size == 0);
            EXPECT_EQ(range->end() - range->begin(), *c.size);
            if (!range->empty()) {
                EXPECT_EQ(range->front(), c.first);
                EXPECT_EQ(range->back(), c.closed ? c.last : *c.last.PlusDays(-1));
            }
        }
    }
}

// Every day in order, as PlusDays steps, at the ends of the year range and around year 0.
TEST(DateRange, HoldsEachDayOnceInOrder)
{
    const DateType starts[] = {date(12, 1, -1), date(1, 1, 1), DateType::Min(),
        date(10, 1, INT32_MAX), date(2, 1, 2024), date(2, 1, 1900), date(12, 15, 2023)};
    for (const DateType& start : starts) {
        const DateType last = *start.PlusDays(std::min<std::int64_t>(
            60, *daysBetween(start, start.Year() < 0 ? date(12, 31, -1) : DateType::Max())));
        const DateRange range = *DateRange::Closed(start, last);
        std::optional<DateType> expected = start;
        std::int64_t i = 0;
        for (const DateType day : range) {
            ASSERT_EQ(day, expected) << i;
            ASSERT_EQ(range[i], day);
            ASSERT_TRUE(range.Contains(day));
            expected = day.PlusDays(1);
            ++i;
        }
        EXPECT_EQ(i, range.size());
        for (auto it = range.end(); it != range.begin();) {
            --it;
            --i;
            ASSERT_EQ(*it, range[i]) << "backwards, " << i;
            ASSERT_EQ(it - range.begin(), i);
        }
        EXPECT_EQ(*std::ranges::prev(range.end()), last);
        EXPECT_FALSE(range.Contains(*start.PlusDays(-1)));
        EXPECT_EQ(range.Contains(*last.PlusDays(1)), false);
    }
}

TEST(DateRange, ContainsOnlyItsOwnValidDays)
{
    const DateRange february = *DateRange::HalfOpen(date(2, 1, 2024), date(3, 1, 2024));
    EXPECT_TRUE(february.Contains(date(2, 29, 2024)));
    EXPECT_FALSE(february.Contains(date(3, 1, 2024)));
    EXPECT_FALSE(february.Contains(date(1, 31, 2024)));
    const DateRange twoMonths = *DateRange::Closed(date(2, 1, 2024), date(3, 31, 2024));
    EXPECT_FALSE(twoMonths.Contains(date(2, 30, 2024))) << "the day count of 3/1, but no date";
    EXPECT_FALSE(twoMonths.Contains(date(0, 31, 2024)));
    EXPECT_FALSE(february.Contains(date(2, 1, 2024 + 400)));
    EXPECT_FALSE(DateRange().Contains(date(1, 1, 2000)));
    EXPECT_TRUE(DateRange().empty());
}

TEST(DateRange, WorksWithTheStandardRangeAlgorithms)
{
    const DateRange year2024 = *DateRange::Closed(date(1, 1, 2024), date(12, 31, 2024));
    const auto isFriday = [](const DateType& d) { return d.Weekday() == DateType::Friday; };
    EXPECT_EQ(std::ranges::count_if(year2024, isFriday), 52);
    EXPECT_EQ(*std::ranges::find_if(year2024, isFriday), date(1, 5, 2024));
    EXPECT_EQ(*std::ranges::lower_bound(year2024, date(7, 4, 2024)), date(7, 4, 2024));
    EXPECT_EQ(std::ranges::lower_bound(year2024, date(7, 4, 2024)) - year2024.begin(), 185);
    EXPECT_TRUE(std::ranges::is_sorted(year2024));

    const auto lastFriday = std::ranges::find_if(std::make_reverse_iterator(year2024.end()),
        std::make_reverse_iterator(year2024.begin()), isFriday);
    EXPECT_EQ(*lastFriday, date(12, 27, 2024));

    std::vector<DateType> firsts;
    std::ranges::copy_if(
        year2024, std::back_inserter(firsts), [](const DateType& d) { return d.Day() == 1; });
    EXPECT_EQ(firsts.size(), 12U);
    EXPECT_EQ(firsts.back(), date(12, 1, 2024));
    EXPECT_EQ(std::ranges::distance(year2024), 366);
    EXPECT_TRUE(std::ranges::binary_search(year2024, date(2, 29, 2024)));
}

} // namespace
