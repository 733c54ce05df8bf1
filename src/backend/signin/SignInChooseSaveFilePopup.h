#pragma once

#include "backend/signin/CloudProgress.h"
#include "ui/popups/Popup.h"

class Button;
class UIPlayerSaveFileInfo;

// Shows this device's save beside that of the network account, and asks which one goes on.
class SignInChooseSaveFilePopup : public UI::Popup {
    DESCRIBED(SignInChooseSaveFilePopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    // After Local or Remote, which the player has confirmed, the receiver closes the popup. After Cancel it has closed.
    void SetData(SaveFileInfo localSave, SaveFileInfo cloudSave, Delegate<void(CloudProgress)> onProgressSelected);
    void BackButtonPress() override { Cancel(); }

private:
    void AskToConfirm(CloudProgress progress);
    void Cancel();

    Ref<Button> m_selectLocalSafeButton;
    Ref<Button> m_selectRemoteSafeButton;
    Ref<Button> m_closeButton;
    Ref<UIPlayerSaveFileInfo> m_localSafeFileInfo;
    Ref<UIPlayerSaveFileInfo> m_remoteSafeFileInfo;

    SaveFileInfo m_localSaveInfo;
    SaveFileInfo m_cloudSaveInfo;
    Delegate<void(CloudProgress)> m_onProgressSelectedAction;
    CloudProgress m_selectedProgress = CloudProgress::Cancel;
};
