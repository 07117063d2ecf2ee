// Must not compile: a checked format string with a pattern that DateType::Format refuses.
#include "date/fmt.h"

#include <string>

std::string refusedAtCompileTime(const DateType& date)
{
    return fmt::format("{:%d.%m.%Q}", date);
}
