#include "DecimalInput.h"

#include <algorithm>
#include <limits>
#include <locale>

namespace dates::internal {

namespace {

    using Traits = std::istream::traits_type;

    bool isDigit(Traits::int_type c)
    {
        return !Traits::eq_int_type(c, Traits::eof()) && c >= '0' && c <= '9';
    }

} // namespace

NumberRead readDecimal(std::istream& is, std::int32_t& value)
{
    const std::istream::sentry sentry(is); // skips leading white space, fails at the end
    if (!sentry) {
        return NumberRead::NotBegun;
    }
    if (Traits::eq_int_type(is.rdbuf()->sgetc(), Traits::eof())) { // only without skipws
        value = 0;
        is.setstate(std::ios::failbit | std::ios::eofbit);
        return NumberRead::NotBegun;
    }
    if ((is.flags() & std::ios::basefield) != std::ios::dec
        || is.getloc() != std::locale::classic()) {
        is >> value;
        return is.fail() ? NumberRead::Unreadable : NumberRead::Read;
    }
    std::streambuf& source = *is.rdbuf();
    auto next = source.sgetc();
    const bool negative = Traits::eq_int_type(next, Traits::to_int_type('-'));
    if (negative || Traits::eq_int_type(next, Traits::to_int_type('+'))) {
        next = source.snextc();
    }
    // The magnitude stops growing once it is past every 32-bit value; the digits still count.
    constexpr std::int64_t pastRange = std::int64_t {std::numeric_limits<std::int32_t>::max()} + 2;
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    while (isDigit(next)) {
        anyDigit = true;
        magnitude = std::min(magnitude * 10 + (next - '0'), pastRange);
        next = source.snextc();
    }

    std::ios::iostate state
        = Traits::eq_int_type(next, Traits::eof()) ? std::ios::eofbit : std::ios::goodbit;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (!anyDigit) {
        value = 0;
        state |= std::ios::failbit;
    } else if (signedValue > std::numeric_limits<std::int32_t>::max()) {
        value = std::numeric_limits<std::int32_t>::max();
        state |= std::ios::failbit;
    } else if (signedValue < std::numeric_limits<std::int32_t>::min()) {
        value = std::numeric_limits<std::int32_t>::min();
        state |= std::ios::failbit;
    } else {
        value = static_cast<std::int32_t>(signedValue);
    }
    is.setstate(state);
    return (state & std::ios::failbit) != 0 ? NumberRead::Unreadable : NumberRead::Read;
}

} // namespace dates::internal
