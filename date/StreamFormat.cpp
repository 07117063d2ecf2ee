#include "StreamFormat.h"

#include <locale>

namespace dates::internal {

namespace {

    // What a stream's slot holds: 0 until the stream is first asked (iword's initial value).
    enum LocaleVerdict : long { NotAsked, Unknown, Classic, Other };

    int verdictSlot()
    {
        static const int slot = std::ios_base::xalloc();
        return slot;
    }

    void forgetVerdict(std::ios_base::event event, std::ios_base& stream, int slot)
    {
        // copyfmt needs nothing: it copies the verdict and this callback with the locale.
        if (event == std::ios_base::imbue_event) {
            stream.iword(slot) = Unknown;
        }
    }

} // namespace

bool hasClassicLocale(std::ios_base& stream)
{
    const int slot = verdictSlot();
    long& verdict = stream.iword(slot);
    if (verdict == NotAsked) {
        stream.register_callback(forgetVerdict, slot);
        verdict = Unknown;
    }
    if (verdict == Unknown) {
        verdict = stream.getloc() == std::locale::classic() ? Classic : Other;
    }
    return verdict == Classic;
}

void writeText(std::ostream& os, std::string_view text)
{
    if (!os.good() || os.tie() != nullptr || os.width() != 0
        || (os.flags() & std::ios::unitbuf) != 0) {
        os << text;
        return;
    }
    const auto count = static_cast<std::streamsize>(text.size());
    if (os.rdbuf()->sputn(text.data(), count) != count) {
        os.setstate(std::ios::badbit);
    }
}

} // namespace dates::internal
