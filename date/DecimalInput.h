#pragma once

#include <cstdint>
#include <istream>

// Reads an integer exactly as `is >> value` does, faster when the stream reads plain decimal
// numbers (the default format, classic locale): a date is three numbers, and the standard
// locale machinery costs several times as much as the digits themselves.
std::istream& readDecimal(std::istream& is, std::int32_t& value);
