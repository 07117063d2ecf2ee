// A fault-injection shim for process tests, loaded with LD_PRELOAD: the standard input gives
// the first DATES_READ_FAILS_AFTER bytes it holds, then every read of it fails with EIO. Other
// descriptors, and every descriptor when the variable is not set, are read as usual.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include <sys/syscall.h>
#include <unistd.h>

extern "C" ssize_t read(int fd, void* buffer, std::size_t count)
{
    static long left = [] { // -1: no failure
        const char* text = std::getenv("DATES_READ_FAILS_AFTER");
        return text == nullptr ? -1L : std::strtol(text, nullptr, 10);
    }();
    if (fd == STDIN_FILENO && left == 0) {
        errno = EIO;
        return -1;
    }
    if (fd == STDIN_FILENO && left > 0) {
        count = std::min(count, static_cast<std::size_t>(left));
    }
    const ssize_t got = ::syscall(SYS_read, fd, buffer, count);
    if (fd == STDIN_FILENO && left > 0 && got > 0) {
        left -= got;
    }
    return got;
}
