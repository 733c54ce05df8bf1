/*
 * Finds out, before each level loads, which checkpoints contain smoke, and then listens to the
 * level's events to dissolve that smoke. The scan fills the set of checkpoints that can hold up
 * the cart; the event handlers exist only if some smoke was found. Dissolving and clearing are
 * separate: collecting or meeting the goals starts the dissolve, while SmokeCloudCleared waits for
 * the destroy event of a RevealToCollect object.
 */
#include "level/objects/smoke/SmokeCloudManager.h"

#include "core/events/EventManager.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/ComponentSearch.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/RevealToCollect.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/objects/smoke/SmokeCloudComponent.h"

#include <algorithm>

DESCRIBE(SmokeCloudManager) {
    STATE(m_isActiveOnLevel, m_targetDestroyed);
    INJECTS(m_coreLevel, m_gameManager);
}

void SmokeCloudManager::OnContextStart() {
    // This subscription stays out of m_disposables, so clearing the bag for a new level does not
    // end it.
    EventManager::AsObservable<Event_OnBeforeLevelLoaded>().Subscribe(this, [this] { OnBeforeLevelLoaded(); });
}

void SmokeCloudManager::OnBeforeLevelLoaded() {
    // Drops the handlers of the level before; otherwise they would pile up and each event would be
    // handled several times.
    m_disposables.Clear();
    m_smokeCheckpoint.clear();
    m_isActiveOnLevel = false;
    for (const auto& [index, checkpoint] : m_coreLevel->CheckpointInstances()) {
        if (checkpoint->GetComponentInChildren<SmokeCloudComponent>(Inactive::Include)) {
            m_isActiveOnLevel = true;
            // Smoke that hides nothing must not hold up the cart.
            if (checkpoint->GetComponentInChildren<RevealToCollect>(Inactive::Include)) {
                m_smokeCheckpoint.Add(index);
            }
        }
    }
    if (m_isActiveOnLevel) {
        Subscribe();
    }
}

void SmokeCloudManager::Subscribe() {
    // m_targetDestroyed is one flag for the whole level, so it has to start afresh with each
    // checkpoint.
    EventManager::AsObservable<Event_OnCheckpointStarted>()
        .Subscribe(this, [this] { m_targetDestroyed = false; })
        .AddTo(m_disposables);
    EventManager::AsObservable<Event_RevealToCollectCollected>()
        .Subscribe(this, [this] { Dissolve(); })
        .AddTo(m_disposables);
    EventManager::AsObservable<Event_GoalProgressUpdated>()
        .Filter([this] { return AreGoalsMet(); })
        .Subscribe(this, [this] { Dissolve(); })
        .AddTo(m_disposables);
    EventManager::AsObservable<Event_LevelObjectDestroy>()
        .Filter([](const Event_LevelObjectDestroy& gone) {
            return gone.LevelObject && gone.LevelObject->HasLevelComponent<RevealToCollect>();
        })
        .Subscribe(this, [this] { m_targetDestroyed = true; })
        .AddTo(m_disposables);
}

bool SmokeCloudManager::AreGoalsMet() const {
    const GoalCounts* goals = m_gameManager->ActiveLevelGoals();
    // Each goal's second value must be zero: counts of 0 and 2 are not met, 0 and 0 are. An empty
    // list counts as met, a null one does not.
    return goals && std::ranges::all_of(*goals, [](const auto& goal) { return goal.second == 0; });
}

bool SmokeCloudManager::SmokeCloudCleared(int checkpointIndex) const {
    // A checkpoint outside the set is clear from the start, whatever the flag says.
    return !m_smokeCheckpoint.Contains(checkpointIndex) || m_targetDestroyed;
}

void SmokeCloudManager::Dissolve() {
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        if (const Ref<SmokeCloudComponent> tile = object ? object->GetLevelComponent<SmokeCloudComponent>() : nullptr) {
            tile->Dissolve();
        }
    }
}
