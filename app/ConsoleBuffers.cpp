#include "ConsoleBuffers.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <poll.h>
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

namespace {

// Output that cannot be written ends the program: a dialogue whose answers are lost must not
// report success. This is the one text the program writes to the standard error.
[[noreturn]] void failWriting(int error)
{
    const std::string message
        = std::string("dates: cannot write the output: ") + std::strerror(error) + '\n';
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
    std::_Exit(1);
}

// Waits until a non-blocking `fd` can take more; false if that cannot be known.
bool waitWritable(int fd)
{
    pollfd ready {fd, POLLOUT, 0};
    int count = 0;
    do {
        count = ::poll(&ready, 1, -1);
    } while (count < 0 && errno == EINTR);
    return count > 0;
}

} // namespace

void ConsoleOutputBuffer::WritePending()
{
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t written = ::write(fd, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0) {
            next += written;
            continue;
        }
        const int error = written == 0 ? EIO : errno;
        if (error == EINTR) {
            continue;
        }
        if ((error == EAGAIN || error == EWOULDBLOCK) && waitWritable(fd)) {
            continue;
        }
        // A closed pipe ends the program by SIGPIPE before this, unless the signal is ignored.
        failWriting(error);
    }
    setp(buffer.data(), buffer.data() + buffer.size());
}

ConsoleOutputBuffer::int_type ConsoleOutputBuffer::overflow(int_type ch)
{
    WritePending();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

// Copies a string with one memcpy for each time the buffer fills.
std::streamsize ConsoleOutputBuffer::xsputn(const char* text, std::streamsize count)
{
    if (count <= epptr() - pptr()) { // nearly always: the dialogue writes short texts
        std::memcpy(pptr(), text, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr()) {
            WritePending();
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
    WritePending();
    return 0;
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
