/*
 * Asks a question with two buttons, which can be wired in three ways. Show opens the popup and
 * wraps both actions so that the popup closes first. A direct call to Setup attaches the actions
 * as they are. If neither has happened by the time the popup appears, OnAppeared makes both
 * buttons simply close it.
 */
#include "social/teams/ConfirmationPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ConfirmationPopup) {
    FIELDS(m_title, m_message, m_yesButton, m_noButton);
}

Ref<ConfirmationPopup> ConfirmationPopup::Show(const std::string& titleId, const std::string& messageId, Action yes,
                                               Action no) {
    const Ref<ConfirmationPopup> popup = PopupHost::Show<ConfirmationPopup>();
    // The caller gets the empty reference back and has to check it; neither action will run then.
    if (!popup) return popup;
    const Ref<ConfirmationPopup> self = popup;
    popup->Setup(
        titleId, messageId,
        [self, yes] {
            if (self) self->Close();
            if (yes) yes();
            EventManager::Send(Event_UIAudio_Button("select"));
        },
        [self, no] {
            if (self) self->Close();
            if (no) no();
            EventManager::Send(Event_UIAudio_Button("back"));
        });
    return popup;
}

void ConfirmationPopup::Setup(const std::string& titleId, const std::string& messageId, Action yes, Action no) {
    m_title->SetText(titleId);
    m_message->SetText(messageId);
    Setup(std::move(yes), std::move(no));
}

void ConfirmationPopup::Setup(Action yes, Action no) {
    // The action is attached without a Close, so a caller of Setup closes the popup itself. An
    // empty action is not attached, because calling an empty std::function throws.
    if (yes) m_yesButton->OnClick().Add(this, [yes] { yes(); });
    if (no) m_noButton->OnClick().Add(this, [no] { no(); });
    m_setupDone = true;
}

void ConfirmationPopup::OnAppeared() {
    Super::OnAppeared();
    // Setup has to come before the popup appears; otherwise the plain closing listeners are added
    // as well as the actions.
    if (m_setupDone) return;
    m_yesButton->OnClick().Add(this, [this] { Close(); });
    m_noButton->OnClick().Add(this, [this] { Close(); });
}

void ConfirmationPopup::SetButtonLocalizationKeys(const std::string& yesId, const std::string& noId) {
    for (const auto& [button, id] : {std::pair{m_yesButton, yesId}, std::pair{m_noButton, noId}}) {
        // A button without a label is passed over, and the other one still gets its text.
        if (const Ref<LocalizedRichText> label =
                button->GetSceneObject()->GetComponentInChildren<LocalizedRichText>()) {
            label->SetText(id);
        }
    }
}

void ConfirmationPopup::FlipButtonColors() {
    const Ref<Image> yes = m_yesButton->GetSceneObject()->GetComponent<Image>();
    const Ref<Image> no = m_noButton->GetSceneObject()->GetComponent<Image>();
    // Both images are needed for a swap, so with one missing neither button changes.
    if (!yes || !no) return;
    // Held aside because the next line overwrites it. A second call swaps the sprites back.
    const Ref<Sprite> sprite = yes->GetSprite();
    yes->SetSprite(no->GetSprite());
    no->SetSprite(sprite);
}
