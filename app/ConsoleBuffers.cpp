#include "ConsoleBuffers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

ConsoleOutputBuffer::ConsoleOutputBuffer(int fd)
    : fd(fd)
{
    setp(buffer.data(), buffer.data() + buffer.size());
}

ConsoleOutputBuffer::~ConsoleOutputBuffer()
{
    WritePending();
}

bool ConsoleOutputBuffer::WritePending()
{
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t written = ::write(fd, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // The output is gone (a closed pipe, a full disk): drop what is pending so that the
            // dialogue can still run to its end.
            setp(buffer.data(), buffer.data() + buffer.size());
            return false;
        }
        next += written;
    }
    setp(buffer.data(), buffer.data() + buffer.size());
    return true;
}

ConsoleOutputBuffer::int_type ConsoleOutputBuffer::overflow(int_type ch)
{
    if (!WritePending()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

// Copies a string with one memcpy for each time the buffer fills.
std::streamsize ConsoleOutputBuffer::xsputn(const char* text, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr() && !WritePending()) {
            return done;
        }
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), count - done);
        std::memcpy(pptr(), text + done, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        done += room;
    }
    return done;
}

int ConsoleOutputBuffer::sync()
{
    return WritePending() ? 0 : -1;
}

ConsoleInputBuffer::ConsoleInputBuffer(int fd, std::ostream& prompts)
    : fd(fd)
    , prompts(prompts)
{
    setg(buffer.data(), buffer.data(), buffer.data());
}

ConsoleInputBuffer::int_type ConsoleInputBuffer::underflow()
{
    if (ended) {
        return traits_type::eof();
    }
    prompts.flush();
    ssize_t count = 0;
    do {
        count = ::read(fd, buffer.data(), buffer.size());
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        ended = true;
        return traits_type::eof();
    }
    setg(buffer.data(), buffer.data(), buffer.data() + count);
    return traits_type::to_int_type(buffer[0]);
}

ConsoleSession::ConsoleSession()
    : output(STDOUT_FILENO)
    , input(STDIN_FILENO, std::cout)
    , savedOutput(std::cout.rdbuf(&output))
    , savedInput(std::cin.rdbuf(&input))
    , savedTie(std::cin.tie(nullptr))
{
}

ConsoleSession::~ConsoleSession()
{
    std::cout.flush();
    std::cin.tie(savedTie);
    std::cin.rdbuf(savedInput);
    std::cout.rdbuf(savedOutput);
}
