#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "social/leaderboards/LeaderboardResponse.h"

class IUserPrefs;
class MetaGameParameters;
class ServerGameParameters;
class ServerRequestHandler;
struct LeaderboardConfig;

// Fetches the saga leaderboards, local and global, keeps each answer for the configured minutes, and keeps a stored
// snapshot of earlier ranks so that the popup can show who moved up or down.
class LeaderboardManager : public Object, public IStartable {
    DESCRIBED(LeaderboardManager, Object)

public:
    static constexpr const char* GlobalCacheKey = "LeaderboardGlobal";
    static constexpr const char* LocalCacheKey = "LeaderboardLocal";
    static constexpr const char* VariantGroup = "B";
    static constexpr int TimeoutSeconds = 25;

    struct LeaderboardData {
        std::shared_ptr<LeaderboardResponse> response;
        DateTime requestTime = DateTime::MinValue();
        // Each stored tag with its 1-based rank.
        std::map<std::string, int> cachedPositions;
        DateTime cacheLoadTime = DateTime::MinValue();
    };

    // The stored snapshot of one board.
    struct LeaderboardCache {
        DESCRIBED(LeaderboardCache)

        std::vector<std::string> players;
        // Seconds since 1970, when it was saved; nothing reads it.
        std::int64_t timestamp = 0;
    };

    void OnContextStart() override;

    // Emits once when the pull has ended, from memory, fetched or failed; then read GetLeaderboard.
    Observable<> Pull(bool global);
    // Null before a pull, after a failed one and after the run's first won level.
    std::shared_ptr<LeaderboardResponse> GetLeaderboard(bool global) const;
    std::shared_ptr<LeaderboardResponse> LocalLeaderboard() const { return GetLeaderboard(false); }
    std::shared_ptr<LeaderboardResponse> GlobalLeaderboard() const { return GetLeaderboard(true); }
    // The 1-based rank that the snapshot holds for the tag.
    bool GetOldPosition(const std::string& playerTag, bool global, int& oldPosition) const;
    void SaveCache(const LeaderboardResponse& response, bool global);
    void LoadCache(bool global);
    void OnLevelCompleted();

private:
    Routine PullRoutine(bool global);
    const LeaderboardConfig* Config() const;
    // UTC, by the server's clock.
    DateTime Now() const;

    std::map<bool, LeaderboardData> m_leaderboards;
    Inject<ServerRequestHandler> m_requestHandler;
    Inject<ServerGameParameters> m_serverGameParameters;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<IUserPrefs> m_userPrefs;
};
