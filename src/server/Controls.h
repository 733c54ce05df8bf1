#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Server {

// Named commands with which tests and the driver steer the server. They are called in process and have no route, so
// knowing the port gives no access to them.
class Controls {
public:
    using Arguments = std::vector<std::string>;
    // Returns what the caller should print. Throws std::exception when it cannot be done.
    using Command = std::function<std::string(const Arguments&)>;

    // `usage` is the name and the arguments, optional ones in brackets: "ban [SECONDS]".
    void Add(const std::string& usage, Command command);
    void AddAction(const std::string& usage, std::function<void(const Arguments&)> action);

    // The first word names the command.
    std::string Run(const Arguments& words) const;

private:
    struct Entry {
        std::string usage;
        std::size_t requiredArguments = 0;
        Command command;
    };

    std::map<std::string, Entry> m_commands;
};

} // namespace Server
