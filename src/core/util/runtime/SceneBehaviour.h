#pragma once

#include "engine/scene/Behaviour.h"

// The base of the game's scene scripts. OnUpdate and OnLateUpdate are called by the UpdateManager while the script is
// registered for them, even if it is disabled, inactive or not yet started, and never while the app is paused.
class SceneBehaviour : public Behaviour {
    DESCRIBED(SceneBehaviour, Behaviour)

protected:
    // Registering for a phase a second time does nothing.
    void RegisterUpdate();
    void RegisterHighPriorityUpdate();
    void UnregisterUpdate();
    void RegisterLateUpdate();
    void RegisterHighPriorityLateUpdate();
    void UnregisterLateUpdate();

    // Unregisters the script. An override need not call it: the dispatcher drops destroyed scripts.
    void OnDestroy() override;
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

private:
    friend class UpdateManager;

    bool m_updateRegistered = false;
    bool m_lateUpdateRegistered = false;
};
