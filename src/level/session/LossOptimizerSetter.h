#pragma once

#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class CoreLevel;
class IInstigatorDamageAddendSetter;
struct Event_OnCheckpointStarted;

// Asks for the loss optimizer's extra damage whenever a checkpoint starts that is neither the first nor the last.
class LossOptimizerSetter : public Object, public IStartable {
    DESCRIBED(LossOptimizerSetter, Object)

    void OnContextStart() override;
    void OnCheckpointStarted(const Event_OnCheckpointStarted& started);

    Inject<CoreLevel> m_coreLevel;
    Inject<IInstigatorDamageAddendSetter> m_damageSetter;
};
