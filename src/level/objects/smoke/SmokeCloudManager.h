#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedSet.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class CoreLevel;
class GameManager;

// Watches a level's smoke. A checkpoint's smoke dissolves when what it hides is uncovered or the goals are met, and the
// cart waits until the hidden object is gone.
class SmokeCloudManager : public Object, public IStartable {
    DESCRIBED(SmokeCloudManager, Object)

public:
    // Whether the level has any smoke.
    bool IsActive() const { return m_isActiveOnLevel; }
    bool SmokeCloudCleared(int checkpointIndex) const;
    // That of the current checkpoint.
    void Dissolve();

    void OnContextStart() override;

private:
    void OnBeforeLevelLoaded();
    void Subscribe();
    bool AreGoalsMet() const;

    Inject<CoreLevel> m_coreLevel;
    Inject<GameManager> m_gameManager;
    bool m_targetDestroyed = false;
    bool m_isActiveOnLevel = false;
    // The checkpoints with smoke and an object to uncover.
    OrderedSet<int> m_smokeCheckpoint;
    SubscriptionBag m_disposables;
};
