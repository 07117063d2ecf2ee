#include "sequence/merge.h"

#include "testsupport/ConsoleRedirect.h"

#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        ConsoleRedirect console;
        DateVector out(c.merged.size(), marker);
        EXPECT_TRUE(mergeVectors(c.first, c.second, out));
        EXPECT_EQ(out, c.merged);
        EXPECT_EQ(console.TakeOutput(), "");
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
