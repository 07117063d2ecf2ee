#pragma once

#include <ios>
#include <ostream>
#include <string_view>

namespace dates::internal {

// Whether the stream's locale is the classic one. Comparing locales costs a copy of the
// stream's locale each time, and the console reads three numbers and writes a line for every
// date; so the answer is kept with the stream until its locale changes (by imbue or copyfmt).
bool hasClassicLocale(std::ios_base& stream);

// Writes `text` as `os << text` does; straight into the stream's buffer when the stream has
// nothing else to do first (no tie to flush, no width to pad to, no flush after each write).
void writeText(std::ostream& os, std::string_view text);

} // namespace dates::internal
