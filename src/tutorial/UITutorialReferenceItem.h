#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

// Lets the tutorials find an object of the interface by its key, while it exists; the last to take a key has it.
class UITutorialReferenceItem : public Behaviour {
    DESCRIBED(UITutorialReferenceItem, Behaviour)

public:
    const std::string& TutorialKey() const { return m_tutorialKey; }
    bool DisabledOnStart() const { return m_disabledOnStart; }
    void Setup();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override { Setup(); }
    void OnDisable() override;
    void OnDestroy() override { Unregister(); }
    void Register();
    void Unregister();

    bool m_disabledOnStart = false;
    std::string m_tutorialKey = "uniqueId";
    int m_instanceId = 0;
};
