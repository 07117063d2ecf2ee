#include "sequence/DateSequence.h"

#include "testsupport/ConsoleRedirect.h"
#include "testsupport/PlainSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using DateVector = std::vector<DateType>;

const DateType jan1(1, 1, 2000);
const DateType feb1(2, 1, 2000);
const DateType mar1(3, 1, 2000);
const DateType dec31(12, 31, 1999);
const DateType marker(7, 7, 7777);

struct MergeCase {
    DateVector first;
    DateVector second;
    DateVector merged;
};

TEST(MergeVectors, MergesAscendingInputsInOrder)
{
    const MergeCase cases[] = {
        {{}, {}, {}},
        {{jan1}, {}, {jan1}},
        {{}, {jan1, feb1}, {jan1, feb1}},
        {{mar1}, {jan1}, {jan1, mar1}},
        {{jan1, mar1}, {feb1}, {jan1, feb1, mar1}},
        {{jan1, jan1}, {jan1}, {jan1, jan1, jan1}},
        {{dec31, feb1}, {jan1, feb1, mar1}, {dec31, jan1, feb1, feb1, mar1}},
        // Fields the narrow key cannot hold: months and days beyond 16 bits or below 0.
        {{jan1, DateType::FromFields(0x1'0000, 1, 2000)},
            {DateType::FromFields(-1, 5, 2000), DateType::FromFields(1, 0x1'0001, 2000)},
            {DateType::FromFields(-1, 5, 2000), jan1, DateType::FromFields(1, 0x1'0001, 2000),
                DateType::FromFields(0x1'0000, 1, 2000)}},
    };
    for (const auto& c : cases) {
        ConsoleRedirect console;
        DateVector out(c.merged.size(), marker);
        EXPECT_TRUE(mergeVectors(c.first, c.second, out));
        EXPECT_EQ(out, c.merged);
        EXPECT_EQ(console.TakeOutput(), "");
    }
}

// Ascending dates of `count` distinct values, each given to the first input or the second in
// stretches whose lengths are drawn from 1 to maxStretch: interleaving closely or rarely.
MergeCase stretches(std::mt19937& random, std::size_t size, int count, int maxStretch)
{
    std::uniform_int_distribution<int> value(0, count - 1);
    std::uniform_int_distribution<int> stretch(1, maxStretch);
    DateVector dates;
    for (std::size_t i = 0; i < size; ++i) {
        const int v = value(random);
        dates.push_back(DateType::FromFields(v % 12 + 1, v / 12 % 28 + 1, v / 336 - 50));
    }
    std::sort(dates.begin(), dates.end());
    MergeCase c;
    bool toFirst = true;
    for (std::size_t at = 0; at < size;) {
        const auto length = std::min(size - at, static_cast<std::size_t>(stretch(random)));
        DateVector& side = toFirst ? c.first : c.second;
        side.insert(side.end(), dates.begin() + static_cast<std::ptrdiff_t>(at),
            dates.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        toFirst = !toFirst;
    }
    c.merged = dates;
    return c;
}

TEST(MergeVectors, MatchesThePlainMergeHoweverTheInputsInterleave)
{
    // Several pieces of the merge each, in whichever way the inputs take turns: closely, in
    // stretches around the point where the merge changes its way, rarely (whole stretches
    // copied), and with few distinct dates shared by both.
    std::mt19937 random(20261223);
    for (const int maxStretch : {1, 3, 12, 40, 2000}) {
        for (const int count : {5, 1000, 100000}) {
            const MergeCase c = stretches(random, 150'000, count, maxStretch);
            const auto middle = c.merged.begin() + 70'000;
            const DateVector low(c.merged.begin(), middle);
            const DateVector high(middle, c.merged.end());
            // Also: the same dates in both, and one input wholly before the other.
            const MergeCase shapes[]
                = {c, {c.second, c.first, {}}, {c.first, c.first, {}}, {high, low, {}}};
            for (const auto& shape : shapes) {
                DateVector out(shape.first.size() + shape.second.size() + 1, marker);
                DateVector expected = out;
                ASSERT_TRUE(plainMergeVectors(shape.first, shape.second, expected));
                ASSERT_TRUE(mergeVectors(shape.first, shape.second, out));
                ASSERT_EQ(out, expected) << maxStretch << ' ' << count;
            }
        }
    }
}

TEST(MergeVectors, LongerOutputKeepsItsTail)
{
    DateVector out(5, marker);
    EXPECT_TRUE(mergeVectors({feb1}, {jan1}, out));
    EXPECT_EQ(out, (DateVector {jan1, feb1, marker, marker, marker}));
}

struct RefusalCase {
    DateVector first;
    DateVector second;
    std::size_t outSize;
    const char* message;
};

TEST(MergeVectors, RefusesWithAMessageAndLeavesOutputUntouched)
{
    const char* firstMessage = "ERROR: The first vector is not in ascending order.\n";
    const char* secondMessage = "ERROR: The second vector is not in ascending order.\n";
    const RefusalCase cases[] = {
        {{feb1, jan1}, {}, 2, firstMessage},
        {{jan1, mar1, feb1}, {jan1}, 4, firstMessage},
        {{feb1, jan1}, {feb1, jan1}, 4, firstMessage},
        {{jan1}, {mar1, feb1}, 3, secondMessage},
        // Descending, though in the order of their fields' low 16 bits.
        {{DateType::FromFields(0x1'0000, 1, 2000), DateType::FromFields(1, 1, 2000)}, {}, 2,
            firstMessage},
        {{jan1}, {feb1}, 1, "ERROR: The output vector is too short for the merge.\n"},
    };
    for (const auto& c : cases) {
        ConsoleRedirect console;
        DateVector out(c.outSize, marker);
        EXPECT_FALSE(mergeVectors(c.first, c.second, out));
        EXPECT_EQ(out, DateVector(c.outSize, marker));
        EXPECT_EQ(console.TakeOutput(), c.message);
    }
}

TEST(MergeVectors, OutputMayBeAnInputOnlyWhenTheOtherIsEmpty)
{
    DateVector dates {jan1, feb1};
    EXPECT_TRUE(mergeVectors(dates, {}, dates));
    EXPECT_EQ(dates, (DateVector {jan1, feb1}));

    ConsoleRedirect console;
    EXPECT_FALSE(mergeVectors(dates, dates, dates));
    EXPECT_EQ(dates, (DateVector {jan1, feb1}));
}

} // namespace
