/*
 * Runs the inbox page of the settings: Init wires the tabs and signals and builds an entry per
 * sorted message, and pressing an entry swaps the list for the message view. The controller owns
 * the messages and their order; after a message is read or claimed, the page has the controller
 * update them and then builds its entries anew. A message with buttons but no rewards gets its
 * first button's action wrapped so that a press also refreshes the list, and m_unchained keeps the
 * original for Unchain to put back.
 */
#include "social/messages/PlayerCommSettingsIntegration.h"

#include "backend/messages/IPlayerCommController.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "core/events/EventManager.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "social/messages/MessageData.h"
#include "social/messages/MessageView.h"
#include "social/messages/SettingsMessageButton.h"
#include "social/messages/Tabs.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(PlayerCommSettingsIntegration::IconName) {
    FIELDS(name, sprite);
}

DESCRIBE(PlayerCommSettingsIntegration) {
    FIELDS(m_settingContainer, m_inboxContainer, m_messageView, m_messageButtonTemplate, m_buttonMessageContainer,
           m_emptyInbox, m_offlineMessage, m_tabContainer, m_tabs, m_inboxToggle, m_icons, m_iconNotification, m_number,
           m_title, m_inboxTitle);
    INJECTS(m_ctrl, m_localizer, m_skerryService, m_skerryServices);
}

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void PlayerCommSettingsIntegration::Init(bool newSupportMessage) {
    // Remembered only once, before OnPageSwitch can put the inbox title in its place; a later Init
    // would otherwise risk taking that for the settings' own title.
    if (m_title && m_settingsTitle.empty()) m_settingsTitle = m_title->LocalizationKey();
    Show(m_settingContainer, true);
    Show(m_tabContainer, true);
    Show(m_inboxContainer, false);
    Show(m_messageView->GetSceneObject(), false);
    // Index 1 is the inbox. The tabs merely set the toggle, and the toggle's values drive
    // OnPageSwitch, so the panels are switched in one place.
    m_tabs->RaiseTabChange.Add(this, [this](int index) { m_inboxToggle->SetOn(index == 1); });
    m_inboxToggle->Values().Subscribe(this, [this](bool inboxOn) { OnPageSwitch(inboxOn); });
    SetNotificationIcon(m_ctrl->UnreadCount());
    // Before the entries are made: one whose message ran out while the player was away ends as it is made.
    SettingsMessageButton::OnTimerEnd().Add(this, &PlayerCommSettingsIntegration::OnEntryExpired);
    EventManager::Connect<PlayerCommEndClaim>(this, &PlayerCommSettingsIntegration::OnClaimEnded);
    // Offline there is no list to keep up to date, so the listeners for the count and the language
    // are not added either.
    if (ApplyOfflinePanels()) return;
    // Also before the entries: the tab's count follows a message that runs out as its entry is made.
    m_ctrl->OnNotificationChange().Add(this, &PlayerCommSettingsIntegration::SetNotificationIcon);
    CreateEntries();
    if (!newSupportMessage && m_ctrl->UnreadCount() > 0) m_tabs->SetButtons(1);
    // Each entry is given the localizer as it is made, so a change of language replaces the
    // entries.
    Kestrom::Localizer::OnLocalizationChanged().Add(this, [this] {
        RemoveEntries();
        CreateEntries();
    });
}

bool PlayerCommSettingsIntegration::ApplyOfflinePanels() {
    // The login counts only where SkerryServices is present; without it the network alone decides.
    // A working network without a login still shows the offline notice.
    const bool reachable = m_skerryService->InternetReachability().Value() != NetworkReachability::NotReachable &&
                           (!m_skerryServices || m_skerryServices->IsLoggedIn());
    Show(m_buttonMessageContainer->GetSceneObject(), reachable);
    Show(m_offlineMessage, !reachable);
    // Only the offline case touches these two. Otherwise CreateEntries decides on the empty notice
    // and SetNotificationIcon on the badge.
    if (!reachable) {
        Show(m_emptyInbox, false);
        Show(m_iconNotification, false);
    }
    return !reachable;
}

void PlayerCommSettingsIntegration::CreateEntries() {
    if (!GetSceneObject()->IsActiveInHierarchy() && !m_inboxContainer) return;
    // A copy is walked, because an entry whose message has run out ends during its Init, and
    // OnEntryExpired then takes that message off the controller's list.
    m_messageData = m_ctrl->SortedMessages();
    Show(m_emptyInbox, m_messageData.empty());
    for (const std::shared_ptr<MessageData>& message : m_messageData) {
        if (!message) continue;
        const Ref<SettingsMessageButton> entry = Instantiate(m_messageButtonTemplate, m_buttonMessageContainer);
        entry->GetSceneObject()->SetActive(true);
        entry->Init(message, *m_localizer, GetMessageTypeSprite(message->icon),
                    [this](std::shared_ptr<MessageData> pressed) { OnMessageButtonPress(std::move(pressed)); });
    }
}

void PlayerCommSettingsIntegration::RemoveEntries() {
    for (const Ref<Transform>& child : m_buttonMessageContainer->Children()) {
        // The template may sit among its own copies, and destroying it would leave CreateEntries
        // nothing to instantiate.
        if (child->GetSceneObject() != m_messageButtonTemplate->GetSceneObject()) Destroy(child->GetSceneObject());
    }
}

void PlayerCommSettingsIntegration::OnPageSwitch(bool inboxOn) {
    if (inboxOn) {
        // Checked again at each switch to the inbox, as the connection can change after Init.
        ApplyOfflinePanels();
    } else {
        m_ctrl->SendAnalyticsEvent({{"action", "message_read"}});
    }
    Show(m_settingContainer, !inboxOn);
    Show(m_inboxContainer, inboxOn);
    Show(m_messageView->GetSceneObject(), false);
    if (m_title && !m_settingsTitle.empty()) m_title->SetText(inboxOn ? m_inboxTitle.Value : m_settingsTitle);
    if (const Ref<ScrollView> scroll = m_inboxContainer->GetComponentInChildren<ScrollView>())
        scroll->SetVerticalPosition(1);
}

void PlayerCommSettingsIntegration::SetInboxTab(std::shared_ptr<MessageData> message) {
    m_tabs->SetButtons(1);
    OnMessageButtonPress(std::move(message));
}

void PlayerCommSettingsIntegration::SetButtons(std::shared_ptr<MessageData> message) {
    m_messageView->SetButtons(std::move(message), m_ctrl);
}

bool PlayerCommSettingsIntegration::IsSurveyOpen() const {
    return m_ctrl->IsSurveyOpen();
}

Vector2 PlayerCommSettingsIntegration::GetRewardPosition(int index) const {
    return m_messageView->GetRewardPosition(index);
}

void PlayerCommSettingsIntegration::SetNotificationIcon(int count) {
    if (!m_iconNotification) return;
    m_iconNotification->SetActive(count > 0);
    m_number->SetText(Format("{0}", count));
}

// An unknown name falls back to the first icon: with icons "gift" and "news", a message named
// "event" shows the gift. Null comes back only when there are no icons.
Ref<Sprite> PlayerCommSettingsIntegration::GetMessageTypeSprite(const std::string& name) const {
    if (m_icons.empty()) return nullptr;
    const auto found = std::ranges::find(m_icons, name, &IconName::name);
    return (found == m_icons.end() ? m_icons.front() : *found).sprite;
}

void PlayerCommSettingsIntegration::OnMessageButtonPress(std::shared_ptr<MessageData> message) {
    // Must run while m_current is still the previous message, or the saved action would end up on
    // the new message's button.
    Unchain();
    m_current = message;
    Show(m_messageView->GetSceneObject(), true);
    Show(m_inboxContainer, false);
    Show(m_tabContainer, false);
    // When an unread message becomes read depends on its kind: at once without buttons, after a
    // successful claim with rewards, and otherwise when its first button is pressed.
    if (!message->read) {
        if (!message->HasButtons()) {
            ResetList(message);
        } else if (message->HasRewards()) {
            // The flag keeps it to one listener: opening two gifts in a row without claiming adds
            // OnClaimed once, not twice.
            if (!std::exchange(m_claimListening, true))
                m_ctrl->OnClaimSuccessful().Add(this, &PlayerCommSettingsIntegration::OnClaimed);
        } else {
            std::function<void()>& first = message->button->front().action;
            m_unchained = first;
            // The button's own action runs first, then the refresh. The message is held weakly
            // because this function is stored inside it; a shared pointer would form a cycle and
            // keep the message alive.
            first = [this, own = first, weak = std::weak_ptr(message)] {
                if (own) own();
                if (const auto pressed = weak.lock()) ResetList(pressed);
            };
        }
    }
    // Comes last, so that the view is set up with the first button's action already wrapped.
    m_messageView->InitMessageView(message, GetMessageTypeSprite(message->icon), m_ctrl, [this] { OnBack(); });
}

void PlayerCommSettingsIntegration::OnBack() {
    Show(m_messageView->GetSceneObject(), false);
    Show(m_inboxContainer, true);
    if (m_current) m_ctrl->SendAnalyticsEvent(m_current->GetMessageAnalytics("message_read", "back_button"));
    Show(m_tabContainer, true);
    Unchain();
}

// Does nothing when no action is saved, so callers need not check. Clearing m_unchained keeps an
// old action from reaching a message opened later.
void PlayerCommSettingsIntegration::Unchain() {
    if (m_current && m_current->HasButtons() && m_unchained) m_current->button->front().action = m_unchained;
    m_unchained = nullptr;
}

void PlayerCommSettingsIntegration::ResetList(std::shared_ptr<MessageData> message) {
    // The order matters: the message is marked and the controller's list reset before
    // CreateEntries takes its copy.
    m_ctrl->SetMessageRead(message);
    RemoveEntries();
    m_ctrl->ResetAllMessagesSorted();
    CreateEntries();
}

void PlayerCommSettingsIntegration::OnClaimed(const std::shared_ptr<MessageData>& message) {
    // Cleared so that the next gift opened adds the listener again.
    m_claimListening = false;
    m_ctrl->OnClaimSuccessful().Remove(this, &PlayerCommSettingsIntegration::OnClaimed);
    ResetList(message);
}

// A gift that had been claimed before has left the feed: the list comes back without it.
void PlayerCommSettingsIntegration::OnClaimEnded(const PlayerCommEndClaim& claim) {
    if (claim.success || !m_current) return;
    const std::vector<std::shared_ptr<MessageData>> listed = m_ctrl->SortedMessages();
    const std::string id = m_current->Id();
    // A failed claim whose message is still listed leaves the view open, so the player stays on
    // that message.
    if (std::ranges::any_of(listed, [&id](const auto& message) { return message && message->Id() == id; })) return;
    Unchain();
    // Forgotten here, so that OnDestroy does not report a message that has left the feed as closed
    // with the popup.
    m_current = nullptr;
    Show(m_messageView->GetSceneObject(), false);
    Show(m_inboxContainer, true);
    Show(m_tabContainer, true);
    RemoveEntries();
    CreateEntries();
}

void PlayerCommSettingsIntegration::OnEntryExpired(const Ref<SettingsMessageButton>& entry) {
    std::shared_ptr<MessageData> message = entry ? entry->Data : nullptr;
    // OnTimerEnd belongs to the class, not to one entry, so an entry from elsewhere can arrive
    // here; only those in this list are destroyed. The message was taken from the entry
    // beforehand.
    if (entry && entry->GetTransform()->IsChildOf(m_buttonMessageContainer)) Destroy(entry->GetSceneObject());
    if (message) m_ctrl->RemoveMessage(std::move(message));
    Show(m_emptyInbox, m_ctrl->SortedMessages().empty());
}

void PlayerCommSettingsIntegration::OnDestroy() {
    if (m_current) {
        m_ctrl->SendAnalyticsEvent(m_current->GetMessageAnalytics("message_read", "close_popup"));
        // The wrapped action points at this page, and the message can outlive it in the
        // controller's list, so the original goes back first.
        Unchain();
    }
    m_ctrl->OnNotificationChange().Remove(this, &PlayerCommSettingsIntegration::SetNotificationIcon);
    if (m_claimListening) m_ctrl->OnClaimSuccessful().Remove(this, &PlayerCommSettingsIntegration::OnClaimed);
    SettingsMessageButton::OnTimerEnd().Remove(this, &PlayerCommSettingsIntegration::OnEntryExpired);
}
