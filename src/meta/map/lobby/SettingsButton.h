#pragma once

#include "engine/scene/Behaviour.h"

// Makes the button beside it open the settings.
class SettingsButton : public Behaviour {
    DESCRIBED(SettingsButton, Behaviour)

public:
    void OpenSettings();

private:
    void OnAwake() override;
};
