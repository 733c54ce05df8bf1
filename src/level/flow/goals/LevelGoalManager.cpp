/*
 * Keeps a list of live amounts for each goal type and publishes the whole table of sums when one
 * of them changes or joins. Leaving publishes too, as long as others of the type remain. The roll
 * to the next checkpoint and disposal both go through Clear.
 */
#include "level/flow/goals/LevelGoalManager.h"

#include "level/flow/GameState.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(LevelGoalManager) {
    STATE(m_goalCounts);
}

void LevelGoalManager::OnContextStart() {
    EventManager::Connect<Event_GameStateChanged>(m_disposables, [this](const Event_GameStateChanged& change) {
        if (change.newState == GameState::RollToNextCheckpoint) Clear();
    });
}

void LevelGoalManager::Dispose() {
    m_disposables.Dispose();
    Clear();
}

void LevelGoalManager::Register(const GoalAmountStream& amount, GoalType type) {
    std::vector<Registration>& registered = m_goalObservables[type];
    // The same stream registered twice would be summed twice.
    if (std::ranges::find(registered, amount, &Registration::amount) != registered.end()) return;

    // A reactive value hands its current value to a new subscriber. Skipping that one keeps
    // PublishSum from running before the registration is in the list.
    registered.push_back({amount, amount->Skip(1).Subscribe(this, [this, type] { PublishSum(type); })});
    PublishSum(type);
}

void LevelGoalManager::Unregister(const GoalAmountStream& amount, GoalType type) {
    std::vector<Registration>& registered = m_goalObservables[type];
    const auto found = std::ranges::find(registered, amount, &Registration::amount);
    if (found == registered.end()) return;

    found->changes.Dispose();
    registered.erase(found);
    // Amounts 2 and 3 publish 5; when the 3 leaves, 2 is published, and when the 2 leaves, nothing
    // is.
    if (!registered.empty()) PublishSum(type);
}

bool LevelGoalManager::GetIsAnyGoalInProgress() const {
    return std::ranges::any_of(m_goalInProgress, [](const auto& entry) { return entry.second; });
}

void LevelGoalManager::PublishSum(GoalType type) {
    int sum = 0;
    for (const Registration& registration : m_goalObservables[type]) {
        sum += registration.amount->Value();
    }
    m_goalCounts.Set(type, sum);
    m_goalCountSubject.Emit(GoalCounts(m_goalCounts));
}

void LevelGoalManager::Clear() {
    // The exchange empties the member first, so the loop walks a map that nobody else can change.
    // Nothing is emitted here: listeners keep the last sums until the next Register.
    for (const auto& [type, registered] : std::exchange(m_goalObservables, {})) {
        for (const Registration& registration : registered) {
            registration.changes.Dispose();
        }
    }
    m_goalCounts.clear();
    m_goalInProgress.clear();
}
