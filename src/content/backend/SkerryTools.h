#pragma once

#include <string>

// For the content tools.
namespace SkerryTools {

// Runs a program to its end, without a shell. Throws, with all that it printed, unless it exits with 0.
void RunProcess(const std::string& program, const std::string& commandLine, const std::string& workingFolder = {});

} // namespace SkerryTools
