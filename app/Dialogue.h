#pragma once

#include "date/DateType.h"

#include <cstdint>
#include <vector>

// The sizes of the two vectors of the merge stage.
extern std::int32_t n1;
extern std::int32_t n2;

// Each stage reads std::cin and writes std::cout. It returns false when the input ended before
// the stage was complete; the caller then reports it and stops.
bool runMergeStage(
    std::vector<DateType>& vecA, std::vector<DateType>& vecB, std::vector<DateType>& vecC);
bool runSortingStage(std::vector<DateType>& vecD);

// The whole dialogue, both stages and the final wait. Returns the exit status: 0 when the
// dialogue was completed, 1 when the input ended first. (On the program's ConsoleSession, a
// console that fails, or memory that runs out, ends the program before it returns.)
int runDialogue();
