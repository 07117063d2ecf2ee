#pragma once

#include <locale>
#include <string>

// A locale that groups digits by thousands with commas, so that a stream imbued with it reads
// and writes "1,234" where the classic locale has "1234".
inline std::locale groupingLocale()
{
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    return {std::locale::classic(), new Grouping};
}
