#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"

class ClipPlayer;

// Gives its object back to its pool, or destroys it, a while after each time it is enabled: after a delay of game time,
// or, if it is given an animation, once that has stopped.
class AutoSelfDestroy : public SceneBehaviour {
    DESCRIBED(AutoSelfDestroy, SceneBehaviour)

public:
    // Ticks each time the object is disposed, and a last time when it is destroyed.
    Observable<> DestroyAsObservable() const { return m_destroySubject; }

private:
    void OnEnable() override;
    void OnDestroy() override;

    Routine DisposeLater();

    float m_destroyDelay = 4;
    Ref<ClipPlayer> m_animationForDestroyDelay;
    Subject<> m_destroySubject;
};
