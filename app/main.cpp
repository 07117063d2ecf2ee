#include "app/CommandLine.h"
#include "app/ConsoleBuffers.h"
#include "app/Dialogue.h"

#include <cstddef>
#include <optional>
#include <span>

int main(int argc, char* argv[])
{
    // The program's name comes first, when there is one (an exec may pass none at all).
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (const std::optional<int> status
        = answerArguments(arguments.empty() ? arguments : arguments.subspan(1))) {
        return *status;
    }
    const ConsoleSession console;
    return runDialogue();
}
