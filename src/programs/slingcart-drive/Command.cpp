/*
 * Keeps a table of script commands, which Command objects enter as they are constructed, and runs
 * a line by looking up its first word there.
 */
#include "programs/slingcart-drive/Command.h"

#include <map>

#include "engine/base/Strings.h"

namespace {

// A static inside the function exists from the first call on, so commands in other files can
// register during static initialization in whatever order that happens.
std::map<std::string, const Command*>& CommandsByName() {
    static std::map<std::string, const Command*> commands;
    return commands;
}

} // namespace

double Words::Number(std::size_t index) const {
    const std::optional<double> number = Strings::ParseDouble(at(index));
    if (!number) throw DriveFailure("\"{0}\" is no number", at(index));
    return *number;
}

std::string Words::Joined() const {
    return Strings::Join(*this, " ");
}

Command::Command(const char* usage, const char* summary, Function function)
    : m_usage(usage), m_summary(summary), m_function(function) {
    const std::string name = m_usage.substr(0, m_usage.find(' '));
    if (!CommandsByName().emplace(name, this).second) throw std::logic_error("Two driver commands are named " + name);
}

void Command::Run(Driver& driver, const Words& line) {
    const auto found = CommandsByName().find(line.at(0));
    if (found == CommandsByName().end()) throw DriveFailure("There is no command \"{0}\"; try \"help\"", line[0]);

    const Command& command = *found->second;
    // The usage text sets the least number of words: "wait N [M]" is cut to "wait N", so the line
    // needs two, the name included.
    const std::string required = command.m_usage.substr(0, command.m_usage.find(" ["));
    if (line.size() < Strings::Split(required, " ").size()) throw DriveFailure("Usage: {0}", command.m_usage);
    command.m_function(driver, line.From(1));
}

std::string Command::Help() {
    std::string text;
    for (const auto& [name, command] : CommandsByName()) {
        text += Format("{0,-40} {1}\n", command->m_usage, command->m_summary);
    }
    return text;
}
