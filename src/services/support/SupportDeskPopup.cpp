/*
 * Shows the player's requests as rows, sends new ones, and keeps the unread mark in step with the
 * manager. Start, and each ticket sent, lead through Refresh to Show, which rebuilds the whole
 * list. The popup keeps no requests of its own. The notification is separate and follows only the
 * manager's MessageReceived value.
 */
#include "services/support/SupportDeskPopup.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/text/Label.h"
#include "services/support/SupportDeskManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

DESCRIBE(SupportDeskPopup) {
    FIELDS(m_list, m_rowTemplate, m_empty, m_input, m_send);
    INJECTS(m_supportDeskManager);
    METHODS(Send, Refresh);
}

DESCRIBE(UISupportDeskNotification) {
    FIELDS(m_notificationIcon);
    INJECTS(m_supportDeskManager);
}

void SupportDeskPopup::OnStart() {
    Super::OnStart();
    m_send->OnClick().Add(this, &SupportDeskPopup::Send);
    Refresh();
}

void SupportDeskPopup::Refresh() {
    // The success flag is ignored: a failed fetch brings an empty list, so the rows go and the
    // empty notice shows.
    m_supportDeskManager->GetRequests({this, [this](bool, const auto& requests) { Show(requests); }});
}

// The player's words go in labels as they are.
void SupportDeskPopup::Show(const std::vector<Skerry::SupportRequests::Request>& requests) {
    for (const Ref<Transform>& row : m_list->Children()) {
        // Every child of the list is destroyed, so the row template has to live outside it to be
        // there for the next refresh.
        Destroy(row->GetSceneObject());
    }
    m_empty->SetActive(requests.empty());
    // Walks backwards, so the desk's last request gets the first row.
    for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
        const Ref<SceneObject> row = Instantiate(m_rowTemplate, m_list);
        row->SetActive(true);
        // The row template must have children with these exact names, each with its label; they
        // are used without a check.
        row->GetTransform()->Find("Question")->GetSceneObject()->GetComponent<Label>()->SetText(request->Description);
        const bool answered = !request->Comments.empty();
        row->GetTransform()->Find("Answer")->GetSceneObject()->GetComponent<Label>()->SetText(
            answered ? request->Comments.back().Body : "");
        row->GetTransform()->Find("Status")->GetSceneObject()->GetComponent<LocalizedRichText>()->SetText(
            answered ? "SUPPORT/answered" : "SUPPORT/waiting");
    }
}

void SupportDeskPopup::Send() {
    const std::string text = Strings::Trim(m_input->Text());
    if (text.empty()) return;
    // Must come before the call, which may answer at once when there is no session; set
    // afterwards, it would leave the button dead. It also stops a second tap from sending the same
    // text twice.
    m_send->SetInteractable(false);
    m_supportDeskManager->CreateRequest(
        text,
        {this, [this](bool sent) {
             m_send->SetInteractable(true);
             if (!sent) {
                 PopupHost::Show<GenericErrorPopup>(
                     {{"title", "SUPPORT/notSentTitle"}, {"message", "SUPPORT/notSent"}, {"confirm", "GENERIC/ok"}});
                 // Leaves the text in the field, so the player can try again without retyping it.
                 return;
             }
             m_input->SetText("");
             Refresh();
         }});
}

void UISupportDeskNotification::OnStart() {
    // The value turns true when a check finds a new answer and false when the help centre is
    // opened.
    m_supportDeskManager->MessageReceived().Subscribe(this,
                                                      [this](bool unread) { m_notificationIcon->SetActive(unread); });
}
