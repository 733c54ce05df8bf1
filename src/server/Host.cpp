#include "server/Host.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "backend/settings/BuildSettings.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace Server {
namespace {

// The game logs, the analytics events and the testers' logs fill most of the file, up to their budgets, and are only
// ever read by whoever looks into them: the start looks over the rest, which holds the players' game and stays small
// beside them, and so takes a moment however full the logs are.
const std::vector<std::string> TablesNotLookedOver = {"game_logs", "analytics_events", "testers_logs"};

} // namespace

Host::Host(ServerOptions options)
    : database(Files::Join(options.dataFolder, "server.sqlite"), TablesNotLookedOver), m_options(std::move(options)) {
    controls.AddAction("advance SECONDS", [this](const auto& words) { m_clockShift += ParseMilliseconds(words[0]); });
}

std::int64_t Host::UnshiftedNow() const {
    if (m_options.clock) return m_options.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Host::RandomBytes(std::size_t count) {
    if (!m_options.seed) return Crypto::RandomBytes(count);
    // Each draw is a block of its own, so a draw's bytes hang only on how many draws came before it.
    const std::uint64_t draw = m_drawn++;
    std::string bytes;
    for (int block = 0; bytes.size() < count; ++block) {
        bytes += Crypto::Sha256(fmt::format("{}/{}/{}", *m_options.seed, draw, block));
    }
    bytes.resize(count);
    return bytes;
}

Json Host::ReadDocument(const std::string& fileName) const {
    const auto text = Files::TryRead(Files::Join(m_options.servedFolder, "server/" + fileName));
    return text ? Json::ParseAuthored(*text, fileName) : Json();
}

void Host::AddCloudRoute(std::string method, const std::string& service, const std::string& path,
                         Router::Handler handler) {
    const std::string app(BuildSettings::ClientId());
    router.Add(std::move(method), "/cloud/" + service + "/apps/" + app + "/" + path, std::move(handler));
}

std::int64_t ParseMilliseconds(const std::string& seconds) {
    return std::llround(Json::Parse(seconds).AsDouble() * MillisecondsPerSecond);
}

} // namespace Server
