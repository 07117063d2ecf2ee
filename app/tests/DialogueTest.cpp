#include "app/Dialogue.h"

#include "testsupport/ConsoleRedirect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DateVector = std::vector<DateType>;

TEST(MergeStage, FillsTheVectorsAndTheSizes)
{
    ConsoleRedirect console("2 1\n3 1 2000\n5 1 2000\n4 1 2000\n");
    DateVector vecA;
    DateVector vecB;
    DateVector vecC;
    EXPECT_TRUE(runMergeStage(vecA, vecB, vecC));
    EXPECT_EQ(n1, 2);
    EXPECT_EQ(n2, 1);
    EXPECT_EQ(vecA, (DateVector {{3, 1, 2000}, {5, 1, 2000}}));
    EXPECT_EQ(vecC, (DateVector {{3, 1, 2000}, {4, 1, 2000}, {5, 1, 2000}}));
}

TEST(SortingStage, SortsWhatWasTypedAndReportsTheEndOfInput)
{
    {
        ConsoleRedirect console("3\n12 31 2000\n1 1 2000\n6 15 2000\n");
        DateVector vecD;
        EXPECT_TRUE(runSortingStage(vecD));
        EXPECT_EQ(vecD, (DateVector {{1, 1, 2000}, {6, 15, 2000}, {12, 31, 2000}}));
    }
    {
        ConsoleRedirect console("3\n12 31 2000\n");
        DateVector vecD;
        EXPECT_FALSE(runSortingStage(vecD));
        EXPECT_EQ(vecD, (DateVector {{12, 31, 2000}})) << "only dates actually read are kept";
    }
}

TEST(Dialogue, ExitStatusTellsWhetherItWasCompleted)
{
    {
        ConsoleRedirect console("0 0 0 q");
        EXPECT_EQ(runDialogue(), 0);
    }
    {
        ConsoleRedirect console("0 0 0");
        EXPECT_EQ(runDialogue(), 0) << "the end of input may stand for the final character";
    }
    {
        ConsoleRedirect console("0 0");
        EXPECT_EQ(runDialogue(), 1);
    }
}

} // namespace
