/*
 * Asks a question with two buttons and offers each answer as a stream of clicks. When Setup
 * switches the colours, the two texts trade buttons and the buttons' order is reversed;
 * OkObservable and CancelObservable follow the same flag, so each answer stays with the button
 * that shows its text.
 */
#include "ui/popups/generic/HeaderlessConfirmationPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/widgets/UIExtensions.h"

DESCRIBE(HeaderlessConfirmationPopup) {
    FIELDS(m_okButton, m_cancelButton, m_message, m_okText, m_cancelText);
}

void HeaderlessConfirmationPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // Merging both buttons makes this independent of a later Setup that switches them, and First
    // lets only one click close the popup.
    OkObservable().Merge(CancelObservable()).First().Subscribe(this, [this] { Close(); });
}

void HeaderlessConfirmationPopup::Setup(const std::string& messageId, const std::string& okId,
                                        const std::string& cancelId, bool switchButtonColors) {
    m_message->SetText(messageId);
    m_okText->SetText(switchButtonColors ? cancelId : okId);
    m_cancelText->SetText(switchButtonColors ? okId : cancelId);
    // Reverses only when the flag changes: a second Setup with the same value would otherwise turn
    // the buttons back.
    if (std::exchange(m_colorsSwitched, switchButtonColors) != switchButtonColors) {
        UIExtensions::ReverseChildrenOrder(m_okButton->GetTransform()->Parent());
    }
}

void HeaderlessConfirmationPopup::SetupOneButton(const std::string& messageId, const std::string& okId) {
    m_message->SetText(messageId);
    m_okText->SetText(okId);
    m_cancelButton->GetSceneObject()->SetActive(false);
}

Observable<> HeaderlessConfirmationPopup::OkObservable() const {
    return (m_colorsSwitched ? m_cancelButton : m_okButton)->Clicks();
}

Observable<> HeaderlessConfirmationPopup::CancelObservable() const {
    return (m_colorsSwitched ? m_okButton : m_cancelButton)->Clicks();
}
