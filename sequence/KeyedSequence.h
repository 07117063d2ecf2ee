#pragma once

// The work behind mergeVectors and mergeSort, on keys that order dates with one comparison.

#include "date/DateType.h"

#include <vector>

namespace dates::internal {

// What one pass over some dates finds: whether they ascend, whether they never increase, and
// whether the narrow key orders them (all their months and days fit it).
struct Survey {
    bool ascending;
    bool nonIncreasing;
    bool narrow;
};

// `nonIncreasing` is judged only when asked for; otherwise it is false.
Survey survey(const std::vector<DateType>& dates, bool judgeNonIncreasing);

// Writes first and second, both ascending, merged to out[0, size(first) + size(second)), which
// holds neither; equal dates of `second` first. By the narrow key or by the wide one.
void mergeByNarrowKeys(const std::vector<DateType>& first, const std::vector<DateType>& second,
    std::vector<DateType>& out);
void mergeByWideKeys(const std::vector<DateType>& first, const std::vector<DateType>& second,
    std::vector<DateType>& out);

// Sorts `v`; by the narrow key, which must order it, or by the wide one.
void sortByNarrowKeys(std::vector<DateType>& v);
void sortByWideKeys(std::vector<DateType>& v);

} // namespace dates::internal
