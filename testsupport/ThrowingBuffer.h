#pragma once

#include <streambuf>
#include <string>
#include <utility>

// What ThrowingBuffer throws.
struct SourceError { };

// A stream buffer that gives `text`, then throws SourceError when asked for more: a source
// that fails, such as a buffer over a file whose reads can throw.
class ThrowingBuffer : public std::streambuf {
public:
    explicit ThrowingBuffer(std::string given)
        : text(std::move(given))
    {
        setg(text.data(), text.data(), text.data() + text.size());
    }

protected:
    int_type underflow() override { throw SourceError(); }

private:
    std::string text;
};
