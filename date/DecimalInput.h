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

} // namespace dates::internal
