#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "server/Controls.h"
#include "server/ServerOptions.h"
#include "server/http/Router.h"
#include "server/store/Database.h"

class Json;

namespace Server {

// What every service stands on. A service creates its tables and adds its routes and controls in its constructor.
// Routes and controls run one at a time, each inside one transaction.
class Host {
public:
    explicit Host(ServerOptions options);

    // Milliseconds since 1970 in the game's world, which the control "advance" can move on.
    std::int64_t Now() const { return UnshiftedNow() + m_clockShift; }
    // The same without that shift, for what the client times by its own clock.
    std::int64_t UnshiftedNow() const;

    const std::string& ServedFolder() const { return m_options.servedFolder; }
    const ServerLimits& Limits() const { return m_options.limits; }
    // A document from the served copy's sub-folder "server"; null when the build made none of that name.
    Json ReadDocument(const std::string& fileName) const;

    // Bytes for ids, tokens and draws, as the options' seed says.
    std::string RandomBytes(std::size_t count);

    // Adds a route of the backend: /cloud/<service and version>/apps/<client id>/<path>.
    void AddCloudRoute(std::string method, const std::string& service, const std::string& path,
                       Router::Handler handler);

    Database database;
    Router router;
    Controls controls;

private:
    ServerOptions m_options;
    std::int64_t m_clockShift = 0;
    std::atomic<std::uint64_t> m_drawn = 0;
};

constexpr std::int64_t MillisecondsPerSecond = 1000;

// Reads a control's argument, given in seconds.
std::int64_t ParseMilliseconds(const std::string& seconds);

} // namespace Server
