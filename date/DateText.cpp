#include "DateType.h"

#include <iostream>
#include <limits>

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
        return static_cast<bool>(is >> field);
    };
    if (prompted) {
        std::cout << '\n' << heading;
    }
    return readField("\nThe month is: ", month) && readField("\nThe day is: ", day)
        && readField("\nThe year is: ", year);
}

} // namespace

std::ostream& operator<<(std::ostream& os, const DateType& date)
{
    const char separator = &os == &std::cout ? '/' : ' ';
    return os << date.month << separator << date.day << separator << date.year << '\n';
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
