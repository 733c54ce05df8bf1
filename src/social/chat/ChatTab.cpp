/*
 * Runs the chat tab: the team's header, the button that asks for lives with its cooldown, the join
 * requests and the sending of texts. Team and connection events refresh the buttons, while
 * OnLateFrame counts the cooldown down, retries the connection and ends the flood lock. A text
 * goes from the input popup through SendChatMessage to the message manager, and its send time
 * feeds the flood check. Life requests and bans are reckoned in UTC milliseconds, the flood lock
 * and the reconnection in real-time seconds, so the two must not be mixed.
 */
#include "social/chat/ChatTab.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/FrameBadge.h"
#include "backend/save/UserPrefs.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/random/CosmeticRandom.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "social/chat/ChatInputBoxPopup.h"
#include "social/chat/ChatTabMessages.h"
#include "social/chat/MessageManager.h"
#include "social/teams/InboxManager.h"
#include "social/teams/JoinRequestPopup.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PaddockMeta::ChatTab) {
    FIELDS(m_badge, m_teamName, m_askLivesButton, m_inactiveAskLivesButton, m_livesCounterHoursMinutes,
           m_livesCounterMinutesSeconds, m_livesTimer, m_livesSpinner, m_requestsButton, m_requestsNotification,
           m_inboxFullKey, m_lifeRequestCooldownKey, m_chatBannedKey, m_chatBannedDaysKey, m_chatBannedPermanentlyKey,
           m_noConnectionKey, m_chatGenericError, m_chatFilteredError, m_chatButton, m_bannedChatButton,
           m_noNetworkIcon, m_chatTabMessages, m_useTestTeam);
    OPTIONAL_FIELDS(m_testTeam, m_chatSpamButton);
    INJECTS(m_messageManager, m_clientOperationManager, m_teamManager, m_inboxManager, m_userPrefs, metaGameParameters);
    METHODS(OnAskButtonClicked, OnDisabledAskButtonClicked, OnBannedChatButtonClicked, OnRequestsButtonClicked);
    STATE(m_sentMessages, m_floodProtectionEnd);
}

namespace PaddockMeta {
namespace {

constexpr std::int64_t MillisecondsPerMinute = 60'000;
constexpr std::int64_t MillisecondsPerDay = 86'400'000;
// How long the sending marker stays up after a text was accepted.
constexpr double SentTextMarkerSeconds = 3;

void PlaySelect() {
    EventManager::Send(Event_UIAudio_Button("select"));
}

} // namespace

TeamManager& ChatTab::Manager() const {
    return m_useTestTeam && m_testTeam ? *m_testTeam : *m_teamManager;
}

const std::optional<Teams::Team>& ChatTab::MyTeam() const {
    return Manager().OwnTeam();
}

void ChatTab::OnEnable() {
    if (m_useTestTeam && m_testTeam) m_testTeam->UseMockRequestHandler();
    Manager().Refresh({});
    Manager().OnTeamUpdated.Add(m_listening, [this] { Refresh(); });
    // Draws the team that is already known, without waiting for the answer to the refresh above.
    Refresh();
    EventManager::Connect<MessageManager::ChatConnect>(m_listening, [this](const auto&) { ChatConnected(); });
    EventManager::Connect<MessageManager::ChatDisconnect>(m_listening,
                                                          [this](const auto&) { ChatConnectionStatus(false); });
    EventManager::Connect<MessageManager::ChatBanned>(m_listening, [this](const auto&) { UpdateChatBanStatus(); });
    // OnDisable leaves the click listener in place, so without this each new enabling would add
    // another and one click would open several popups.
    m_chatButton->OnClick().ClearListeners();
    m_chatButton->OnClick().Add(this, &ChatTab::OnChatButtonClicked);
    ChatConnectionStatus(m_messageManager->IsConnectionOpen());
    if (m_chatSpamButton) m_chatSpamButton->SetActive(m_userPrefs->GetBool(ChatSpamButtonKey, false));
    m_messageManager->CheckConnection().Start(this);
    // Starts the interval that OnLateFrame measures, so that it does not check again at once.
    m_lastReconnectionAttempt = Time::RealNow();
    // This has to follow ChatConnectionStatus, which makes one of the two buttons active.
    if (!m_messageManager->IsChatEnabled()) {
        m_chatButton->GetSceneObject()->SetActive(false);
        m_bannedChatButton->GetSceneObject()->SetActive(false);
    }
}

void ChatTab::OnDisable() {
    m_listening.Reset();
}

void ChatTab::Refresh() {
    if (!MyTeam()) return;
    m_badge->SetTeamBadge(MyTeam()->emblem);
    m_teamName->SetText(MyTeam()->name);
    UpdateJoinRequestButtonState(*MyTeam());
    // Set before the call below, which computes the remaining time from it.
    m_lifeRequestFrequencyInMillis =
        std::int64_t{metaGameParameters->Data().teamLivesRequestIntervalMins} * MillisecondsPerMinute;
    ToggleLifeRequestButton(RemainingTimeBeforeNextRequest() < 1, false);
}

// Milliseconds until lives may be asked for again, zero or less once the wait is over. With an
// interval of 240 minutes and a request 60 minutes ago, 14,400,000 - 3,600,000 leaves 10,800,000.
// Without a team the last request counts as 0, which puts the result far below zero.
std::int64_t ChatTab::RemainingTimeBeforeNextRequest() const {
    const std::int64_t last = MyTeam() ? MyTeam()->lastLivesRequestTime : 0;
    return m_lifeRequestFrequencyInMillis + last - Time::UtcMilliseconds();
}

// Shows one of the two buttons and one of spinner and timer. Callers pass true, false when lives
// can be asked for, false, false during the cooldown and false, true while a request is under way.
void ChatTab::ToggleLifeRequestButton(bool available, bool requestOngoing) {
    m_askLivesButton->GetSceneObject()->SetActive(available);
    m_inactiveAskLivesButton->SetActive(!available);
    m_livesSpinner->SetActive(requestOngoing);
    m_livesTimer->SetActive(!requestOngoing);
}

void ChatTab::UpdateJoinRequestButtonState(const Teams::Team& team) {
    const Member* leader = team.FindLeader();
    // The leader and the local player are compared by address. The null test matters: a team with
    // neither would otherwise compare null with null and show the button.
    const bool shown = team.type == TeamType::request && leader && leader == team.LocalPlayer();
    m_requestsButton->GetSceneObject()->SetActive(shown);
    const bool waiting = shown && !team.teamRequests.empty();
    m_requestsNotification->SetActive(waiting);
    // Without waiting requests the leader still sees the button but cannot press it.
    m_requestsButton->SetInteractable(waiting);
}

void ChatTab::ChatConnected() {
    ChatConnectionStatus(true);
    Refresh();
}

void ChatTab::UpdateChatBanStatus() {
    const bool banned = m_messageManager->IsChatBanned();
    m_chatButton->GetSceneObject()->SetActive(!banned);
    m_bannedChatButton->GetSceneObject()->SetActive(banned);
}

void ChatTab::ChatConnectionStatus(bool connected) {
    UpdateChatBanStatus();
    m_chatButton->SetInteractable(connected);
    m_bannedChatButton->SetInteractable(connected);
    m_noNetworkIcon->SetActive(!connected);
    CheckFloodProtection();
}

// Locks the chat button when too many texts were accepted in a short time. The send times stand
// oldest first, and the one that is limit places from the end tells how long the latest batch
// took. With a limit of 5, a window of 10 seconds and sends at 100, 102, 103, 105 and 107, the
// check at 107 finds 7 < 10 and locks the button.
void ChatTab::CheckFloodProtection() {
    const double now = Time::RealNow();
    if (m_floodProtectionEnd > 0 && now > m_floodProtectionEnd) {
        // Both are cleared before the call below, which comes back into this method: the inner
        // call then finds no lock and no send times, and returns.
        m_floodProtectionEnd = 0;
        m_sentMessages.clear();
        ChatConnectionStatus(m_messageManager->IsConnectionOpen());
    }
    if (m_floodProtectionEnd > 0) return;
    const auto& data = metaGameParameters->Data();
    // At least 1, since a limit of 0 would make the index below point past the last element.
    const std::size_t limit = static_cast<std::size_t>(std::max(1, data.teamChatMessageLimit));
    if (m_sentMessages.size() < limit) return;
    const double kthNewest = m_sentMessages[m_sentMessages.size() - limit];
    if (now - kthNewest < data.teamChatMessageLimitTimeout) {
        m_floodProtectionEnd = now + data.teamChatMessageSpamTimeout;
        m_chatButton->SetInteractable(false);
    } else {
        // The batch was slow enough, so the oldest time is dropped, one per call.
        m_sentMessages.erase(m_sentMessages.begin());
    }
}

bool ChatTab::UnreadMessagesExist() const {
    // Only written texts count; unread entries of other types do not.
    return std::ranges::any_of(m_messageManager->Messages(), [](const auto& message) {
        return message->Type == Chat::Message::MessageType::ChatMessage && !message->Read;
    });
}

void ChatTab::OnChatButtonClicked() {
    PlaySelect();
    const Ref<ChatInputBoxPopup> popup = PopupHost::Show<ChatInputBoxPopup>();
    m_chatTabMessages->ScrollToBottom();
    if (!popup || !MyTeam() || !MyTeam()->LocalPlayer()) return;
    const Ref<ChatTab> self = this;
    popup->ShowKeyboard(
        *m_teamManager->OwnTeam()->LocalPlayer(),
        [self](std::optional<std::string> text) {
            // The popup may outlast the tab, hence the test of self. A cancelled popup passes no
            // text and leaves the unsent one as it was.
            if (!self || !text) return;
            // The player has now dealt with the kept text; SendChatMessage stores it again if
            // sending fails.
            self->m_messageManager->KeepUnsent({});
            // True for an empty text too, such as one that held nothing but a tag before the popup
            // cleaned it.
            if (std::ranges::all_of(Utf8::Decode(*text), Utf8::IsSpace)) return;
            self->SendChatMessage(*text).Start(self);
        },
        m_messageManager->UnsentText());
}

// Takes the text by value, because the routine still needs it after the wait for the server. Each
// outcome reaches the last line, which takes the sending marker away again.
Routine ChatTab::SendChatMessage(std::string text) {
    m_chatTabMessages->SendingChatMessageToServer(true);
    const Chat::Status status = co_await m_messageManager->SendChatMessage(text);
    switch (status) {
        case Chat::Status::Ok:
            // Only accepted texts count towards the flood limit.
            m_sentMessages.push_back(Time::RealNow());
            CheckFloodProtection();
            co_await RealSeconds(SentTextMarkerSeconds);
            break;
        case Chat::Status::Filtered: PopupHost::ShowFloatingText(m_chatFilteredError); break;
        default:
            // It never reached the team: the box offers it again.
            m_messageManager->KeepUnsent(std::move(text));
            PopupHost::ShowFloatingText(m_chatGenericError);
    }
    m_chatTabMessages->SendingChatMessageToServer(false);
}

void ChatTab::OnAskButtonClicked() {
    if (m_inboxManager->IsInboxFull()) {
        PopupHost::ShowFloatingText(m_inboxFullKey);
        return;
    }
    ToggleLifeRequestButton(false, true);
    // Stamped at once, so that the cooldown is already running and OnLateFrame does not bring the
    // ask button back while the request is under way.
    if (Teams::Team* team = Manager().EditableOwnTeam()) team->lastLivesRequestTime = Time::UtcMilliseconds();
    const Ref<ChatTab> self = this;
    // Waiting operations are flushed first, and lives are requested only if that succeeds.
    m_clientOperationManager->Flush(
        {this,
         [self](bool success) {
             if (!success) {
                 PopupHost::ShowFloatingText(self->m_noConnectionKey);
                 self->ToggleLifeRequestButton(true, false);
                 return;
             }
             self->ToggleLifeRequestButton(false, true);
             if (Teams::Team* team = self->Manager().EditableOwnTeam()) {
                 team->lastLivesRequestTime = Time::UtcMilliseconds();
             }
             self->Manager().RequestLives({self.Get(), [self](TeamManager::Response answer) {
                                               self->ToggleLifeRequestButton(!answer.Success(), false);
                                               // No second of the countdown is -1, so the next
                                               // frame writes the labels anew.
                                               if (answer.Success()) self->m_updateSecondCounter = -1;
                                           }});
         }},
        RequestType::Optional);
    PlaySelect();
}

void ChatTab::OnDisabledAskButtonClicked() {
    PopupHost::ShowFloatingText(m_lifeRequestCooldownKey);
    PlaySelect();
}

void ChatTab::OnBannedChatButtonClicked() {
    const std::int64_t expiry = m_messageManager->GetChatBanExpiryTime();
    if (expiry < 1) {
        PopupHost::ShowFloatingText(m_chatBannedKey);
    } else {
        // Whole days, rounded down: 216,000,000 ms is 2.5 days and shows as 2. Less than a day
        // shows as 1, and 365 or more uses the permanent text.
        const std::int64_t days = std::max<std::int64_t>(1, (expiry - Time::UtcMilliseconds()) / MillisecondsPerDay);
        if (days < 365) {
            PopupHost::ShowFloatingText(m_chatBannedDaysKey, {{"days", std::to_string(days)}});
        } else {
            PopupHost::ShowFloatingText(m_chatBannedPermanentlyKey);
        }
    }
    PlaySelect();
}

void ChatTab::OnRequestsButtonClicked() {
    if (const Ref<JoinRequestPopup> popup = PopupHost::Show<JoinRequestPopup>()) {
        popup->Setup(MyTeam() ? std::optional(MyTeam()->teamRequests) : std::nullopt);
    }
    PlaySelect();
}

void ChatTab::OnLateFrame() {
    if (m_inactiveAskLivesButton->IsActiveInHierarchy()) {
        const std::int64_t remaining = RemainingTimeBeforeNextRequest();
        if (remaining < 0) {
            ToggleLifeRequestButton(true, false);
            m_updateSecondCounter = -1;
        } else {
            const TimeSpan left = TimeSpan::FromMilliseconds(static_cast<double>(remaining));
            // The labels are written only when the second changes, not on each frame.
            if (left.Seconds() != m_updateSecondCounter) {
                // Total hours, so that a wait of 25 hours shows as 25 and not as 1. For 3,725,000
                // ms the hours label shows 1 and 2; below one hour the other label takes over with
                // minutes and seconds.
                const int hours = static_cast<int>(left.TotalHours());
                m_livesCounterHoursMinutes->GetSceneObject()->SetActive(hours > 0);
                m_livesCounterMinutesSeconds->GetSceneObject()->SetActive(hours == 0);
                m_livesCounterHoursMinutes->SetArgument("Hours", hours);
                m_livesCounterHoursMinutes->SetArgument("Minutes", left.Minutes());
                m_livesCounterMinutesSeconds->SetArgument("Minutes", left.Minutes());
                m_livesCounterMinutesSeconds->SetArgument("Seconds", left.Seconds());
                m_updateSecondCounter = left.Seconds();
            }
        }
    }
    // While the chat is down for maintenance there is no hurry to knock again.
    const double interval = m_messageManager->GetMaintenanceEndTime() >= 1 ? CosmeticRandom().Range(10.0f, 30.0f) : 1.0;
    if (Time::RealNow() > m_lastReconnectionAttempt + interval) {
        // Noted before the check starts, so attempts are spaced from start to start, however long
        // one takes.
        m_lastReconnectionAttempt = Time::RealNow();
        m_messageManager->CheckConnection().Start(this);
    }
    // No event marks the end of the flood lock, so it is looked for on each frame.
    CheckFloodProtection();
}

} // namespace PaddockMeta
