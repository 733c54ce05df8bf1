#pragma once

#include <string>
#include <vector>

// Runs another program, without a shell, and blocks until it ends. True when its exit code is 0. Arguments are split at
// spaces outside double quotes. A program that takes over 45 seconds is left running, and the call throws.
namespace ProcessRunner {

// The command and each of its arguments.
std::vector<std::string> CommandLine(const std::string& command, const std::string& arguments);

bool RunProcess(const std::string& workingFolder, const std::string& command, const std::string& arguments);
bool RunPythonProcess(const std::string& workingFolder, const std::string& scriptName, const std::string& arguments);

} // namespace ProcessRunner
