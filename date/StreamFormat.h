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

// What a stream's verdict slot holds: 0 until the stream is first asked (iword's initial
// value).
enum LocaleVerdict : long { NotAsked, Unknown, Classic, Other };

// The slot of the verdict below.
inline int localeVerdictSlot()
{
    static const int slot = allocateStreamSlot();
    return slot;
}

// Compares the stream's locale with the classic one and notes the verdict in its slot.
bool judgeLocale(std::ios_base& stream);

// Whether the stream's locale is the classic one. Comparing locales costs a copy of the
// stream's locale each time, and the console reads three numbers and writes a line for every
// date; so the answer is kept with the stream until its locale changes (by imbue or copyfmt).
inline bool hasClassicLocale(std::ios_base& stream)
{
    const long verdict = streamWord(stream, localeVerdictSlot()).load(std::memory_order_relaxed);
    if (verdict == Classic || verdict == Other) {
        return verdict == Classic;
    }
    return judgeLocale(stream);
}

// Writes `text` as `os << text` does; straight into the stream's buffer when the stream has
// nothing else to do first (no tie to flush, no width to pad to, no flush after each write).
void writeText(std::ostream& os, std::string_view text);

} // namespace dates::internal
