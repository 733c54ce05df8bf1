#pragma once

#include <string>

class Driver;

// A list of commands, one a line. "#" starts a comment, and single or double quotes keep words together.
// `include FILE` runs another script, found from this one's folder.
class Script {
public:
    Script(std::string path, std::string text) : m_path(std::move(path)), m_text(std::move(text)) {}

    // Runs the script and ends the game. On a failure it says where and why, saves a screenshot and returns false.
    bool RunAndReport(Driver& driver) const;

private:
    void Run(Driver& driver) const;

    std::string m_path;
    std::string m_text;
};
