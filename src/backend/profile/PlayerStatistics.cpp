/*
 * Counts facts of play in two lists, SessionStats for the current attempt and m_totalStats for the
 * run. Init starts the listeners. Each change goes through IncreaseStat, which also raises
 * m_playerStatChanged, and ProcessSessionStats empties the session list, either into the totals or
 * away.
 */
#include "backend/profile/PlayerStatistics.h"

#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/services/CoreManagerBase.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(PlayerStatistics) {
    FIELDS(m_gameEventListeners, m_playerStatChanged);
    INJECTS(m_coreManager);
    METHODS(OnLevelStart, MovesAcquired);
}

void PlayerStatistics::Init(Delegate<void(const TypeInfo&)> onDone) {
    // A repeated call before Reset returns here, so the listeners are not started twice; onDone is
    // not called then.
    if (std::exchange(m_isInit, true)) return;
    for (GameEventListener& listener : m_gameEventListeners) {
        listener.StartListening(this);
    }
    onDone(GetTypeInfo());
}

void PlayerStatistics::Reset() {
    for (GameEventListener& listener : m_gameEventListeners) {
        listener.StopListening();
    }
    // The totals go as well as the session, and no change event is raised for it.
    m_totalStats.clear();
    SessionStats.clear();
    m_isInit = false;
}

void PlayerStatistics::IncreaseStat(StatType type, int delta, bool total) {
    std::vector<PlayerStat>& stats = total ? m_totalStats : SessionStats;
    // An entry is made at the first increase of its type, so the lists hold only types that have
    // been touched.
    const auto found = std::ranges::find(stats, type, &PlayerStat::type);
    (found == stats.end() ? stats.emplace_back(PlayerStat{type}) : *found).count += delta;
    m_playerStatChanged->Raise(this);
}

void PlayerStatistics::OnLevelStart() {
    IncreaseStat(StatType::AttemptCount, m_coreManager->GetLevelRetryCount(m_coreManager->GetLastLevelMode()));
}

void PlayerStatistics::MovesAcquired(Ref<GenericAmount> moves) {
    if (moves->amount < 1) return;
    IncreaseStat(StatType::MovesAcquired, moves->amount);
    // The count of moves and the count of packs are separate: 3 moves add 3 to MovesAcquired and 1
    // to Plus3MovesAcquired, while 4 moves add only to MovesAcquired.
    if (moves->amount == 3) IncreaseStat(StatType::Plus3MovesAcquired, 1);
    if (moves->amount == 5) IncreaseStat(StatType::Plus5MovesAcquired, 1);
}

void PlayerStatistics::ProcessSessionStats(bool apply) {
    // The session list is emptied before the loop, so whoever handles the change event raised
    // inside it already sees an empty session. Without apply, the counts are dropped and no event
    // is raised.
    for (const PlayerStat& stat : std::exchange(SessionStats, {})) {
        if (apply) IncreaseStat(stat.type, stat.count, true);
    }
}

const PlayerStatistics::PlayerStat* PlayerStatistics::GetStat(StatType type, bool total) const {
    const auto found = std::ranges::find(GetStatList(total), type, &PlayerStat::type);
    return found == GetStatList(total).end() ? nullptr : &*found;
}

int PlayerStatistics::GetStatCount(StatType type, bool total) const {
    const PlayerStat* stat = GetStat(type, total);
    return stat ? stat->count : 0;
}
