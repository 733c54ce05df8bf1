/*
 * Starts a repeating hint on the box when the goals still open can be met from unopened mystery
 * boxes alone. Each destroyed level object triggers a fresh comparison of the active goals with
 * the content of the boxes, until a hint is running. The subscription and the hint routine share
 * one bag, which is cleared on start and on disposal.
 */
#include "level/flow/collectables/HighlightMysteryBlockComponent.h"

#include "level/flow/GameManager.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/destruction/DestroyComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(HighlightMysteryBlockComponent) {
    FIELDS(m_animationName, m_animation, m_durationBetweenAnimationSeconds);
    INJECTS(m_gameManager);
}

void HighlightMysteryBlockComponent::StartLevelObject() {
    Super::StartLevelObject();
    // Clearing first keeps a repeated start from leaving two subscriptions behind.
    m_compositeDisposable.Clear();
    EventManager::Connect<Event_OnLevelObjectDestroyed>(m_compositeDisposable, [this] { OnGoalUpdated(); });
}

void HighlightMysteryBlockComponent::Dispose() {
    m_compositeDisposable.Clear();
}

void HighlightMysteryBlockComponent::OnGoalUpdated() {
    // The routine loops without end, so the running check keeps later events from starting a
    // second one beside it.
    if (!m_cancelTokenSource.IsRunning() && AllGoalsInsideMysteryBoxes(*m_gameManager->ActiveLevelGoals())) {
        m_cancelTokenSource = PlayAnimation().Start(m_compositeDisposable);
    }
}

bool HighlightMysteryBlockComponent::AllGoalsInsideMysteryBoxes(const GoalCounts& goals) const {
    // Counts one per unopened box. With goals of 2 and 0, two boxes of the first type give true,
    // but one box gives false, as the other goal must lie in the open.
    GoalCounts boxed;
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        const auto box = object ? object->GetLevelComponent<MysteryBoxComponent>() : nullptr;
        if (!box || box->SelectedGoalType() == GoalType::None) continue;
        const auto destroy = object->GetLevelComponent<DestroyComponent>();
        if (!destroy || !destroy->IsDestroyed()) ++boxed[box->SelectedGoalType()];
    }
    return std::ranges::all_of(
        goals, [&boxed](const auto& goal) { return goal.second < 1 || boxed.GetOr(goal.first) == goal.second; });
}

Routine HighlightMysteryBlockComponent::PlayAnimation() {
    while (true) {
        co_await Seconds(Random::Range(m_durationBetweenAnimationSeconds.x, m_durationBetweenAnimationSeconds.y));
        m_animation->Play(m_animationName);
        co_await While([this] { return m_animation->IsPlaying(); });
    }
}
