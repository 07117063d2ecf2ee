#include "date/DateType.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The table that data/make_strftime_table.py wrote with Python's datetime: a date's fields, a
// pattern, what strftime wrote, and 1 when strptime read that text back to the date.
TEST(StrftimeTable, FormatWritesWhatPythonWritesAndParseReadsWhatItReads)
{
    std::ifstream table(DATES_STRFTIME_TABLE);
    ASSERT_TRUE(table) << DATES_STRFTIME_TABLE;
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string ymd;
        std::string pattern;
        std::string text;
        int readBack = 0;
        std::getline(fields, ymd, '\t');
        std::getline(fields, pattern, '\t');
        std::getline(fields, text, '\t');
        fields >> readBack;
        std::istringstream numbers(ymd);
        int y = 0;
        int m = 0;
        int d = 0;
        numbers >> y >> m >> d;
        const std::optional<DateType> date = DateType::Make(m, d, y);
        ASSERT_TRUE(date && fields) << line;
        EXPECT_EQ(date->Format(pattern), text) << line;
        if (readBack == 1) {
            EXPECT_EQ(DateType::Parse(pattern, text), date) << line;
        }
    }
}

} // namespace
