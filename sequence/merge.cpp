#include "merge.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <span>

namespace {

using Dates = std::span<const DateType>;

bool isAscending(Dates dates)
{
    return std::adjacent_find(dates.begin(), dates.end(), std::greater<>()) == dates.end();
}

// Writes the ascending runs `a` and `b` merged to `out`, taking from `b` on ties. `out` may
// share storage with `b` provided it starts `a.size()` elements before it: the write position
// then never passes the next element of `b` still to be read.
void mergeRuns(Dates a, Dates b, DateType* out)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        *out++ = a[i] < b[j] ? a[i++] : b[j++];
    }
    while (i < a.size()) {
        *out++ = a[i++];
    }
    while (j < b.size()) {
        *out++ = b[j++];
    }
}

// Sorts `v` in place: the right half is sorted where it lies, the sorted left half is moved
// into `scratch` (which holds at least half of `v`), and the two are merged back into `v`.
void sortRange(std::span<DateType> v, std::span<DateType> scratch)
{
    const std::size_t n = v.size();
    if (n < 2) {
        return;
    }
    if (n == 2) {
        if (v[0] > v[1]) {
            std::swap(v[0], v[1]);
        }
        return;
    }
    const std::size_t h = n / 2;
    sortRange(v.first(h), scratch);
    sortRange(v.subspan(h), scratch);
    std::ranges::copy(v.first(h), scratch.begin());
    mergeRuns(scratch.first(h), v.subspan(h), v.data());
}

} // namespace

bool mergeVectors(const std::vector<DateType>& first, const std::vector<DateType>& second,
    std::vector<DateType>& out)
{
    if (!isAscending(first)) {
        std::cout << "ERROR: The first vector is not in ascending order.\n";
        return false;
    }
    if (!isAscending(second)) {
        std::cout << "ERROR: The second vector is not in ascending order.\n";
        return false;
    }
    // Also guards against `out` being one of the inputs, which only fits when nothing moves.
    if (out.size() < first.size() + second.size()) {
        std::cout << "ERROR: The output vector is too short for the merge.\n";
        return false;
    }
    mergeRuns(first, second, out.data());
    return true;
}

bool mergeSort(std::vector<DateType>& v)
{
    std::vector<DateType> scratch(v.size() / 2);
    sortRange(v, scratch);
    return true;
}
