#pragma once

#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class CoreLevel;
struct Event_GameStateChanged;
class GameManager;
class Image;
class RowLayout;

// The bar that shows the way through a level: a point for each checkpoint, filled once it is reached, and a marker on
// the current one. It shows as many as it has points for.
class UICheckpoints : public Behaviour {
    DESCRIBED(UICheckpoints, Behaviour)

    void OnAwake() override;
    void RebuildGoals();
    void UpdateCheckpoint();
    void OnGameStateChanged(const Event_GameStateChanged& change);
    int CheckpointCount() const;

    Ref<Image> m_progressFillBar;
    std::vector<Ref<RowLayout>> m_layoutGroups;
    // Three looks of each point. The last also carries a UICheckpoint.
    std::vector<Ref<Image>> m_emptyPoints;
    std::vector<Ref<Image>> m_filledPoints;
    std::vector<Ref<Image>> m_progressPoints;
    Inject<GameManager> m_gameManager;
    Inject<CoreLevel> m_coreLevel;
    SubscriptionBag m_disposable;
};
