#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "level/assists/ISafetyNetTryCount.h"

class IUserPrefs;

// Counts attempts for the safety net, in the save file. Each level load counts at first, but an attempt that ends in
// the first checkpoint is taken back: at once if it failed, and at the next start if the app ended during it.
class SafetyNetTryCount : public Object, public ISafetyNetTryCount, public IStartable {
    DESCRIBED(SafetyNetTryCount, Object)

public:
    static constexpr const char* TRY_COUNT_KEY = "safety_net_try_count";
    static constexpr const char* LAST_STATE_KEY = "safety_net_count_last_state";
    static constexpr const char* LAST_LEVEL_MODE_KEY = "safety_net_last_level_mode";

    int GetTryCount(LevelType levelType) const override;
    void OnContextStart() override;

private:
    Routine SettleLastAttempt();
    void OnLevelLoaded(LevelType levelType);
    void OnCheckpointStarted(int index);
    void OnLevelCompleted();
    void OnLevelFailed();
    void SetTryCount(LevelType levelType, int count);
    void AddTryCount(LevelType levelType, int change) { SetTryCount(levelType, GetTryCount(levelType) + change); }
    // Whether the last attempt counted is still to be taken back, should the app end before it is settled.
    bool SubtractAtInitialize() const;
    void SetSubtractAtInitialize(bool subtract);
    LevelType LastLevelType() const;
    void SetLastLevelType(LevelType levelType);

    Inject<IUserPrefs> m_userPrefs;
    // The latest of this run.
    std::optional<LevelType> m_levelType;
    int m_checkpointIndex = 0;
};
