#pragma once

#include <string>
#include <vector>

#include "programs/slingcart-drive/Driver.h"

// The words that follow a command's name.
class Words : public std::vector<std::string> {
public:
    using std::vector<std::string>::vector;

    // These fail the script for a word that is no number.
    double Number(std::size_t index) const;
    int Integer(std::size_t index) const { return static_cast<int>(Number(index)); }
    // The words from `first` on.
    Words From(std::size_t first) const { return {begin() + std::min(first, size()), end()}; }
    std::string Joined() const;
};

// One command of the driver's scripts. Declare it as a static in a file of commands/:
//
//     const Command s_frames("frames N", "Runs that many frames",
//                            [](Driver& driver, const Words& words) { driver.RunFrames(words.Integer(0)); });
class Command {
public:
    using Function = void (*)(Driver&, const Words&);

    // `usage` is the name and the arguments, optional ones in brackets.
    Command(const char* usage, const char* summary, Function function);

    // The first word names the command.
    static void Run(Driver& driver, const Words& line);
    static std::string Help();

private:
    std::string m_usage;
    const char* m_summary;
    Function m_function;
};
