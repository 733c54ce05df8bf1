#pragma once

#include "backend/signin/CloudProgress.h"
#include "ui/popups/Popup.h"

class ConfirmSlider;
class UIPlayerSaveFileInfo;

// Shows the chosen save once more, since the other one will be left behind.
class SignInConfirmSaveFilePopup : public UI::Popup {
    DESCRIBED(SignInConfirmSaveFilePopup, UI::Popup)

public:
    void SetData(const SaveFileInfo& selectedSave, CloudProgress progress, Delegate<> onConfirm);
    // A confirmation that has begun goes through.
    void BackButtonPress() override;

private:
    Ref<UIPlayerSaveFileInfo> m_selectedSafeFileInfo;
    Ref<ConfirmSlider> m_confirmSlider;
    Delegate<> onConfirmAction;
};
