#include "date/fmt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FmtFormatter, WritesIsoTextOrAFormatPattern)
{
    const DateType leapDay = DateType::FromFields(2, 29, 2024);
    EXPECT_EQ(fmt::format("{}", leapDay), "2024-02-29");
    EXPECT_EQ(fmt::format("{:}", DateType::FromFields(3, 15, -44)), "-0044-03-15");
    EXPECT_EQ(fmt::format("{}", DateType::FromFields(2, 30, 2024)), "2024-02-30");
    EXPECT_EQ(fmt::format("{:%d.%m.%Y}", leapDay), "29.02.2024");
    EXPECT_EQ(fmt::format("[{:%A %e %B %Y}] {}", leapDay, 7), "[Thursday 29 February 2024] 7");
}

TEST(FmtFormatter, RefusesWhatFormatRefuses)
{
    const DateType leapDay = DateType::FromFields(2, 29, 2024);
    for (const char* format : {"{:%Q}", "{:%}", "{:%Y%}", "{:%4Y}"}) {
        EXPECT_THROW((void)fmt::format(fmt::runtime(format), leapDay), fmt::format_error) << format;
    }
    EXPECT_THROW((void)fmt::format("{:%Y}", DateType::FromFields(2, 30, 2024)), fmt::format_error);
}

// The pattern check that the formatter makes at compile time is Format's own.
TEST(FmtFormatter, ChecksPatternsAsFormatDoes)
{
    const DateType leapDay = DateType::FromFields(2, 29, 2024);
    for (int c = 1; c < 128; ++c) {
        for (const std::string& pattern : {std::string {'%', static_cast<char>(c)},
                 std::string {'x', static_cast<char>(c), '%'}}) {
            EXPECT_EQ(
                dates::internal::isFormatPattern(pattern), leapDay.Format(pattern).has_value())
                << pattern;
        }
    }
}

} // namespace
