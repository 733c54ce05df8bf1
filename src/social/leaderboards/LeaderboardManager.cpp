/*
 * Answers pulls for the local and the global leaderboard from memory while the held answer is
 * fresh, and from the server otherwise. PullRoutine first refreshes the ranks in memory from the
 * stored snapshot, then fetches, then stores the new order as the next snapshot. GetOldPosition
 * reads only the ranks in memory, so a caller compares the new board with an earlier one. Both
 * boards live in one map keyed by the global flag.
 */
#include "social/leaderboards/LeaderboardManager.h"

#include "backend/requests/ServerRequestHandler.h"
#include "config/build/ServerGameParameters.h"
#include "config/parameters/LeaderboardConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/services/IUserPrefs.h"
#include "core/util/routines/Routines.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "engine/async/Subject.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Time.h"

DESCRIBE(LeaderboardManager::LeaderboardCache) {
    FIELDS(players, timestamp);
}

DESCRIBE(LeaderboardManager) {
    INJECTS(m_requestHandler, m_serverGameParameters, m_metaGameParameters, m_userPrefs);
}

void LeaderboardManager::OnContextStart() {
    m_leaderboards[false] = {};
    m_leaderboards[true] = {};
    // The flag lives in the lambda, hence mutable; std::exchange yields true for the first event
    // and false from then on. Later levels leave the held answers to expire by time.
    EventManager::Connect(SimpleEvent::LevelCompleted, this, [this, first = true]() mutable {
        if (std::exchange(first, false)) OnLevelCompleted();
    });
}

void LeaderboardManager::OnLevelCompleted() {
    for (auto& [global, board] : m_leaderboards) {
        // Dropping the answer is enough to force a fetch, as PullRoutine needs one to return
        // early. The ranks in memory stay.
        board.response = nullptr;
    }
}

const LeaderboardConfig* LeaderboardManager::Config() const {
    const auto& config = m_metaGameParameters->Data().leaderboardConfig;
    return config ? &*config : nullptr;
}

DateTime LeaderboardManager::Now() const {
    return DateTimeUtils::FromMillisSinceEpoch(Time::UtcMilliseconds());
}

Observable<> LeaderboardManager::Pull(bool global) {
    // A replaying subject still reaches a caller that subscribes after the routine has ended, as
    // it can when the answer comes from memory.
    ReplaySubject<Unit> done;
    Routines::Run(PullRoutine(global), {Owner::Run(), [done] {
                                            done.Emit();
                                            done.Complete();
                                        }});
    return done;
}

Routine LeaderboardManager::PullRoutine(bool global) {
    LeaderboardData& board = m_leaderboards[global];
    const LeaderboardConfig* config = Config();
    const auto sinceLoad = static_cast<std::int64_t>((Now() - board.cacheLoadTime).TotalMinutes());
    // The load time starts at the minimum date, so the first pull loads the snapshot. After that
    // whole minutes count: with an interval of 10, a pull after 10 minutes 59 seconds keeps the
    // ranks and one after 11 minutes reloads them.
    if (sinceLoad > (config ? config->rankChangeInterval : 0)) LoadCache(global);
    // Without a config no answer counts as fresh, so each pull goes to the server.
    if (board.response && config && (Now() - board.requestTime).TotalMinutes() < config->expirationTime) co_return;

    // The answer's age runs from the sending of the request, not from its arrival.
    board.requestTime = Now();
    auto request = std::make_shared<RequestLeaderboard>(global);
    request->OverrideServerUrl = m_serverGameParameters->LeaderboardServerUrl();
    if (Strings::ToUpper(m_metaGameParameters->Data().endGameGroup) == VariantGroup)
        request->OverrideServerUrl += "/variant";
    std::shared_ptr<LeaderboardResponse> answer;
    bool answered = false;
    co_await m_requestHandler->Run(request,
                                   {this,
                                    [&](GameRequestError error, std::shared_ptr<LeaderboardResponse> response) {
                                        answered = error == GameRequestError::NoError && response;
                                        answer = std::move(response);
                                    }},
                                   RequestType::Optional, TimeoutSeconds);
    if (!answered) {
        // A failure also drops an older answer, so the next pull asks again however recent
        // requestTime is.
        m_leaderboards[global].response = nullptr;
        co_return;
    }
    m_leaderboards[global].response = answer;
    // Writes only the stored snapshot. The ranks in memory stay as loaded, or the board would be
    // compared with itself and show no moves.
    SaveCache(*answer, global);
}

std::shared_ptr<LeaderboardResponse> LeaderboardManager::GetLeaderboard(bool global) const {
    const auto found = m_leaderboards.find(global);
    return found == m_leaderboards.end() ? nullptr : found->second.response;
}

bool LeaderboardManager::GetOldPosition(const std::string& playerTag, bool global, int& oldPosition) const {
    const auto board = m_leaderboards.find(global);
    if (board == m_leaderboards.end()) return false;
    const auto found = board->second.cachedPositions.find(playerTag);
    if (found == board->second.cachedPositions.end()) return false;
    oldPosition = found->second;
    return true;
}

void LeaderboardManager::SaveCache(const LeaderboardResponse& response, bool global) {
    std::size_t count = response.Players.size();
    if (const LeaderboardConfig* config = Config())
        count = std::min<std::size_t>(count, std::max(config->maxPlayersToCache, 0));
    LeaderboardCache cache;
    for (std::size_t index = 0; index < count; ++index) {
        cache.players.push_back(response.Players[index].Tag);
    }
    cache.timestamp = Now().ToUnixSeconds();
    m_userPrefs->SetString(global ? GlobalCacheKey : LocalCacheKey, ToJsonText(cache));
}

// A snapshot that cannot be read counts as empty.
void LeaderboardManager::LoadCache(bool global) {
    LeaderboardData& board = m_leaderboards[global];
    const std::string text = m_userPrefs->GetString(global ? GlobalCacheKey : LocalCacheKey, "{}");
    const LeaderboardCache cache = TryFromJsonText<LeaderboardCache>(text).value_or(LeaderboardCache());
    board.cachedPositions.clear();
    for (std::size_t index = 0; index < cache.players.size(); ++index) {
        // The list's order is the rank: the tag at index 0 gets 1. If a tag occurs twice, the
        // later place wins.
        board.cachedPositions[cache.players[index]] = static_cast<int>(index) + 1;
    }
    board.cacheLoadTime = Now();
}
