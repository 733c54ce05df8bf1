/*
 * Lets the player pick one of two saves and reports the choice through the callback given to
 * SetData. Local and Remote go through a second popup first, while Cancel is reported at once.
 * SetData has to be called after Init and before a button is used, since the buttons rely on its
 * saves and callback.
 */
#include "backend/signin/SignInChooseSaveFilePopup.h"

#include "backend/signin/SignInConfirmSaveFilePopup.h"
#include "backend/signin/UIPlayerSaveFileInfo.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/SpinnerPopup.h"

DESCRIBE(SignInChooseSaveFilePopup) {
    FIELDS(m_selectLocalSafeButton, m_selectRemoteSafeButton, m_closeButton, m_localSafeFileInfo, m_remoteSafeFileInfo);
}

void SignInChooseSaveFilePopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_selectLocalSafeButton->Clicks().Subscribe(this, [this] { AskToConfirm(CloudProgress::Local); });
    m_selectRemoteSafeButton->Clicks().Subscribe(this, [this] { AskToConfirm(CloudProgress::Remote); });
    m_closeButton->Clicks().Subscribe(this, [this] { Cancel(); });
    // The busy popup from the sign-in would otherwise stay up while the player has to choose.
    PopupHost::CloseIfVisible<SpinnerPopup>();
}

void SignInChooseSaveFilePopup::SetData(SaveFileInfo localSave, SaveFileInfo cloudSave,
                                        Delegate<void(CloudProgress)> onProgressSelected) {
    m_localSaveInfo = std::move(localSave);
    m_cloudSaveInfo = std::move(cloudSave);
    m_onProgressSelectedAction = std::move(onProgressSelected);
    m_localSafeFileInfo->SetSaveFileInfo(m_localSaveInfo, CloudProgress::Local);
    m_remoteSafeFileInfo->SetSaveFileInfo(m_cloudSaveInfo, CloudProgress::Remote);
}

void SignInChooseSaveFilePopup::AskToConfirm(CloudProgress progress) {
    // Kept in a member because the answer comes later, from the confirmation popup. Until then
    // nothing is reported, and another choice may replace it.
    m_selectedProgress = progress;
    PopupHost::Show<SignInConfirmSaveFilePopup>()->SetData(
        progress == CloudProgress::Local ? m_localSaveInfo : m_cloudSaveInfo, progress,
        {this, [this] { m_onProgressSelectedAction(m_selectedProgress); }});
}

void SignInChooseSaveFilePopup::Cancel() {
    // Keeps a second press, or the back button during closing, from reporting Cancel again.
    if (IsClosing()) return;
    m_selectedProgress = CloudProgress::Cancel;
    m_onProgressSelectedAction(m_selectedProgress);
    Close();
}
