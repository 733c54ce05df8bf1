#pragma once

#include "level/flow/goals/GoalCounts.h"
#include "level/model/LevelObjectComponent.h"

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"

#include <string>

class ClipPlayer;
class GameManager;

// Wiggles its box now and then, once all the goals that are still open are hidden in boxes.
class HighlightMysteryBlockComponent : public LevelObjectComponent {
    DESCRIBED(HighlightMysteryBlockComponent, LevelObjectComponent)

public:
    void StartLevelObject() override;
    void Dispose() override;

private:
    void OnGoalUpdated();
    bool AllGoalsInsideMysteryBoxes(const GoalCounts& goals) const;
    Routine PlayAnimation();

    std::string m_animationName;
    Ref<ClipPlayer> m_animation;
    // The least and the most.
    Vector2 m_durationBetweenAnimationSeconds{0};
    Inject<GameManager> m_gameManager;

    // The hint that is playing, if any.
    RoutineHandle m_cancelTokenSource;
    SubscriptionBag m_compositeDisposable;
};
