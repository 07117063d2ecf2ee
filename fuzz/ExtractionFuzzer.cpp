// The extraction operator and ReadDate, reading the fuzzer's bytes; then day stepping from
// what they read.
#include "date/DateType.h"

#include "testsupport/ConsoleRedirect.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool isValid(const DateType& date)
{
    return DateType::IsValid(date.Month(), date.Day(), date.Year());
}

void step(DateType date, std::int32_t n)
{
    date.AddDays(n);
    date.SubtractDays(n);
    date.SubtractDays(n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ConsoleRedirect console(text);

    // The extraction operator always leaves a valid date, whatever it reads.
    std::istringstream is(text);
    // Counts of every size, both signs, from the dates read (wrapping is defined in C++20).
    std::uint32_t mix = 1;
    for (;;) {
        DateType date(7, 4, 1776);
        is >> date;
        if (!isValid(date)) {
            std::abort();
        }
        mix = mix * 2654435761U + static_cast<std::uint32_t>(date.Day());
        step(date, static_cast<std::int32_t>(mix));
        if (is.eof()) {
            break;
        }
        if (is.fail()) {
            is.clear();
            is.ignore(1);
        }
    }

    // ReadDate returns a valid date unless the input ended first; fields may then be anything.
    DateType date;
    date.ReadDate();
    if (!std::cin.fail() && !isValid(date)) {
        std::abort();
    }
    step(date, static_cast<std::int32_t>(mix));
    return 0;
}
