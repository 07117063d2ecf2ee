#include "DateType.h"

#include <iostream>

std::ostream& operator<<(std::ostream& os, const DateType& date)
{
    const char separator = &os == &std::cout ? '/' : ' ';
    return os << date.month << separator << date.day << separator << date.year << '\n';
}

std::istream& operator>>(std::istream& is, DateType& date)
{
    const bool console = &is == &std::cin;
    std::int32_t m = 0;
    std::int32_t d = 0;
    std::int32_t y = 0;

    // Once a field cannot be read the stream has failed and later fields would read nothing,
    // so their prompts are not shown.
    const auto readField = [&](const char* prompt, std::int32_t& field) {
        if (is.fail()) {
            return;
        }
        if (console) {
            std::cout << prompt;
        }
        is >> field;
    };
    if (console) {
        std::cout << "\nRead in the information of a date: ";
    }
    readField("\nThe month is: ", m);
    readField("\nThe day is: ", d);
    readField("\nThe year is: ", y);

    if (is.fail() || !DateType::IsValid(m, d, y)) {
        std::cout << "\nError, Not a valid date! Use the default date 01/01/2000";
        date = DateType();
    } else {
        date.year = y;
        date.month = m;
        date.day = d;
    }
    return is;
}
