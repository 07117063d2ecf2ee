#include "Dialogue.h"

#include "sequence/merge.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <limits>

std::int32_t n1 = 0;
std::int32_t n2 = 0;

namespace {

// Vectors grow with the dates actually read. A typed size only reserves room, and no more
// than this, so that a huge size followed by the end of input costs nothing.
constexpr std::int32_t maxReserved = 1 << 20;

void discardLine()
{
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// Asks for a size until one of 0 or more is typed. False when the input ended.
bool readSize(const char* prompt, std::int32_t& size)
{
    for (;;) {
        std::cout << prompt;
        if (std::cin >> size && size >= 0) {
            return true;
        }
        if (std::cin.fail() && std::cin.eof()) {
            return false;
        }
        std::cout << "ERROR: The size must be a whole number of 0 or more.\n";
        discardLine();
    }
}

// Reads one date into `dates`. A date that could not be read is already reported as the
// default date; the rest of its line is skipped. False when the input ended.
bool readDate(std::vector<DateType>& dates)
{
    DateType date;
    std::cin >> date;
    if (std::cin.fail()) {
        if (std::cin.eof()) {
            return false;
        }
        discardLine();
    }
    dates.push_back(date);
    return true;
}

// How the dates of a vector are entered: the merge stage echoes each date after it is read,
// the sorting stage numbers each before it is read.
enum class Entry { Echoed, Numbered };

bool readDates(std::int32_t count, std::vector<DateType>& dates, Entry entry)
{
    dates.reserve(static_cast<std::size_t>(std::min(count, maxReserved)));
    for (std::int32_t i = 0; i < count; ++i) {
        if (entry == Entry::Numbered) {
            std::cout << "Element #" << i + 1 << ": ";
        }
        if (!readDate(dates)) {
            return false;
        }
        if (entry == Entry::Echoed) {
            std::cout << dates.back() << '\n';
        }
    }
    return true;
}

int reportInputEnded()
{
    std::cout << "\nERROR: The input ended before the dialogue was complete.\n";
    return 1;
}

} // namespace

bool runMergeStage(
    std::vector<DateType>& vecA, std::vector<DateType>& vecB, std::vector<DateType>& vecC)
{
    std::cout << "Please enter sizes of the two vectors\n\n";
    if (!readSize("Vector 1 size: ", n1) || !readSize("Vector 2 size: ", n2)) {
        return false;
    }
    std::cout << "Please enter the values in the first vector.\n";
    if (!readDates(n1, vecA, Entry::Echoed)) {
        return false;
    }
    std::cout << "\nPlease enter the values in the second vector.\n";
    if (!readDates(n2, vecB, Entry::Echoed)) {
        return false;
    }
    vecC.resize(vecA.size() + vecB.size());
    if (mergeVectors(vecA, vecB, vecC)) {
        std::cout << "\n**The merged vector contains ** \n";
        for (std::size_t k = 0; k < vecC.size(); ++k) {
            std::cout << "Element #" << k + 1 << ": " << vecC[k] << '\n';
        }
    }
    std::cout << "\n"
              << "\n** Series sorting **\n";
    return true;
}

bool runSortingStage(std::vector<DateType>& vecD)
{
    std::int32_t n3 = 0;
    std::cout << "Please enter sizes of the vector to be sorted\n\n";
    if (!readSize("Vector size: ", n3)) {
        return false;
    }
    std::cout << "Please enter the values in vector.\n";
    if (!readDates(n3, vecD, Entry::Numbered)) {
        return false;
    }
    mergeSort(vecD);
    std::cout << "\n\n**The sorted vector contains **\n";
    for (std::size_t i = 0; i < vecD.size(); ++i) {
        std::cout << "\nElement #" << i + 1 << ": " << vecD[i];
    }
    std::cout << "\n\n"
              << "\n\nEnter a character to quit.\n\n";
    return true;
}

int runDialogue()
{
    std::vector<DateType> vecA;
    std::vector<DateType> vecB;
    std::vector<DateType> vecC;
    if (!runMergeStage(vecA, vecB, vecC)) {
        return reportInputEnded();
    }
    std::vector<DateType> vecD;
    if (!runSortingStage(vecD)) {
        return reportInputEnded();
    }
    // Any character that is not white space ends the dialogue, and so does the end of input.
    char x = 0;
    std::cin >> x;
    return 0;
}
