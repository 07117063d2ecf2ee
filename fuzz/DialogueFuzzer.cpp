// The whole dialogue, in-process, with the fuzzer's bytes as its standard input.
#include "app/Dialogue.h"

#include "testsupport/ConsoleRedirect.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ConsoleRedirect console(std::string(reinterpret_cast<const char*>(data), size));
    n1 = 0;
    n2 = 0;
    runDialogue();
    return 0;
}
