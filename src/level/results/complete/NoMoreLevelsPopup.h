#pragma once

#include "ui/popups/Popup.h"

// Shown instead of a level when there is none left to play.
class NoMoreLevelsPopup : public UI::Popup {
    DESCRIBED(NoMoreLevelsPopup, UI::Popup)

public:
    // Opens the game's page in the store.
    void OnClickUpdate();

protected:
    void OnStart() override;

private:
    // Hidden in a build that no store carries.
    Ref<SceneObject> m_updateButton;
};
