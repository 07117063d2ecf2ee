#pragma once

#include <optional>
#include <span>

// The program's options. The arguments (those after the program's name) are read in order:
// --help and --version answer on the standard output and end the program, any other argument
// is refused on the standard error. Without arguments the dialogue runs.
//
// Returns the exit status when the arguments were answered here (0, or 1 when the answer could
// not be written, or 2 for an unknown argument); nothing when the dialogue should run.
std::optional<int> answerArguments(std::span<char* const> arguments);
