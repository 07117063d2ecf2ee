#pragma once

// mergeVectors and mergeSort written plainly, step by step as designed: an index merge after
// the two ascending checks, and a recursive sort over two new half vectors. The reference that
// the tests, the fuzz target and the benchmarks hold the fast versions to. `out` must hold
// size(first) + size(second) elements.

#include "date/DateType.h"

#include <cstddef>
#include <iostream>
#include <vector>

inline bool plainMergeVectors(const std::vector<DateType>& first,
    const std::vector<DateType>& second, std::vector<DateType>& out)
{
    const auto n1 = static_cast<std::ptrdiff_t>(first.size());
    const auto n2 = static_cast<std::ptrdiff_t>(second.size());
    for (std::ptrdiff_t i = 0; i < n1 - 1; ++i) {
        if (first[static_cast<std::size_t>(i)] > first[static_cast<std::size_t>(i + 1)]) {
            std::cout << "ERROR: The first vector is not in ascending order.\n";
            return false;
        }
    }
    for (std::ptrdiff_t j = 0; j < n2 - 1; ++j) {
        if (second[static_cast<std::size_t>(j)] > second[static_cast<std::size_t>(j + 1)]) {
            std::cout << "ERROR: The second vector is not in ascending order.\n";
            return false;
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    std::size_t k = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i] < second[j]) {
            out[k] = first[i];
            ++i;
        } else {
            out[k] = second[j];
            ++j;
        }
        ++k;
    }
    while (i < first.size()) {
        out[k++] = first[i++];
    }
    while (j < second.size()) {
        out[k++] = second[j++];
    }
    return true;
}

inline bool plainMergeSort(std::vector<DateType>& v)
{
    const std::size_t n = v.size();
    if (n < 2) {
        return true;
    }
    if (n == 2) {
        if (v[0] > v[1]) {
            const DateType temp = v[1];
            v[1] = v[0];
            v[0] = temp;
        }
        return true;
    }
    const std::size_t h = n / 2;
    std::vector<DateType> vec1(h);
    std::vector<DateType> vec2(n - h);
    for (std::size_t i = 0; i < h; ++i) {
        vec1[i] = v[i];
    }
    for (std::size_t i = h; i < n; ++i) {
        vec2[i - h] = v[i];
    }
    plainMergeSort(vec1);
    plainMergeSort(vec2);
    plainMergeVectors(vec1, vec2, v);
    return true;
}
