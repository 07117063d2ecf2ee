#pragma once

#include <cstdint>
#include <istream>

namespace dates::internal {

// Whether a number had begun when a read stopped: the end of the input (or an earlier failure)
// before anything but white space is not the same as a field that was typed and cannot be read.
enum class NumberRead { Read, Unreadable, NotBegun };

// Reads an integer exactly as `is >> value` does (value, stream state, characters consumed),
// faster when the stream reads plain decimal numbers (the default format: decimal, white space
// skipped, classic locale): a date is three numbers, and the standard locale machinery costs
// several times as much as the digits themselves.
NumberRead readDecimal(std::istream& is, std::int32_t& value);

// After a field that cannot be read, the rest of its line stands for the fields that follow
// it. skipRestOfWord skips what is left of the unreadable word; skipWordOnLine then skips the
// blanks before the next word and the word, and tells whether there was one before the end of
// the line (the newline is left to be read) or of the input (eofbit is set). Both read the
// buffer of a stream that the unreadable field left failed.
void skipRestOfWord(std::istream& is);
bool skipWordOnLine(std::istream& is);

// For a catch handler around reading a stream's buffer directly, which the standard
// extractions have: sets badbit on `is` and rethrows the exception only when is.exceptions()
// asks for badbit.
void failFromSource(std::istream& is);

} // namespace dates::internal
