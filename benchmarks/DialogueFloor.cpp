// The dialogue's text layer written by hand, as the floor that the program is measured against:
// the same texts, the same merge and sort, and the same system calls (64 KiB reads and writes,
// the output written whenever the input must be read again), but its own number reading and
// writing in place of the streams. It reads only what the benchmark script types (sizes and
// valid-looking numbers) and is no program for users.
#include "sequence/DateSequence.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

char output[1 << 16];
std::size_t outputUsed = 0;
char input[1 << 16];
std::size_t inputNext = 0;
std::size_t inputEnd = 0;

void flush()
{
    for (std::size_t done = 0; done < outputUsed;) {
        const ssize_t written = ::write(STDOUT_FILENO, output + done, outputUsed - done);
        if (written <= 0) {
            _exit(1);
        }
        done += static_cast<std::size_t>(written);
    }
    outputUsed = 0;
}

void say(std::string_view text)
{
    if (outputUsed + text.size() > sizeof output) {
        flush();
    }
    std::memcpy(output + outputUsed, text.data(), text.size());
    outputUsed += text.size();
}

// The next character, or -1 at the end of input.
int peek()
{
    if (inputNext == inputEnd) {
        flush();
        const ssize_t count = ::read(STDIN_FILENO, input, sizeof input);
        if (count <= 0) {
            return -1;
        }
        inputNext = 0;
        inputEnd = static_cast<std::size_t>(count);
    }
    return static_cast<unsigned char>(input[inputNext]);
}

std::int32_t readNumber()
{
    while (peek() == ' ' || peek() == '\n') {
        ++inputNext;
    }
    const bool negative = peek() == '-';
    inputNext += negative ? 1 : 0;
    std::int32_t value = 0;
    for (int c = peek(); c >= '0' && c <= '9'; c = peek()) {
        value = value * 10 + (c - '0');
        ++inputNext;
    }
    return negative ? -value : value;
}

void sayNumber(std::string_view before, std::size_t number, std::string_view after)
{
    char text[64];
    char* next = std::copy(before.begin(), before.end(), text);
    next = std::to_chars(next, text + 40, number).ptr;
    next = std::copy(after.begin(), after.end(), next);
    say({text, static_cast<std::size_t>(next - text)});
}

void sayDate(const DateType& date, std::string_view after)
{
    char text[64];
    char* next = std::to_chars(text, text + 11, date.Month()).ptr;
    *next++ = '/';
    next = std::to_chars(next, next + 11, date.Day()).ptr;
    *next++ = '/';
    next = std::to_chars(next, next + 11, date.Year()).ptr;
    next = std::copy(after.begin(), after.end(), next);
    say({text, static_cast<std::size_t>(next - text)});
}

DateType readDate()
{
    say("\nRead in the information of a date: \nThe month is: ");
    const std::int32_t m = readNumber();
    say("\nThe day is: ");
    const std::int32_t d = readNumber();
    say("\nThe year is: ");
    const std::int32_t y = readNumber();
    if (!DateType::IsValid(m, d, y)) {
        say("\nError, Not a valid date! Use the default date 01/01/2000");
        return {};
    }
    return DateType::FromFields(m, d, y);
}

void readEchoed(std::vector<DateType>& dates, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        dates.push_back(readDate());
        sayDate(dates.back(), "\n\n");
    }
}

} // namespace

int main()
{
    say("Please enter sizes of the two vectors\n\nVector 1 size: ");
    const std::int32_t n1 = readNumber();
    say("Vector 2 size: ");
    const std::int32_t n2 = readNumber();
    say("Please enter the values in the first vector.\n");
    {
        std::vector<DateType> vecA;
        std::vector<DateType> vecB;
        readEchoed(vecA, n1);
        say("\nPlease enter the values in the second vector.\n");
        readEchoed(vecB, n2);
        std::vector<DateType> vecC(vecA.size() + vecB.size());
        if (mergeVectors(vecA, vecB, vecC)) {
            say("\n**The merged vector contains ** \n");
            for (std::size_t k = 0; k < vecC.size(); ++k) {
                sayNumber("Element #", k + 1, ": ");
                sayDate(vecC[k], "\n\n");
            }
        }
    }
    say("\n\n** Series sorting **\nPlease enter sizes of the vector to be sorted\n\nVector size: ");
    const std::int32_t n3 = readNumber();
    say("Please enter the values in vector.\n");
    std::vector<DateType> vecD;
    for (std::int32_t i = 0; i < n3; ++i) {
        sayNumber("Element #", static_cast<std::size_t>(i) + 1, ": ");
        vecD.push_back(readDate());
    }
    mergeSort(vecD);
    say("\n\n**The sorted vector contains **\n");
    for (std::size_t i = 0; i < vecD.size(); ++i) {
        sayNumber("\nElement #", i + 1, ": ");
        sayDate(vecD[i], "\n");
    }
    say("\n\n\n\nEnter a character to quit.\n\n");
    while (peek() == ' ' || peek() == '\n') {
        ++inputNext;
    }
    flush();
    return 0;
}
