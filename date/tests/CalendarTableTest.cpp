#include "DatePrinting.h"

#include "date/DateType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The date that a line of the table writes as y-m-d, or nothing for "-".
std::optional<DateType> tableDate(const std::string& field)
{
    if (field == "-") {
        return std::nullopt;
    }
    std::istringstream in(field);
    int y = 0;
    int m = 0;
    int d = 0;
    char dash = 0;
    in >> y >> dash >> m >> dash >> d;
    return DateType::FromFields(m, d, y);
}

// Python's datetime and dateutil as the second oracle, over years 1 to 9999: the table and the
// script that wrote it are in data/.
TEST(CalendarPythonTable, IsoWeeksAndMonthArithmeticAgreeWithPython)
{
    std::ifstream table(DATES_PYTHON_CALENDAR_TABLE);
    ASSERT_TRUE(table) << DATES_PYTHON_CALENDAR_TABLE;
    std::string line;
    int rows = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream in(line);
        int y = 0;
        int m = 0;
        int d = 0;
        DateType::IsoWeekDate iso {};
        std::int64_t months = 0;
        std::string byRule[3];
        in >> y >> m >> d >> iso.year >> iso.week >> iso.weekday >> months >> byRule[0] >> byRule[1]
            >> byRule[2];
        ASSERT_TRUE(in) << line;
        const std::optional<DateType> date = DateType::Make(m, d, y);
        ASSERT_TRUE(date) << line;
        EXPECT_EQ(date->IsoWeek(), iso) << line;
        EXPECT_EQ(DateType::FromIsoWeek(iso.year, iso.week, iso.weekday), date) << line;
        const DateType::MonthEnd rules[]
            = {DateType::MonthEnd::Clamp, DateType::MonthEnd::KeepLast, DateType::MonthEnd::Reject};
        for (int r = 0; r < 3; ++r) {
            const std::optional<DateType> expected = tableDate(byRule[r]);
            const std::optional<DateType> moved = date->PlusMonths(months, rules[r]);
            // Python stops at year 9999; this library goes on.
            if (expected || (moved && moved->Year() >= 1 && moved->Year() <= 9999)) {
                EXPECT_EQ(moved, expected) << line << " (rule " << r << ')';
            }
        }
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

} // namespace
