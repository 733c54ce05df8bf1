#pragma once

#include <string>
#include <vector>

// What a child process left behind. A program that could not be started has `started` false and the reason in `errors`.
struct ProcessResult {
    bool started = false;
    int exitCode = -1;
    std::string output;
    std::string errors;

    bool Succeeded() const { return started && exitCode == 0; }
};

// Starts other programs. The first word of a command is looked up on the PATH and the rest are passed as they are: no
// shell ever sees them. Safe on any thread.
namespace Process {

// Blocks until the program ends, draining both of its pipes meanwhile.
ProcessResult Run(const std::vector<std::string>& command, const std::string& workingFolder = {});
// Starts the program and leaves it running. False when it could not be started.
bool Start(const std::vector<std::string>& command);
int CurrentId();

} // namespace Process
