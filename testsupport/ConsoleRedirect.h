#pragma once

#include <iostream>
#include <sstream>
#include <string>

// For one test, std::cin reads the given text and std::cout writes to a string.
class ConsoleRedirect {
public:
    explicit ConsoleRedirect(const std::string& input = "")
        : in(input)
        , savedIn(std::cin.rdbuf(in.rdbuf()))
        , savedOut(std::cout.rdbuf(out.rdbuf()))
    {
        std::cin.clear();
    }

    ~ConsoleRedirect()
    {
        std::cin.rdbuf(savedIn);
        std::cout.rdbuf(savedOut);
        std::cin.clear();
        std::cout.clear();
    }

    ConsoleRedirect(const ConsoleRedirect&) = delete;
    ConsoleRedirect& operator=(const ConsoleRedirect&) = delete;

    // Everything written so far; the next call returns only what follows.
    std::string TakeOutput()
    {
        std::string text = out.str();
        out.str("");
        return text;
    }

private:
    std::istringstream in;
    std::ostringstream out;
    std::streambuf* savedIn;
    std::streambuf* savedOut;
};
