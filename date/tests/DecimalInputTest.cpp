#include "date/DecimalInput.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace {

// Reads `text` twice, through readDecimal and through the standard extraction, and expects the
// same values and stream states at every step until both streams fail.
void expectSameAsStandard(const std::string& text, std::ios::fmtflags flags = std::ios::dec)
{
    std::istringstream ours(text);
    std::istringstream standard(text);
    ours.flags(flags);
    standard.flags(flags);
    for (int read = 0; read < 8; ++read) {
        std::int32_t ourValue = 12345;
        std::int32_t standardValue = 12345;
        readDecimal(ours, ourValue);
        standard >> standardValue;
        ASSERT_EQ(ourValue, standardValue) << '"' << text << "\" read " << read;
        ASSERT_EQ(ours.rdstate(), standard.rdstate()) << '"' << text << "\" read " << read;
        ASSERT_EQ(ours.rdbuf()->in_avail(), standard.rdbuf()->in_avail()) << '"' << text << '"';
        if (ours.fail()) {
            return;
        }
    }
}

TEST(DecimalInput, ReadsLikeTheStandardExtraction)
{
    for (const char* text : {"", " ", "0", "7", "-7", "+7", "  \n\t 42 x", "-", "+", "- 1", "+-1",
             "--3", "x", "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999",
             "-99999999999", "00000000000000000000012", "-0", "12abc", "1 2 3", "0x1F", "1e5",
             "99999999999999999999999999", "12 31 2000\n", "3\n\n4"}) {
        expectSameAsStandard(text);
    }
}

TEST(DecimalInput, MatchesTheStandardOnRandomText)
{
    std::mt19937 random(7);
    const std::string alphabet = "0123456789999 \n+-x";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        expectSameAsStandard(text);
    }
}

TEST(DecimalInput, OtherFormatsAreLeftToTheStream)
{
    expectSameAsStandard("1F 10", std::ios::hex);
    expectSameAsStandard("0x1F 010", std::ios::fmtflags {});
}

} // namespace
