#include "DateType.h"

#include "DecimalInput.h"

#include <array>
#include <charconv>
#include <iostream>
#include <limits>
#include <locale>

namespace {

// Reads month, day and year from `is`, each after its prompt when `prompted`. Stops at the
// first field that cannot be read, since the failed stream would read nothing more; the
// prompts of the fields after it are not shown. False when a field could not be read.
bool readFields(std::istream& is, bool prompted, const char* heading, std::int32_t& month,
    std::int32_t& day, std::int32_t& year)
{
    const auto readField = [&](const char* prompt, std::int32_t& field) {
        if (prompted) {
            std::cout << prompt;
        }
        return static_cast<bool>(readDecimal(is, field));
    };
    if (prompted) {
        std::cout << '\n' << heading;
    }
    return readField("\nThe month is: ", month) && readField("\nThe day is: ", day)
        && readField("\nThe year is: ", year);
}

// True when the stream would write integers as std::to_chars does: in decimal, without a sign
// for positive numbers, padding or digit grouping.
bool formatsPlainDecimal(const std::ostream& os)
{
    return (os.flags() & (std::ios::oct | std::ios::hex | std::ios::showpos)) == 0
        && os.width() == 0 && os.getloc() == std::locale::classic();
}

} // namespace

std::ostream& operator<<(std::ostream& os, const DateType& date)
{
    const char separator = &os == &std::cout ? '/' : ' ';
    if (!formatsPlainDecimal(os)) {
        return os << date.month << separator << date.day << separator << date.year << '\n';
    }
    // The same text, formatted here and written at once: a date is written for every line of
    // the dialogue's listings, and the stream's own formatting costs several times as much.
    std::array<char, 36> line {}; // three numbers of at most 11 characters, each and one more
    char* next = line.data();
    const auto append = [&next](std::int32_t number, char after) {
        next = std::to_chars(next, next + 11, number).ptr;
        *next++ = after;
    };
    append(date.month, separator);
    append(date.day, separator);
    append(date.year, '\n');
    return os.write(line.data(), next - line.data());
}

std::istream& operator>>(std::istream& is, DateType& date)
{
    std::int32_t m = 0;
    std::int32_t d = 0;
    std::int32_t y = 0;
    const bool read
        = readFields(is, &is == &std::cin, "Read in the information of a date: ", m, d, y);
    if (read && DateType::IsValid(m, d, y)) {
        date.year = y;
        date.month = m;
        date.day = d;
    } else {
        std::cout << "\nError, Not a valid date! Use the default date 01/01/2000";
        date = DateType();
    }
    return is;
}

void DateType::Print() const
{
    if (IsValid(month, day, year)) {
        std::cout << *this;
    } else {
        std::cout << "ERROR: This is not a valid date.\n";
    }
}

void DateType::ReadDate()
{
    const char* heading = "Read in the information of a date: ";
    for (;;) {
        if (readFields(std::cin, true, heading, month, day, year)) {
            if (IsValid(month, day, year)) {
                return;
            }
        } else if (!std::cin.eof()) {
            std::cin.clear();
            std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        if (std::cin.eof()) {
            std::cin.setstate(std::ios::failbit);
            return;
        }
        heading = "Not a date!, Try it again: ";
    }
}
