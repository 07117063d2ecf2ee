#include "sequence/merge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <type_traits>

namespace {

// A date's place in the order (year, then month, then day) as one unsigned number, so that two
// dates compare with one comparison and no branch; the fields one by one are a chain of branches
// that mispredict whenever neighbours share a year or a month. A field's sign bit is flipped,
// which maps the signed order onto the unsigned one.
constexpr std::uint32_t signBit = 0x8000'0000U;

std::uint64_t unsign(std::int32_t field)
{
    return static_cast<std::uint32_t>(field) ^ signBit;
}

// The date of these fields, stored as they are (valid or not).
DateType fromFields(std::uint32_t year, std::uint32_t month, std::uint32_t day)
{
    return DateType::FromFields(static_cast<std::int32_t>(month), static_cast<std::int32_t>(day),
        static_cast<std::int32_t>(year));
}

// Any fields: 96 bits.
struct WideKey {
    __extension__ using Type = unsigned __int128;
    static Type Of(const DateType& date)
    {
        return Type {unsign(date.Year())} << 64 | unsign(date.Month()) << 32 | unsign(date.Day());
    }
    static DateType Date(Type key)
    {
        const auto low = static_cast<std::uint64_t>(key);
        return fromFields(static_cast<std::uint32_t>(key >> 64) ^ signBit,
            static_cast<std::uint32_t>(low >> 32) ^ signBit,
            static_cast<std::uint32_t>(low) ^ signBit);
    }
};

// Months and days from 0 to 65535, as in every valid date: 64 bits.
struct NarrowKey {
    using Type = std::uint64_t;
    static Type Of(const DateType& date)
    {
        // In 32 bits the middle part wraps for wider fields, whose keys are never compared.
        const std::uint32_t monthDay = static_cast<std::uint32_t>(date.Month()) << 16
            | static_cast<std::uint32_t>(date.Day());
        return unsign(date.Year()) << 32 | monthDay;
    }
    static DateType Date(Type key)
    {
        return fromFields(static_cast<std::uint32_t>(key >> 32) ^ signBit,
            static_cast<std::uint32_t>(key >> 16 & 0xffffU),
            static_cast<std::uint32_t>(key & 0xffffU));
    }
};

// `ifTrue` when `condition` holds, else `ifFalse`, computed with a mask: a conditional
// expression is often compiled into a branch, which the merge loops must not have.
template <typename T> T choose(bool condition, T ifTrue, T ifFalse)
{
    const T mask = 0 - static_cast<T>(condition);
    return ifFalse ^ ((ifTrue ^ ifFalse) & mask);
}

// Where the merges read and write: dates, ordered by the key `Key`, and written back from the
// keys compared...
template <typename Key, typename Date = DateType> struct DateStore {
    using KeyType = typename Key::Type;
    Date* dates;

    KeyType KeyAt(std::size_t i) const { return Key::Of(dates[i]); }
    void Put(std::size_t i, KeyType key) const { dates[i] = Key::Date(key); }
    DateStore From(std::size_t offset) const { return {dates + offset}; }
};

// ... or narrow keys alone, 8 bytes each, in memory of any type: read and written as bytes, so
// that the sort can use the vector being sorted as room for keys.
struct KeyStore {
    using KeyType = NarrowKey::Type;
    unsigned char* bytes;

    unsigned char* At(std::size_t i) const { return bytes + i * sizeof(KeyType); }
    KeyType KeyAt(std::size_t i) const
    {
        KeyType key = 0;
        std::memcpy(&key, At(i), sizeof key);
        return key;
    }
    void Put(std::size_t i, KeyType key) const { std::memcpy(At(i), &key, sizeof key); }
    KeyStore From(std::size_t offset) const { return {At(offset)}; }
};

// Copies in[0, n) to out[at, at + n).
template <typename In, typename Out> void copyRun(In in, std::size_t n, Out out, std::size_t at)
{
    for (std::size_t i = 0; i < n; ++i) {
        out.Put(at + i, in.KeyAt(i));
    }
}

// Writes the ascending runs a[0, sizeA) and b[0, sizeB) merged to out[0, sizeA + sizeB), which
// holds neither; on ties the element of b goes first. Which run goes next is as hard to predict
// as a coin toss for random data, so the choice is made with arithmetic rather than a branch;
// and as each choice waits for the one before, two chains run at once: the smaller head goes to
// the front and the larger tail to the back. With k steps of each, neither reads past its run
// while k is at most the shorter run's length, and they meet only when 2k is the whole.
template <typename In, typename Out>
void mergeRuns(In a, std::size_t sizeA, In b, std::size_t sizeB, Out out)
{
    // Runs that do not interleave, as in sorted or reversed input, are copied whole: the
    // element by element merge would give the same order. Short runs are merged regardless,
    // as the test itself would cost a mispredicted branch as often as not.
    constexpr std::size_t shortRuns = 64;
    if (sizeA == 0 || sizeB == 0
        || (sizeA + sizeB >= shortRuns && !(b.KeyAt(0) < a.KeyAt(sizeA - 1)))) {
        copyRun(a, sizeA, out, 0);
        copyRun(b, sizeB, out, sizeA);
        return;
    }
    if (sizeA + sizeB >= shortRuns && !(a.KeyAt(0) < b.KeyAt(sizeB - 1))) {
        copyRun(b, sizeB, out, 0);
        copyRun(a, sizeA, out, sizeB);
        return;
    }
    std::size_t headA = 0;
    std::size_t headB = 0;
    std::size_t tailA = sizeA - 1;
    std::size_t tailB = sizeB - 1;
    std::size_t front = 0;
    std::size_t back = sizeA + sizeB - 1;
    for (std::size_t k = std::min(sizeA, sizeB); k > 0; --k) {
        const auto keyHeadA = a.KeyAt(headA);
        const auto keyHeadB = b.KeyAt(headB);
        const bool headFromA = keyHeadA < keyHeadB;
        out.Put(front++, choose(headFromA, keyHeadA, keyHeadB));
        headA += static_cast<std::size_t>(headFromA);
        headB += static_cast<std::size_t>(!headFromA);

        const auto keyTailA = a.KeyAt(tailA);
        const auto keyTailB = b.KeyAt(tailB);
        const bool tailFromA = !(keyTailA < keyTailB);
        out.Put(back--, choose(tailFromA, keyTailA, keyTailB));
        tailA -= static_cast<std::size_t>(tailFromA);
        tailB -= static_cast<std::size_t>(!tailFromA);
    }
    // What is left between the two chains: the rest of the longer run, and perhaps a few of the
    // other. (An index one before a run's start wraps around; its end, one more, is 0 again.)
    const std::size_t endA = tailA + 1;
    const std::size_t endB = tailB + 1;
    while (headA != endA && headB != endB) {
        const auto keyA = a.KeyAt(headA);
        const auto keyB = b.KeyAt(headB);
        const bool fromA = keyA < keyB;
        out.Put(front++, choose(fromA, keyA, keyB));
        headA += static_cast<std::size_t>(fromA);
        headB += static_cast<std::size_t>(!fromA);
    }
    copyRun(a.From(headA), endA - headA, out, front);
    copyRun(b.From(headB), endB - headB, out, front + (endA - headA));
}

// Sorts to[0, n) in place with the help of from[0, n), which holds the same elements to begin
// with and any order of them at the end. Each half (the left one of h = n / 2) is sorted within
// `from`, with `to` as its helper, and the two are merged back into `to`; the roles swap at
// every level, so that nothing is copied but by a merge. Leaves of two and three are ordered in
// registers, as their merges would order them.
template <typename Store> void sortInto(Store from, Store to, std::size_t n)
{
    if (n < 2) {
        return;
    }
    if (n == 2) {
        const auto first = to.KeyAt(0);
        const auto second = to.KeyAt(1);
        const bool swap = second < first;
        to.Put(0, choose(swap, second, first));
        to.Put(1, choose(swap, first, second));
        return;
    }
    if (n == 3) {
        // The first element merged into the other two, ordered by one swap.
        const auto single = to.KeyAt(0);
        const auto second = to.KeyAt(1);
        const auto third = to.KeyAt(2);
        const bool swap = third < second;
        const auto low = choose(swap, third, second);
        const auto high = choose(swap, second, third);
        const bool beforeLow = single < low;
        const bool beforeHigh = single < high;
        to.Put(0, choose(beforeLow, single, low));
        to.Put(1, choose(beforeLow, low, choose(beforeHigh, single, high)));
        to.Put(2, choose(beforeHigh, high, single));
        return;
    }
    const std::size_t h = n / 2;
    sortInto(to, from, h);
    sortInto(to.From(h), from.From(h), n - h);
    mergeRuns(from, h, from.From(h), n - h, to);
}

// What one pass over an input finds: whether it is ascending, and whether the narrow key
// orders it (all its months and days from 0 to 65535).
struct Survey {
    bool ascending;
    bool narrow;
};

std::uint32_t fieldBits(const DateType& date)
{
    return static_cast<std::uint32_t>(date.Month()) | static_cast<std::uint32_t>(date.Day());
}

constexpr std::uint32_t narrowFields = 0xffffU;

// Judged a block at a time: within a block there is no early exit, so no data-dependent branch.
// The narrow key is tried first, as it is the cheaper; once a month or a day does not fit it,
// its verdict counts for nothing and the wide key judges the whole input.
template <typename Key> Survey survey(const std::vector<DateType>& dates)
{
    constexpr bool narrow = std::is_same_v<Key, NarrowKey>;
    const std::size_t n = dates.size();
    if (n == 0) {
        return {true, true};
    }
    std::uint32_t fields = fieldBits(dates[0]);
    auto previous = Key::Of(dates[0]);
    constexpr std::size_t block = 64;
    for (std::size_t i = 1; i < n; i += block) {
        const std::size_t end = std::min(n, i + block);
        bool descending = false;
        // Four dates a round, which measured faster: the loop's own counting is a fair share of
        // so small a body.
#pragma GCC unroll 4
        for (std::size_t j = i; j < end; ++j) {
            const auto key = Key::Of(dates[j]);
            descending |= key < previous;
            previous = key;
            fields |= fieldBits(dates[j]);
        }
        if (narrow && fields > narrowFields) {
            return survey<WideKey>(dates);
        }
        if (descending) {
            for (std::size_t j = end; j < n; ++j) {
                fields |= fieldBits(dates[j]);
            }
            return {false, fields <= narrowFields};
        }
    }
    return {true, fields <= narrowFields};
}

// Dates to sort by their narrow keys, in two stores of n keys: the vector itself (its 12-byte
// dates leave room for 8-byte keys) and `keys`. The sorted keys end in `keys`, and are read back
// into the vector as dates.
void sortByNarrowKeys(std::vector<DateType>& v)
{
    const std::size_t n = v.size();
    std::vector<NarrowKey::Type> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = NarrowKey::Of(v[i]);
    }
    static_assert(sizeof(DateType) >= sizeof(NarrowKey::Type));
    const KeyStore room {reinterpret_cast<unsigned char*>(v.data())};
    const KeyStore sorted {reinterpret_cast<unsigned char*>(keys.data())};
    std::memcpy(room.bytes, sorted.bytes, n * sizeof(NarrowKey::Type));
    sortInto(room, sorted, n);
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = NarrowKey::Date(keys[i]);
    }
}

} // namespace

bool mergeVectors(const std::vector<DateType>& first, const std::vector<DateType>& second,
    std::vector<DateType>& out)
{
    const Survey a = survey<NarrowKey>(first);
    if (!a.ascending) {
        std::cout << "ERROR: The first vector is not in ascending order.\n";
        return false;
    }
    const Survey b = survey<NarrowKey>(second);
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
    const auto merge = [&]<typename Key>(Key /*order*/) {
        using In = DateStore<Key, const DateType>;
        mergeRuns(In {first.data()}, first.size(), In {second.data()}, second.size(),
            DateStore<Key> {out.data()});
    };
    if (a.narrow && b.narrow) {
        merge(NarrowKey {});
    } else {
        merge(WideKey {});
    }
    return true;
}

bool mergeSort(std::vector<DateType>& v)
{
    const Survey input = survey<NarrowKey>(v);
    if (input.ascending) {
        return true;
    }
    if (input.narrow) {
        sortByNarrowKeys(v);
        return true;
    }
    std::vector<DateType> copy = v;
    sortInto(DateStore<WideKey> {copy.data()}, DateStore<WideKey> {v.data()}, v.size());
    return true;
}
