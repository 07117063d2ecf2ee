// Two threads writing dates to std::cout at the same time, as the standard streams allow: run
// under ThreadSanitizer (the tsan preset), any data race in the insertion fails the test. It
// is a program of its own, so that these threads are the first to write a date to std::cout.
#include "date/DateType.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <thread>

namespace {

TEST(ConcurrentOutput, TwoThreadsWriteDatesToStandardOutput)
{
    // The lines go nowhere; the standard output of the test is put back afterwards.
    std::cout.flush();
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ASSERT_GE(null, 0);
    ::dup2(null, STDOUT_FILENO);

    const auto write = [](std::int32_t year) {
        for (std::int32_t i = 0; i < 200; ++i) {
            std::cout << DateType(i % 12 + 1, 1, year + i);
        }
    };
    std::thread first(write, 1);
    std::thread second(write, 5000);
    first.join();
    second.join();

    std::cout.flush();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(null);
    EXPECT_TRUE(std::cout.good());
}

} // namespace
