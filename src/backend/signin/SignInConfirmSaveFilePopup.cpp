/*
 * Fills a popup with one save and a slider. When the slider confirms, the stored callback runs and
 * the popup closes; the back button does nothing while a confirmation is under way.
 */
#include "backend/signin/SignInConfirmSaveFilePopup.h"

#include "backend/signin/ConfirmSlider.h"
#include "backend/signin/UIPlayerSaveFileInfo.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SignInConfirmSaveFilePopup) {
    FIELDS(m_selectedSafeFileInfo, m_confirmSlider);
}

void SignInConfirmSaveFilePopup::SetData(const SaveFileInfo& selectedSave, CloudProgress progress,
                                         Delegate<> onConfirm) {
    m_selectedSafeFileInfo->SetSaveFileInfo(selectedSave, progress);
    onConfirmAction = std::move(onConfirm);
    m_confirmSlider->Init({this, [this] {
                               // An empty callback is skipped, and the popup still closes.
                               if (onConfirmAction) onConfirmAction();
                               Close();
                           }});
}

void SignInConfirmSaveFilePopup::BackButtonPress() {
    if (!m_confirmSlider->IsBeingConfirmed()) Super::BackButtonPress();
}
