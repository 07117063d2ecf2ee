#pragma once

#include <atomic>
#include <ios>
#include <ostream>
#include <string_view>

namespace dates::internal {

// A slot of every stream's iword array for this library's notes (std::ios_base::xalloc). The
// standard streams' arrays are made large enough for it at once, so that no later access
// resizes them.
int allocateStreamSlot();

// A stream's word in `slot`, accessed atomically: threads may write with std::cout (or read
// with std::cin) at the same time, as the standard streams allow, and each may note its
// answer there.
inline std::atomic_ref<long> streamWord(std::ios_base& stream, int slot)
{
    return std::atomic_ref<long>(stream.iword(slot));
}

// Whether the stream's locale is the classic one. Comparing locales costs a copy of the
// stream's locale each time, and the console reads three numbers and writes a line for every
// date; so the answer is kept with the stream until its locale changes (by imbue or copyfmt).
bool hasClassicLocale(std::ios_base& stream);

// Writes `text` as `os << text` does; straight into the stream's buffer when the stream has
// nothing else to do first (no tie to flush, no width to pad to, no flush after each write).
void writeText(std::ostream& os, std::string_view text);

} // namespace dates::internal
