#pragma once

// Where the merges read and write: element i of a store is read as a key and written from one.

#include "DateKeys.h"

#include "date/DateType.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace dates::internal {

// Dates, ordered by the key `Key`, and written back from the keys compared...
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

// Copies in[0, n) to out[at, at + n): long runs as whole elements where both hold the same
// kind, short ones one by one, which costs less than a call.
template <typename In, typename Out> void copyRun(In in, std::size_t n, Out out, std::size_t at)
{
    constexpr std::size_t shortRun = 32;
    if (n >= shortRun) {
        if constexpr (std::is_same_v<In, KeyStore> && std::is_same_v<Out, KeyStore>) {
            std::memcpy(out.At(at), in.At(0), n * sizeof(KeyStore::KeyType));
            return;
        } else if constexpr (requires {
                                 in.dates + 0;
                                 out.dates + 0;
                             }) {
            std::copy(in.dates, in.dates + n, out.dates + at);
            return;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        out.Put(at + i, in.KeyAt(i));
    }
}

// Copies in[i] to out[k]: as a whole element where both hold the same kind.
template <typename In, typename Out> void copyElement(In in, std::size_t i, Out out, std::size_t k)
{
    if constexpr (requires {
                      in.dates + 0;
                      out.dates + 0;
                  }) {
        out.dates[k] = in.dates[i];
    } else {
        out.Put(k, in.KeyAt(i));
    }
}

// Reverses s[0, n).
template <typename Store> void reverseRun(Store s, std::size_t n)
{
    for (std::size_t low = 0, high = n; low + 1 < high; ++low) {
        --high;
        const auto key = s.KeyAt(low);
        s.Put(low, s.KeyAt(high));
        s.Put(high, key);
    }
}

} // namespace dates::internal
