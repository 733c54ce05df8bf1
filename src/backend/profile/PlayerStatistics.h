/*
 * Holds two lists of counters with the same shape, and a bool argument picks between them in the
 * queries and in IncreaseStat. The session list is the default; the totals are reached with total
 * = true. IsInit is true from Init until Reset, which clears both lists.
 */
#pragma once

#include "core/events/assets/GameEventListener.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"

class GenericAmount;
namespace CommonCore {
class CoreManagerBase;
}

// Counts a few facts of the current attempt at a level. A win adds them to the run's totals; nothing is saved.
class PlayerStatistics : public DisposableDataAsset, public IInitializable {
    DESCRIBED(PlayerStatistics, DisposableDataAsset)

public:
    enum class StatType { VideoAdsWatched, MovesAcquired, Plus5MovesAcquired, Plus3MovesAcquired, AttemptCount };
    friend ENUM_NAMES(StatType, VideoAdsWatched, MovesAcquired, Plus5MovesAcquired, Plus3MovesAcquired, AttemptCount)

        struct PlayerStat {
        StatType type = StatType::VideoAdsWatched;
        int count = 0;
    };

    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onDone) override;
    void BeforeReset() override {}
    void Reset() override;

    // Adds to the count rather than setting it, and notifies through m_playerStatChanged even when
    // delta is 0.
    void IncreaseStat(StatType type, int delta, bool total = false);
    void OnLevelStart();
    void MovesAcquired(Ref<GenericAmount> moves);
    // Ends the attempt, adding its counts to the totals if `apply`.
    void ProcessSessionStats(bool apply);

    const std::vector<PlayerStat>& GetStatList(bool total) const { return total ? m_totalStats : SessionStats; }
    // Null when the type has not been counted yet. The pointer leads into the list, so do not keep
    // it: a new entry or a Reset can leave it dangling.
    const PlayerStat* GetStat(StatType type, bool total = false) const;
    int GetStatCount(StatType type, bool total = false) const;

private:
    // Disabling the asset stops its listeners and discards the counts.
    void OnDisable() override { Reset(); }

    std::vector<GameEventListener> m_gameEventListeners;
    Ref<GameEvent> m_playerStatChanged;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    std::vector<PlayerStat> m_totalStats;
    std::vector<PlayerStat> SessionStats;
    bool m_isInit = false;
};
