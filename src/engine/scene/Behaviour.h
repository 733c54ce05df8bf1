#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// A script: a component that the frame loop calls while it is active and enabled. Overriding a hook is all it takes,
// and a hook that is not overridden costs nothing.
class Behaviour : public Component {
    DESCRIBED(Behaviour, Component)

public:
    Behaviour();

protected:
    // Once, before its first frame hook, and not within the call that created it.
    virtual void OnStart() {}
    // These three reach every script on an active object, enabled or not.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend struct BehaviourLoop;

    enum LoopSlot { StartSlot, FixedStepSlot, FrameSlot, LateFrameSlot, SlotCount };

    // Private so that no override calls them: reaching one tells the loop that the script has no such hook.
    virtual void OnFixedStep() { m_lacks[FixedStepSlot] = true; }
    virtual void OnFrame() { m_lacks[FrameSlot] = true; }
    virtual void OnLateFrame() { m_lacks[LateFrameSlot] = true; }

    bool m_lacks[SlotCount] = {};
    bool m_isListed[SlotCount] = {};
};
