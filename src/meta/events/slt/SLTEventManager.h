#pragma once

#include <string>
#include <vector>

#include "backend/responses/SinglePlayerEventResponse.h"
#include "engine/async/Observable.h"
#include "engine/base/Delegate.h"
#include "engine/reflect/Described.h"
#include "level/model/LevelDifficulty.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/IdleEventManager.h"

// The event that replays a seeded set of saga levels, on lives of its own. TODO(slt-event)
class SLTEventManager : public IdleEventManager<SinglePlayerEventResponse> {
    DESCRIBED(SLTEventManager, Meta::EventManagerBase)

public:
    std::string EventName() const override { return "SLT"; }

    // The number shown for the level that is being played.
    int SltLevelNumber() const { return 0; }
    // Within the current set.
    int LevelsCompleted() const { return 0; }
    std::vector<LevelDifficulty> LevelDifficulties() const { return {}; }
    std::string EventIdAtLevelStart() const { return {}; }
    std::string GetBiomeOverride(const std::string& /*eventId*/) const { return {}; }

    void StartLevel() {}
    bool LevelStartedFromPopup() const { return m_levelStartedFromPopup; }
    void SetLevelStartedFromPopup(bool value) { m_levelStartedFromPopup = value; }

    void JoinEvent(const Event& /*event*/, Delegate<> onDone) { onDone(); }
    void ShowPopup(Delegate<> onClosed) { onClosed(); }

    bool HasAnyClaimableReward() const { return false; }
    bool CurrentSetCompleted() const { return false; }
    // Each completes when the player has seen what there was to show.
    Observable<> ClaimMiniReward() { return {}; }
    Observable<> ClaimBigChestReward() { return {}; }
    Observable<> CheckAvatarReward() { return {}; }

private:
    bool m_levelStartedFromPopup = false;
};
