/*
 * Keeps commands by name and runs one from a list of words. The usage text is also the rule: Add
 * reads the name and the number of required arguments from it, and Run checks against that number
 * before it calls the command.
 */
#include "server/Controls.h"

#include <algorithm>
#include <stdexcept>

namespace Server {

void Controls::Add(const std::string& usage, Command command) {
    // Counts the spaces before the first optional argument: "answer-next PATH STATUS [BODY]" gives
    // 2, "down [PATH]" gives 0. Words must therefore be parted by single spaces.
    const auto required = static_cast<std::size_t>(std::ranges::count(usage.substr(0, usage.find(" [")), ' '));
    m_commands[usage.substr(0, usage.find(' '))] = {usage, required, std::move(command)};
}

void Controls::AddAction(const std::string& usage, std::function<void(const Arguments&)> action) {
    Add(usage, [action = std::move(action)](const Arguments& arguments) {
        action(arguments);
        return std::string();
    });
}

// "help" lists the commands; an unknown one fails with the same list.
std::string Controls::Run(const Arguments& words) const {
    const std::string name = words.empty() ? "" : words.front();
    const auto found = m_commands.find(name);
    if (found == m_commands.end()) {
        std::string message = "The server's commands are:";
        for (const auto& [command, entry] : m_commands) {
            message += "\n  " + entry.usage;
        }
        if (name == "help") return message;
        throw std::invalid_argument(message);
    }
    // A command finds its first argument at index 0. Only too few are refused; extra ones are
    // passed on.
    const Arguments arguments(words.begin() + 1, words.end());
    if (arguments.size() < found->second.requiredArguments)
        throw std::invalid_argument("Usage: " + found->second.usage);
    return found->second.command(arguments);
}

} // namespace Server
