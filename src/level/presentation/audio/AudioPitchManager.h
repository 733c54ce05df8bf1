#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class CoreGameParameters;
struct Event_OnLevelObjectDestroyed;

// Counts the blocks that are destroyed in quick succession into the parameter "pitch_destruction", so that a collapse
// climbs in pitch. One for each level.
class AudioPitchManager : public Object, public IStartable, public ITickable, public IDisposable {
    DESCRIBED(AudioPitchManager, Object)

public:
    void OnContextStart() override;
    void Tick() override;
    void Dispose() override { m_subscriptions.Reset(); }

private:
    void OnLevelObjectDestroyed(const Event_OnLevelObjectDestroyed& destroyed);
    void SetCount(int count);

    Inject<CoreGameParameters> m_gameParameters;
    double m_startDestroyTime = 0;
    int m_pitchFactorDestroyed = 0;
    Lifetime m_subscriptions;
};
