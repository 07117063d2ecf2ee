// mergeSort and mergeVectors on dates made from the fuzzer's bytes, any field values included,
// against the standard library's stable sort and merge with the same order.
#include "sequence/merge.h"

#include "testsupport/ConsoleRedirect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Four bytes a field, year first. A field's high bytes are usually 0 in a short input, so
// many dates share a year or a month, as the merges' ties need.
std::vector<DateType> datesFrom(const std::uint8_t* data, std::size_t size)
{
    std::vector<DateType> dates;
    for (std::size_t at = 0; at + 12 <= size; at += 12) {
        std::int32_t fields[3];
        std::memcpy(fields, data + at, sizeof fields);
        dates.push_back(DateType::FromFields(fields[1], fields[2], fields[0]));
    }
    return dates;
}

void check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<DateType> dates = datesFrom(data, size);
    ConsoleRedirect console;

    std::vector<DateType> sorted = dates;
    mergeSort(sorted);
    std::vector<DateType> expected = dates;
    std::stable_sort(expected.begin(), expected.end());
    check(sorted == expected);

    // Two parts of the input, each sorted, merge as std::merge merges them with `second`
    // first on ties.
    const auto middle = static_cast<std::ptrdiff_t>(size % 7 * dates.size() / 6);
    const auto split = dates.begin() + std::min(middle, static_cast<std::ptrdiff_t>(dates.size()));
    std::vector<DateType> first(dates.begin(), split);
    std::vector<DateType> second(split, dates.end());
    std::stable_sort(first.begin(), first.end());
    std::stable_sort(second.begin(), second.end());
    std::vector<DateType> merged(dates.size() + 1, DateType(7, 7, 7777));
    check(mergeVectors(first, second, merged));
    std::vector<DateType> standard(dates.size() + 1, DateType(7, 7, 7777));
    std::merge(second.begin(), second.end(), first.begin(), first.end(), standard.begin());
    check(merged == standard);

    // Unsorted inputs are refused with `out` untouched.
    std::vector<DateType> untouched(dates.size(), DateType(7, 7, 7777));
    const std::vector<DateType> before = untouched;
    const bool ascending = std::is_sorted(dates.begin(), dates.end());
    check(mergeVectors(dates, {}, untouched) == ascending);
    check(ascending || untouched == before);
    check(console.TakeOutput().empty() == ascending);
    return 0;
}
