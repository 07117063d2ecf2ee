#include "sequence/merge.h"

#include "testsupport/ConsoleRedirect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using DateVector = std::vector<DateType>;

DateVector sortedCopy(DateVector dates)
{
    std::stable_sort(dates.begin(), dates.end());
    return dates;
}

TEST(MergeSort, SortsEveryPermutationOfSmallVectorsWithRepeats)
{
    // Up to seven dates, some equal, in every order: covers the two-element swap and both
    // splits of odd and even sizes.
    const DateVector pool {{3, 1, 2000}, {1, 1, 2001}, {3, 1, 2000}, {12, 31, 2000}, {1, 1, -5},
        {2, 29, 2000}, {1, 1, -5}};
    ConsoleRedirect console;
    for (std::size_t n = 0; n <= pool.size(); ++n) {
        DateVector dates(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n));
        std::sort(dates.begin(), dates.end());
        const DateVector expected = dates;
        do {
            DateVector v = dates;
            mergeSort(v);
            ASSERT_EQ(v, expected);
        } while (std::next_permutation(dates.begin(), dates.end()));
    }
    EXPECT_EQ(console.TakeOutput(), "") << "sorting writes no messages";
}

TEST(MergeSort, MatchesStableSortOnRandomVectors)
{
    std::mt19937 random(20261222);
    for (const std::size_t n : {3, 10, 101, 1000, 4097, 100000}) {
        std::uniform_int_distribution<int> year(-3, 3);
        std::uniform_int_distribution<int> month(1, 12);
        std::uniform_int_distribution<int> day(1, 28);
        DateVector dates;
        for (std::size_t i = 0; i < n; ++i) {
            dates.emplace_back(month(random), day(random), year(random) * 1000 + 1);
        }
        DateVector sorted = dates;
        mergeSort(sorted);
        EXPECT_EQ(sorted, sortedCopy(dates)) << n;

        DateVector again = sorted;
        mergeSort(again);
        EXPECT_EQ(again, sorted) << "an ascending vector is unchanged";

        std::reverse(sorted.begin(), sorted.end());
        mergeSort(sorted);
        EXPECT_EQ(sorted, again) << "a descending vector is reversed";
    }
}

} // namespace
