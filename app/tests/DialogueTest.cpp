#include "app/Dialogue.h"

#include "app/ConsoleBuffers.h"

#include "testsupport/ConsoleRedirect.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// Keeps what is written in its area until it is flushed.
class FlushedBuffer : public std::streambuf {
public:
    FlushedBuffer() { setp(area.data(), area.data() + area.size()); }

    bool Pending() const { return pptr() != pbase(); }
    std::string flushed;

protected:
    int sync() override
    {
        flushed.append(pbase(), pptr());
        setp(area.data(), area.data() + area.size());
        return 0;
    }

private:
    std::array<char, 1 << 12> area {};
};

TEST(Dialogue, WritesAsTheStreamWouldOnAUnitBufferedOrFailedStream)
{
    for (const bool failed : {false, true}) {
        ConsoleRedirect console("1 0\n3 1 2000\n");
        FlushedBuffer screen;
        std::streambuf* const savedOutput = std::cout.rdbuf(&screen);
        std::cout << std::unitbuf;
        if (failed) {
            std::cout.setstate(std::ios::failbit);
        }
        DateVector vecA;
        DateVector vecB;
        DateVector vecC;
        runMergeStage(vecA, vecB, vecC);
        std::cout << std::nounitbuf;
        std::cout.clear();
        std::cout.rdbuf(savedOutput);
        EXPECT_FALSE(screen.Pending()) << "every text flushed as it is written";
        if (failed) {
            EXPECT_EQ(screen.flushed, "");
        } else {
            EXPECT_NE(screen.flushed.find("Element #1: 3/1/2000\n\n\n\n** Series sorting **\n"),
                std::string::npos)
                << screen.flushed;
        }
    }
}

TEST(SortingStage, NumbersTheElementsPastEveryNewDigit)
{
    std::string input = "1001\n";
    std::string listing = "**The sorted vector contains **\n";
    for (int i = 1; i <= 1001; ++i) {
        input += "1 1 2000\n";
        listing += "\nElement #" + std::to_string(i) + ": 1/1/2000\n";
    }
    ConsoleRedirect console(input);
    DateVector vecD;
    EXPECT_TRUE(runSortingStage(vecD));
    const std::string output = console.TakeOutput();
    EXPECT_NE(output.find(listing + "\n\n"), std::string::npos);
    EXPECT_NE(output.find("Element #999: \nRead in"), std::string::npos);
    EXPECT_NE(output.find("Element #1000: \nRead in"), std::string::npos);
}

// While the program's console session runs, a dialogue on other streams writes there alone.
TEST(Dialogue, WritesToTheBufferBehindStdCoutWhileASessionRuns)
{
    std::array<int, 2> fds {};
    ASSERT_EQ(::pipe(fds.data()), 0);
    ASSERT_EQ(::fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
    std::fflush(stdout);
    const int savedOutput = ::dup(STDOUT_FILENO);
    ::dup2(fds[1], STDOUT_FILENO);
    std::string output;
    {
        const ConsoleSession session;
        ConsoleRedirect console("0 0 0 q");
        EXPECT_EQ(runDialogue(), 0);
        output = console.TakeOutput();
    }
    ::dup2(savedOutput, STDOUT_FILENO);
    ::close(savedOutput);
    std::array<char, 256> console {};
    const ssize_t written = ::read(fds[0], console.data(), console.size());
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_LE(written, 0) << "the session's output stays empty";
    EXPECT_NE(output.find("Enter a character to quit."), std::string::npos) << output;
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

TEST(Dialogue, TheInputEndsInADateWhenItEndsBeforeAllThreeFieldsBegan)
{
    // The last date of the dialogue, cut at every point: with all three fields begun it was
    // entered, and the end of the input stands for the final character.
    for (const std::string whole : {"12 31 2000", "x 1 2000", "5 x 7", "1 1 99999999999"}) {
        for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
            const std::string date = whole.substr(0, cut);
            std::istringstream words(date);
            int begun = 0;
            for (std::string word; words >> word;) {
                ++begun;
            }
            ConsoleRedirect console("0 0 1\n" + date);
            EXPECT_EQ(runDialogue(), begun < 3 ? 1 : 0) << '"' << date << '"';
        }
    }
    // An unreadable field's line ends its date, which is then entered.
    ConsoleRedirect console("0 0 1\nx\n");
    EXPECT_EQ(runDialogue(), 0);
}

} // namespace
