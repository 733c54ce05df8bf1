#include "tutorial/steps/LevelWaits.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"

DESCRIBE(TAWaitForGameState) {
    FIELDS(GameState);
}
DESCRIBE(TAWaitForCheckpoint) {
    FIELDS(Checkpoint);
}
DESCRIBE(TAWaitForGrumbleMeterCharge) {
    FIELDS(ChargePercentage);
}
DESCRIBE(TAWaitForSimpleEvent) {
    FIELDS(Event);
}
DESCRIBE(TAWaitForSeconds) {
    FIELDS(Seconds);
}

DESCRIBE(TAWaitForGameStateBehaviour) {}
DESCRIBE(TAWaitForCheckpointBehaviour) {}
DESCRIBE(TAWaitForGrumbleMeterChargeBehaviour) {}
DESCRIBE(TAWaitForSimpleEventBehaviour) {}
DESCRIBE(TAWaitForSecondsBehaviour) {}
DESCRIBE(TAWaitForLevel) {
    FIELDS(Level);
}
DESCRIBE(TAWaitForLevelToLoadBehaviour) {}

std::string TAWaitForGameState::Id() const {
    return "TAWaitForGameState - " + std::string(EnumName(GameState));
}

bool TAWaitForGameState::IsDone() const {
    return m_gameManager->GameState() == GameState;
}

bool TAWaitForCheckpoint::IsDone() const {
    const Ref<::Checkpoint> current = m_gameManager->CurrentCheckpoint();
    return current && current->Index() == Checkpoint;
}

std::string TAWaitForGrumbleMeterCharge::Id() const {
    return "TAWaitForGrumbleMeterCharge - " + Format("{0}", ChargePercentage);
}

void TAWaitForGrumbleMeterCharge::Test() {
    m_done = ChargePercentage >= m_meter->TotalGrumbleMeterPointsNormalized();
}

std::string TAWaitForSimpleEvent::Id() const {
    return "TAWaitForSimpleEvent - " + std::string(EnumName(Event));
}

void TAWaitForSimpleEvent::OnStart() {
    m_handler = EventManager::AsObservable(Event).Subscribe(Owner::Run(), [done = m_done] { *done = true; });
}

std::string TAWaitForSeconds::Id() const {
    return "TAWaitForSeconds - " + Format("{0}", Seconds);
}

void TAWaitForSeconds::OnUpdate(float deltaTime) {
    if (m_remaining <= 0) m_done = true;
    m_remaining -= deltaTime;
}

void TAWaitForLevel::OnStart() {
    if (m_coreLevel && m_coreLevel->CurrentLevelName() == Level.FullName() && m_coreLevel->IsLoaded()) {
        *m_done = true;
        return;
    }
    m_disposables = EventManager::AsObservable<Event_OnLevelLoaded>().Subscribe(
        Owner::Run(), [done = m_done, name = Level.FullName()](const Event_OnLevelLoaded& loaded) {
            const Ref<CoreLevel> level = loaded.CoreLevel();
            if (level && level->CurrentLevelName() == name) *done = true;
        });
}
