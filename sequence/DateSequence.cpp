#include "sequence/DateSequence.h"

#include "KeyedSequence.h"

#include <algorithm>
#include <iostream>

// Both work on keys that order a date with one comparison: the narrow key (64 bits) when every
// month and day fits 16 bits, as in every valid date, else the wide key (96 bits). One pass over
// an input judges both its order and which key it needs.

bool mergeVectors(const std::vector<DateType>& first, const std::vector<DateType>& second,
    std::vector<DateType>& out)
{
    using namespace dates::internal;
    // Both inputs are checked in full before anything is written.
    const Survey a = survey(first, false);
    if (!a.ascending) {
        std::cout << "ERROR: The first vector is not in ascending order.\n";
        return false;
    }
    const Survey b = survey(second, false);
    if (!b.ascending) {
        std::cout << "ERROR: The second vector is not in ascending order.\n";
        return false;
    }
    if (out.size() < first.size() + second.size()) {
        std::cout << "ERROR: The output vector is too short for the merge.\n";
        return false;
    }
    // An input that is also the output fits only when the other input is empty, and then it is
    // the merge already.
    if (&out == &first || &out == &second) {
        return true;
    }
    if (a.narrow && b.narrow) {
        mergeByNarrowKeys(first, second, out);
    } else {
        mergeByWideKeys(first, second, out);
    }
    return true;
}

bool mergeSort(std::vector<DateType>& v)
{
    using namespace dates::internal;
    const Survey input = survey(v, true);
    if (input.ascending) {
        return true;
    }
    // Reversed whole: equal dates are equal values, so their order cannot be seen.
    if (input.nonIncreasing) {
        std::reverse(v.begin(), v.end());
        return true;
    }
    if (input.narrow) {
        sortByNarrowKeys(v);
    } else {
        sortByWideKeys(v);
    }
    return true;
}
