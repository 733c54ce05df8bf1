/*
 * Passes the state of the level to the damage setter each time a middle checkpoint starts. It
 * keeps no state of its own and reads the level name and move count at the moment of the event.
 */
#include "level/session/LossOptimizerSetter.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "level/assists/IInstigatorDamageAddendSetter.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"

DESCRIBE(LossOptimizerSetter) {
    INJECTS(m_coreLevel, m_damageSetter);
}

void LossOptimizerSetter::OnContextStart() {
    EventManager::Connect(this, &LossOptimizerSetter::OnCheckpointStarted);
}

void LossOptimizerSetter::OnCheckpointStarted(const Event_OnCheckpointStarted& started) {
    const Ref<Checkpoint> checkpoint = started.Checkpoint();
    if (!checkpoint) return;
    const int index = checkpoint->Index();
    // The first and last checkpoints are skipped: of five, only indices 1 to 3 pass, and of two,
    // none.
    if (index < 1 || index >= std::ssize(m_coreLevel->CheckpointInstances()) - 1) return;
    m_damageSetter->TrySetLossOptimizerDamageAddend(m_coreLevel->CurrentLevelName(), index,
                                                    m_coreLevel->CurrentMoveAmount(), checkpoint->LevelObjects());
}
