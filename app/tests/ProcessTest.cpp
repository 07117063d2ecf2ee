// The built program as a process: what it does when its output cannot be written, and how much
// memory it takes on hostile input.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// A file of the test's, read back from its start.
class TempFile {
public:
    TempFile()
        : file(std::tmpfile())
    {
        EXPECT_NE(file, nullptr);
    }
    ~TempFile() { std::fclose(file); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return ::fileno(file); }

    void Write(const std::string& text) const
    {
        EXPECT_EQ(::pwrite(Fd(), text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    }

    std::string Read() const
    {
        std::string text;
        char chunk[4096];
        ssize_t count = 0;
        while ((count = ::pread(Fd(), chunk, sizeof chunk, static_cast<off_t>(text.size()))) > 0) {
            text.append(chunk, static_cast<std::size_t>(count));
        }
        return text;
    }

private:
    std::FILE* file;
};

struct Outcome {
    int status; // the exit status, or 128 + the signal that ended it
    std::string errors;
    long peakKilobytes;
};

// Runs the program on `input`. `setOutput` runs in the child before the program starts and
// sets up its standard output (to /dev/null unless it does otherwise); `whileRunning` runs in
// the test meanwhile.
Outcome runOn(const std::string& input, const std::function<void()>& setOutput = {},
    const std::function<void()>& whileRunning = {})
{
    const TempFile in;
    const TempFile errors;
    in.Write(input);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in.Fd(), STDIN_FILENO);
        ::lseek(STDIN_FILENO, 0, SEEK_SET);
        ::dup2(errors.Fd(), STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        if (setOutput) {
            setOutput();
        }
        ::execl(DATES_PROGRAM, DATES_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (whileRunning) {
        whileRunning();
    }
    int raw = 0;
    rusage usage {};
    ::wait4(pid, &raw, 0, &usage);
    return {
        WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), errors.Read(), usage.ru_maxrss};
}

// A whole dialogue with enough dates to fill the output buffer many times over.
std::string longDialogue()
{
    std::string input = "0 0 20000\n";
    for (int i = 0; i < 20000; ++i) {
        input += std::to_string(i % 12 + 1) + " 28 " + std::to_string(2000 - i) + '\n';
    }
    return input + "q\n";
}

TEST(WriteFailure, EndsTheProgramWithTheReasonOnTheStandardError)
{
    const Outcome full = runOn(longDialogue(), [] {
        const int fd = ::open("/dev/full", O_WRONLY);
        ::dup2(fd, STDOUT_FILENO);
    });
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.errors, "dates: cannot write the output: No space left on device\n");

    const Outcome closed = runOn("0 0 0 q\n", [] { ::close(STDOUT_FILENO); });
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.errors, "dates: cannot write the output: Bad file descriptor\n");
}

TEST(WriteFailure, AReaderThatWentAwayEndsTheProgram)
{
    for (const bool ignoreSignal : {true, false}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const Outcome outcome = runOn(
            longDialogue(),
            [&] {
                if (ignoreSignal) {
                    ::signal(SIGPIPE, SIG_IGN);
                }
                ::dup2(fds[1], STDOUT_FILENO);
                ::close(fds[0]);
                ::close(fds[1]);
            },
            [&] {
                ::close(fds[0]);
                ::close(fds[1]);
            });
        if (ignoreSignal) {
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.errors, "dates: cannot write the output: Broken pipe\n");
        } else {
            EXPECT_EQ(outcome.status, 128 + SIGPIPE) << "as for any console program";
            EXPECT_EQ(outcome.errors, "");
        }
    }
}

TEST(WriteFailure, AFullNonBlockingOutputIsWaitedForNotDropped)
{
    const TempFile expected;
    EXPECT_EQ(runOn(longDialogue(), [&] { ::dup2(expected.Fd(), STDOUT_FILENO); }).status, 0);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string output;
    const Outcome outcome = runOn(
        longDialogue(),
        [&] {
            ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
        },
        [&] {
            ::close(fds[1]);
            char chunk[4096];
            ssize_t count = 0;
            while ((count = ::read(fds[0], chunk, sizeof chunk)) > 0) {
                output.append(chunk, static_cast<std::size_t>(count));
                ::usleep(200); // slower than the program, so that the pipe fills
            }
            ::close(fds[0]);
        });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(output.size(), expected.Read().size());
    EXPECT_TRUE(output == expected.Read());
}

TEST(Limits, HugeSizesAndElevenDigitNumbersCostLittleMemory)
{
    constexpr long limitKilobytes = 100L * 1024;
    const Outcome huge = runOn("2147483647\n2147483647\n1 1 2000\n2 1 2000\n");
    EXPECT_EQ(huge.status, 1);
    EXPECT_LT(huge.peakKilobytes, limitKilobytes);

    const Outcome wide = runOn("99999999999\n3\n-99999999999\n0\n"
                               "99999999999 1 2000\n1 99999999999 2000\n1 1 99999999999\n"
                               "99999999999\n1\n12 31 -99999999999\nq\n");
    EXPECT_EQ(wide.status, 0);
    EXPECT_LT(wide.peakKilobytes, limitKilobytes);
}

} // namespace
