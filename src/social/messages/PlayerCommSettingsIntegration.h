#pragma once

#include "engine/scene/Behaviour.h"

// The inbox of the maker's messages beside the settings. TODO(player-messages): it holds none, so no survey is ever
// open in it.
class PlayerCommSettingsIntegration : public Behaviour {
    DESCRIBED(PlayerCommSettingsIntegration, Behaviour)

public:
    // Marks the support entry when customer support has answered.
    void Init(bool newSupportMessage) { m_newSupportMessage = newSupportMessage; }
    bool IsSurveyOpen() const { return false; }

private:
    bool m_newSupportMessage = false;
};
