// Uses every name of the installed libraries' interface, under strict warnings; exits with 1
// if any gives an unexpected result.
#include <date/DateType.h>
#include <sequence/DateSequence.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <unordered_set>
#include <vector>

static_assert(DateType {}.IsValid());
static_assert(DateType::IsValid(2, 29, 2024) && !DateType::IsValid(2, 29, 2100));
static_assert(DateType {}.Year() == 2000 && DateType {}.Month() == 1 && DateType {}.Day() == 1);

namespace {

int failures = 0;

void expect(bool holds, const char* what)
{
    if (!holds) {
        std::printf("failed: %s\n", what);
        ++failures;
    }
}

} // namespace

int main()
{
    using namespace std::chrono;
    const std::optional<DateType> date = DateType::Make(3, 15, -44);
    expect(date && date->IsValid() && !DateType::Make(2, 30, 2000), "Make");
    expect(
        date->DayNumber() == sys_days(year(-44) / 3 / 15).time_since_epoch().count(), "DayNumber");
    expect(DateType::FromDayNumber(0) == DateType::Make(1, 1, 1970), "FromDayNumber");
    expect(date->PlusDays(-1) == DateType::Make(3, 14, -44), "PlusDays");
    expect(daysBetween(DateType(), DateType(1, 1, 2001)) == std::optional<std::int64_t>(366),
        "daysBetween");
    expect(DateType().Weekday() == 6 && DateType().DayOfYear() == 1, "Weekday, DayOfYear");
    expect(date->ToIsoString() == "-0044-03-15", "ToIsoString");
    expect(DateType::FromIsoString("+12345-01-01") == DateType::Make(1, 1, 12345), "FromIsoString");
    expect(DateType().ToChrono() == year(2000) / 1 / 1, "ToChrono");
    expect(DateType::FromChrono(year(2024) / 2 / 29) == DateType::Make(2, 29, 2024), "FromChrono");
    const std::unordered_set<DateType> seen {DateType(), DateType(), DateType(1, 2, 2000)};
    expect(seen.size() == 2, "std::hash");

    DateType stepped(12, 31, 1999);
    stepped.AddDays(1);
    stepped.SubtractDays(1);
    expect(
        stepped.Compare(1999, 12, 31) == 0 && stepped.CompareCentury(1901, 1, 1) == 0, "Compare");
    expect(stepped.SetDate(1, 2, 2000) && stepped == DateType(1, 2, 2000), "SetDate");
    std::stringstream text;
    text << stepped;
    DateType back;
    text >> back;
    expect(back == stepped, "the stream operators");

    std::vector<DateType> first {DateType(), DateType(1, 3, 2000)};
    std::vector<DateType> second {DateType(1, 2, 2000)};
    std::vector<DateType> out(3);
    expect(mergeVectors(first, second, out) && out[1] == DateType(1, 2, 2000), "mergeVectors");
    std::vector<DateType> unsorted {DateType(1, 3, 2000), DateType()};
    expect(mergeSort(unsorted) && unsorted.front() == DateType(), "mergeSort");
    return failures == 0 ? 0 : 1;
}
