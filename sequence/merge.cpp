#include "sequence/merge.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iostream>
#include <span>

namespace {

using DateSpan = std::span<const DateType>;

bool isAscending(DateSpan dates)
{
    return std::adjacent_find(dates.begin(), dates.end(), std::greater<>()) == dates.end();
}

// Writes the ascending runs `a` and `b` merged to `out`, taking from `b` on ties.
void mergeRuns(DateSpan a, DateSpan b, DateType* out)
{
    // Runs that do not interleave, as in sorted or reversed input, are copied whole: the
    // element by element merge would give the same order.
    if (a.empty() || b.empty() || a.back() < b.front()) {
        std::copy(b.begin(), b.end(), std::copy(a.begin(), a.end(), out));
        return;
    }
    if (!(a.front() < b.back())) {
        std::copy(a.begin(), a.end(), std::copy(b.begin(), b.end(), out));
        return;
    }
    const DateType* nextA = a.data();
    const DateType* nextB = b.data();
    const DateType* const endA = nextA + a.size();
    const DateType* const endB = nextB + b.size();
    // Which input goes next is as hard to predict as a coin toss for random data, so the
    // choice is made with arithmetic rather than a branch.
    while (nextA != endA && nextB != endB) {
        const bool takeA = *nextA < *nextB;
        *out++ = *(takeA ? nextA : nextB);
        nextA += static_cast<int>(takeA);
        nextB += static_cast<int>(!takeA);
    }
    std::copy(nextB, endB, std::copy(nextA, endA, out));
}

// Sorts `to` in place with the help of `from`, which holds the same dates to begin with and any
// order of them at the end. Each half is sorted within `from`, with `to` as its helper, and the
// two halves are merged back into `to`. The roles swap at every level, so that no date is ever
// copied but by a merge.
void sortInto(std::span<DateType> from, std::span<DateType> to)
{
    const std::size_t n = to.size();
    if (n < 2) {
        return;
    }
    if (n == 2) {
        if (to[0] > to[1]) {
            std::swap(to[0], to[1]);
        }
        return;
    }
    if (n == 3) {
        // Split as any other size: the left half to[0], the right half to[1] and to[2]. The
        // right half is sorted by one swap and the two are merged here, without the calls.
        if (to[1] > to[2]) {
            std::swap(to[1], to[2]);
        }
        // As in every merge, a date of the right half goes first when the two are equal.
        const DateType left = to[0];
        if (!(left < to[1])) {
            to[0] = to[1];
            if (!(left < to[2])) {
                to[1] = to[2];
                to[2] = left;
            } else {
                to[1] = left;
            }
        }
        return;
    }
    const std::size_t h = n / 2;
    sortInto(to.first(h), from.first(h));
    sortInto(to.subspan(h), from.subspan(h));
    mergeRuns(from.first(h), from.subspan(h), to.data());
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
    if (out.size() < first.size() + second.size()) {
        std::cout << "ERROR: The output vector is too short for the merge.\n";
        return false;
    }
    // An input that is also the output fits only when the other input is empty, and then it is
    // the merge already.
    if (&out != &first && &out != &second) {
        mergeRuns(first, second, out.data());
    }
    return true;
}

bool mergeSort(std::vector<DateType>& v)
{
    std::vector<DateType> copy = v;
    sortInto(copy, v);
    return true;
}
