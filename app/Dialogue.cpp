#include "Dialogue.h"

#include "sequence/DateSequence.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <iostream>
#include <limits>
#include <locale>
#include <string_view>

std::int32_t n1 = 0;
std::int32_t n2 = 0;

namespace {

// Vectors grow with the dates actually read. A typed size only reserves room, and no more
// than this, so that a huge size followed by the end of input costs nothing.
constexpr std::int32_t maxReserved = 1 << 20;

// Writes a text of the dialogue as `std::cout << text` does. std::cout is neither tied, padded
// nor unit-buffered, and never fails (its console buffer ends the program instead), so the
// stream has nothing to do but pass the text to its buffer.
void say(std::string_view text)
{
    std::cout.rdbuf()->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

// Writes `before`, "Element #", the number and ": ", in one piece.
void sayElementNumber(std::string_view before, std::size_t number)
{
    std::array<char, 48> text {};
    char* next = std::copy(before.begin(), before.end(), text.data());
    constexpr std::string_view label = "Element #";
    next = std::copy(label.begin(), label.end(), next);
    next = std::to_chars(next, text.data() + text.size() - 2, number).ptr;
    *next++ = ':';
    *next++ = ' ';
    say(std::string_view(text.data(), static_cast<std::size_t>(next - text.data())));
}

void discardLine()
{
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

enum class SizeRead { Read, Refused, Ended };

// Reads the next word of the input (up to white space or the end of input) as a size: a word
// that an integer extraction reads completely, as a number of 0 or more. "+3" and "007" are
// sizes; "3abc", "2.5" and "0x10" are not, and nor is anything that does not fit 32 bits.
SizeRead readSizeWord(std::int32_t& size)
{
    const std::istream::sentry sentry(std::cin); // skips white space, fails at the end
    if (!sentry) {
        return SizeRead::Ended;
    }
    std::int32_t number = 0;
    std::cin >> number;
    if (std::cin.fail() || number < 0) {
        return SizeRead::Refused;
    }
    using Traits = std::istream::traits_type;
    const auto next = std::cin.rdbuf()->sgetc(); // at the end, the extraction set eofbit
    if (!Traits::eq_int_type(next, Traits::eof())
        && !std::use_facet<std::ctype<char>>(std::cin.getloc())
                .is(std::ctype_base::space, Traits::to_char_type(next))) {
        return SizeRead::Refused;
    }
    size = number;
    return SizeRead::Read;
}

// Asks for a size until one of 0 or more is typed. False when the input ended.
bool readSize(const char* prompt, std::int32_t& size)
{
    for (;;) {
        say(prompt);
        const SizeRead read = readSizeWord(size);
        if (read != SizeRead::Refused) {
            return read == SizeRead::Read;
        }
        say("ERROR: The size must be a whole number of 0 or more.\n");
        discardLine();
    }
}

// Reads one date into `dates`. A date that could not be read is already reported as the
// default date; the rest of its line is skipped. False when the input ended before all three
// fields of the date were typed.
bool enterDate(std::vector<DateType>& dates)
{
    DateType date;
    std::cin >> date;
    if (std::cin.fail()) {
        if (DateType::InputEndedEarly(std::cin)) {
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

bool enterDates(std::int32_t count, std::vector<DateType>& dates, Entry entry)
{
    dates.reserve(static_cast<std::size_t>(std::min(count, maxReserved)));
    for (std::int32_t i = 0; i < count; ++i) {
        if (entry == Entry::Numbered) {
            sayElementNumber("", static_cast<std::size_t>(i) + 1);
        }
        if (!enterDate(dates)) {
            return false;
        }
        if (entry == Entry::Echoed) {
            std::cout << dates.back();
            say("\n");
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
    if (!enterDates(n1, vecA, Entry::Echoed)) {
        return false;
    }
    std::cout << "\nPlease enter the values in the second vector.\n";
    if (!enterDates(n2, vecB, Entry::Echoed)) {
        return false;
    }
    vecC.resize(vecA.size() + vecB.size());
    if (mergeVectors(vecA, vecB, vecC)) {
        std::cout << "\n**The merged vector contains ** \n";
        for (std::size_t k = 0; k < vecC.size(); ++k) {
            sayElementNumber("", k + 1);
            std::cout << vecC[k];
            say("\n");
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
    if (!enterDates(n3, vecD, Entry::Numbered)) {
        return false;
    }
    mergeSort(vecD);
    std::cout << "\n\n**The sorted vector contains **\n";
    for (std::size_t i = 0; i < vecD.size(); ++i) {
        sayElementNumber("\n", i + 1);
        std::cout << vecD[i];
    }
    std::cout << "\n\n"
              << "\n\nEnter a character to quit.\n\n";
    return true;
}

int runDialogue()
{
    {
        // Freed before the sorting stage, which needs none of them.
        std::vector<DateType> vecA;
        std::vector<DateType> vecB;
        std::vector<DateType> vecC;
        if (!runMergeStage(vecA, vecB, vecC)) {
            return reportInputEnded();
        }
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
