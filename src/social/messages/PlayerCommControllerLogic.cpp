/*
 * Turns the kit's direct and feed messages into sorted models, merged with the locally stored
 * records, and carries out what the player does with them. A parse loads the store, sorts the
 * models into pinned, unread and read, and fills the queue of messages that open by themselves,
 * which LandingSequence takes from. The player's marks are saved at once, because the next parse
 * reads the store from the save file again. Surveys and reward claims run as coroutines, whose
 * flags tell the rest that an action is under way.
 */
#include "social/messages/PlayerCommControllerLogic.h"

#include <stdexcept>

#include "core/events/EventManager.h"
#include "core/util/logging/Debug.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Time.h"
#include "services/settings/SettingsPopup.h"
#include "social/messages/IPlayerCommProxy.h"
#include "social/messages/PlayerCommController.h"
#include "social/messages/PlayerCommErrorPopup.h"
#include "social/messages/PlayerCommSettingsIntegration.h"
#include "social/messages/PlayerCommSkerryLayer.h"
#include "ui/popups/PopupHost.h"

// A layer may be passed in; if it is null, Skerry() makes the standard one. The controller is
// required, as saving, connectivity and page opening all go through it.
PlayerCommControllerLogic::PlayerCommControllerLogic(PlayerCommController* controller,
                                                     std::unique_ptr<IPlayerCommSkerry> skerry)
    : m_controller(controller), m_skerry(std::move(skerry)) {
    if (!m_controller) throw std::invalid_argument("[PlayerComm] IPlayerCommController object is null");
}

// Made at the first use, from the controller's services, and kept from then on.
IPlayerCommSkerry& PlayerCommControllerLogic::Skerry() {
    if (!m_skerry) m_skerry = std::make_unique<PlayerCommSkerryLayer>(m_controller->Services());
    return *m_skerry;
}

// Fetches, then syncs, then starts the periodic sync. onDone is called on failure too, so that
// messages the kit already holds can still be parsed; the periodic sync starts only after a
// successful sync.
void PlayerCommControllerLogic::InitPlayerComm(Delegate<> onDone) {
    Skerry().FetchFeedsFromSkerry({m_lifetime, [this, onDone](bool fetched) {
                                       if (!fetched) return onDone();
                                       const auto onSynced = [this, onDone] {
                                           // onDone comes before the periodic sync: its parse
                                           // fills m_ids, against which the reported ids are
                                           // checked.
                                           onDone();
                                           Skerry().StartPeriodicSync(
                                               {m_lifetime, [this](const auto& ids) { CheckNewMessages(ids); }},
                                               {m_lifetime, [this](const auto& ids) { CheckNewFeedMessages(ids); }});
                                       };
                                       Skerry().Sync({m_lifetime, onSynced}, {m_lifetime, [onDone] { onDone(); }});
                                   }});
}

void PlayerCommControllerLogic::InitParseMessages(Ref<IPlayerCommProxy> proxy) {
    m_proxy = std::move(proxy);
    ParseMessages();
}

// The order matters. The records must be loaded before the sorting looks them up, the atlas check
// reads the sorted list, and the parsed event comes last so that its listeners find the list, the
// count and the records complete.
void PlayerCommControllerLogic::ParseMessages() {
    const std::vector<MessagePtr> models = GetAllMessages();
    CheckPlayerPrefsForNotification(models);
    m_messageData.clear();
    m_messageData = GetAllMessagesSorted(models);
    CheckForAtlas();
    OnNotificationChange(m_unreadCount);
    m_messagesParsedSubject.Emit();
}

// Not only for the East Asian languages: a message may be written in a script that none of the game's languages
// uses, whatever the player's language, and its characters would otherwise show as boxes.
void PlayerCommControllerLogic::CheckForAtlas() {
    if (!m_proxy || m_messageData.empty()) return;
    std::string language = m_proxy->Language();
    // Without a language from the proxy, the English texts decide which characters the atlas
    // needs.
    if (language.empty()) language = MessageData::EnglishLanguage;
    std::string text;
    for (const MessagePtr& message : m_messageData) {
        text += message->GetTitle(language) + message->GetBody(language);
    }
    // The result is not awaited: the messages are announced whether or not the font is ready yet.
    m_proxy->EnsureFontAtlas(text).Subscribe(m_lifetime, [](bool) {});
}

// Direct messages come first, then the feeds in the kit's order. The sorting keeps this order
// within its groups, so it decides which of two unread messages stands higher.
std::vector<PlayerCommControllerLogic::MessagePtr> PlayerCommControllerLogic::GetAllMessages() {
    std::vector<MessagePtr> list;
    std::vector<std::shared_ptr<Skerry::Message>> direct;
    for (const auto& message : Skerry().GetDirectMessages()) {
        direct.push_back(message);
    }
    GetMessages(direct, list, MessageData::DirectMessageFeed);
    for (const std::string& feed : Skerry().Feeds()) {
        const auto* messages = Skerry().GetFeedMessages(feed);
        // A feed may be listed without having a message list; it is passed over.
        if (!messages) continue;
        GetMessages({messages->begin(), messages->end()}, list, feed);
    }
    return list;
}

void PlayerCommControllerLogic::GetMessages(const std::vector<std::shared_ptr<Skerry::Message>>& kitMessages,
                                            std::vector<MessagePtr>& list, const std::string& feedName) {
    for (const auto& message : kitMessages) {
        if (MessagePtr model = CreateMessageData(message, feedName)) list.push_back(std::move(model));
    }
}

// Null when the model cannot be initialised from the kit's message. GetMessages then leaves that
// message out, so the lists hold no null models.
PlayerCommControllerLogic::MessagePtr PlayerCommControllerLogic::CreateMessageData(
    std::shared_ptr<Skerry::Message> kitMessage, const std::string& feedName) {
    auto model = std::make_shared<MessageData>();
    if (!model->Init(std::move(kitMessage), this, feedName)) return nullptr;
    return model;
}

// Replaces the store in memory by the saved one, so a change that was not saved is lost here. An
// empty or unparsable text gives a new store without a record list, which leads to the second
// branch below.
void PlayerCommControllerLogic::CheckPlayerPrefsForNotification(const std::vector<MessagePtr>& models) {
    const std::string json = m_controller->GetPlayerCommPrefs();
    const std::int64_t now = DateTimeUtils::EpochTimeSeconds();
    m_localStorage = json.empty() ? PPStorage(now) : TryFromJsonText<PPStorage>(json).value_or(PPStorage(now));
    if (m_localStorage.ppData) {
        std::vector<PPData> listed;
        for (const MessagePtr& model : models) {
            listed.emplace_back().id = model->Id();
        }
        std::vector<std::string> expired;
        // The record list is passed as a copy, because the call replaces the store's own list.
        const std::string saved = m_localStorage.UpdateStorageList(listed, *m_localStorage.ppData, expired);
        m_controller->ProcessExpiredMessages(expired);
        m_localStorage.timestamp = now;
        Save(saved);
    } else {
        std::vector<PPData> records;
        for (const MessagePtr& model : models) {
            records.emplace_back(*model);
        }
        // With no earlier list, records are made from the full models, so they also carry the
        // rewards and the wish to open by itself. They reach the save file with the next Save.
        m_localStorage.ppData = std::move(records);
    }
}

// The lookup changes nothing, but it is not const, hence the cast. The pointer is good until the
// store is loaded again or gets a new record, so use it at once and do not keep it.
const PPData* PlayerCommControllerLogic::RecordOf(const MessageData& message) const {
    return const_cast<PPStorage&>(m_localStorage).GetDataFromMessage(message.Id());
}

// A model without a record (the kit's lists changed since the last parse) counts as new and untouched.
std::vector<PlayerCommControllerLogic::MessagePtr> PlayerCommControllerLogic::GetAllMessagesSorted(
    const std::vector<MessagePtr>& models) {
    static const PPData untouched;
    std::vector<MessagePtr> pinned;
    std::vector<MessagePtr> unread;
    std::vector<MessagePtr> read;
    std::vector<MessagePtr> candidates;
    for (const MessagePtr& model : models) {
        const PPData* found = RecordOf(*model);
        const PPData& record = found ? *found : untouched;
        const auto rewards = model->Rewards();
        // The first reward speaks for the whole message: once it is claimed, the message is no
        // longer listed.
        if (!rewards.empty() && rewards.front().IsClaimed()) continue;
        // A completed survey without rewards is finished. One with rewards stays listed, so that
        // the player can still claim them.
        if (model->HasSurvey && rewards.empty() && model->Survey()->CompletionTime) continue;
        // The local mark hides a claimed message even while the kit still shows its rewards as
        // unclaimed.
        if (record.isClaimed) continue;
        // An unread message opens by itself once. After that it needs forceOpen to become a
        // candidate again, and SetLocalMessageAutoOpen clears that.
        if (model->auto_open && !record.Read() && (record.forceOpen || !record.auto_open)) candidates.push_back(model);
        // A pin counts only while the message is unread; once read, it goes down among the read
        // ones.
        if (model->pinned && !record.Read()) {
            pinned.push_back(model);
        } else if (record.Read()) {
            model->read = true;
            model->surveyOpened = record.surveyOpened;
            read.push_back(model);
        } else {
            unread.push_back(model);
        }
    }
    // Moves forced messages to the front and keeps the order otherwise: A, B forced, C becomes B,
    // A, C. LandingSequence takes the front one, so a forced message is not held back by an
    // ordinary one.
    std::ranges::stable_sort(candidates, [this](const MessagePtr& first, const MessagePtr& second) {
        const PPData* a = RecordOf(*first);
        const PPData* b = RecordOf(*second);
        return !(a && a->forceOpen) && (b && b->forceOpen);
    });
    m_promptList.assign(candidates.begin(), candidates.end());
    // Counts the unread group alone. With 2 pinned, 3 unread and 4 read messages the count is 3,
    // and the positions run from 0 to 8 with the read ones starting at 5.
    m_unreadCount = static_cast<int>(unread.size());

    std::vector<MessagePtr> sorted = std::move(pinned);
    sorted.insert(sorted.end(), unread.begin(), unread.end());
    sorted.insert(sorted.end(), read.begin(), read.end());
    // Holds the ids of the listed messages, without those that were skipped above.
    m_ids.clear();
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        sorted[index]->position = static_cast<int>(index);
        m_ids.insert(sorted[index]->Id());
    }
    return sorted;
}

// One parse often covers several ids. If X and Y are both new and the kit holds both, the parse
// for X puts Y into m_ids too, and Y causes no second parse.
void PlayerCommControllerLogic::CheckNewMessages(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (!m_ids.contains(id)) ParseMessages();
    }
}

// The feed name is dropped, as m_ids does not tell feeds apart.
void PlayerCommControllerLogic::CheckNewFeedMessages(const std::vector<Skerry::PlayerComm::FeedMessageId>& ids) {
    std::vector<std::string> messageIds;
    for (const auto& [feed, id] : ids) {
        messageIds.push_back(id);
    }
    CheckNewMessages(messageIds);
}

// Passing over a message once is enough. A record with ignoreCount 1 that is unread and has not
// opened by itself becomes forced; with 0 it stays an ordinary candidate.
void PlayerCommControllerLogic::UpdateForceOpenMessages() {
    if (!m_localStorage.ppData) return;
    for (PPData& record : *m_localStorage.ppData) {
        if (record.requestAutoOpen && record.ignoreCount >= 1 && !record.Read() && !record.auto_open)
            record.forceOpen = true;
    }
    Save(m_localStorage.ToJson());
}

// Counts only for messages that still wait to open by themselves, so reading one or having it
// opened stops its count.
void PlayerCommControllerLogic::IncreaseMessageIgnoreCount() {
    if (!m_localStorage.ppData) return;
    for (PPData& record : *m_localStorage.ppData) {
        if (record.requestAutoOpen && !record.Read() && !record.auto_open) ++record.ignoreCount;
    }
    Save(m_localStorage.ToJson());
}

// Goes through the prompt queue rather than all records: a forced record whose message is no
// longer a candidate must not lock the play buttons.
bool PlayerCommControllerLogic::ForceSequence() const {
    return std::ranges::any_of(m_promptList, [this](const MessagePtr& message) {
        const PPData* record = RecordOf(*message);
        return record && record->forceOpen;
    });
}

// Claimed rewards that still lie in the inventory call for the sequence as well, even with no
// message to open.
bool PlayerCommControllerLogic::RequireSequence() const {
    const Ref<Inventory> inventory = m_controller->Inventory();
    return !m_promptList.empty() || (inventory && inventory->HasBundle(BundleSourceType::PlayerCommReward));
}

std::string PlayerCommControllerLogic::StoreURL() const {
    return m_proxy ? m_proxy->StoreURL() : std::string();
}

Routine PlayerCommControllerLogic::LandingSequence() {
    // Lets popups that are already open finish first, so that the sequence does not open on top of
    // them.
    co_await Until([] { return !PopupHost::AnyPopupVisible(); });
    if (m_proxy) {
        bool shown = false;
        bool done = false;
        shown = m_proxy->CreatePopupForPendingBundles({m_lifetime, [&done] { done = true; }});
        // Waits only if a popup was shown; otherwise there may be no callback to end the wait.
        if (shown) co_await Until([&done] { return done; });
    }
    if (m_promptList.empty()) co_return;

    const Ref<SettingsPopup> popup = PopupHost::Show<SettingsPopup>();
    // Without a popup the message stays at the front of the queue and can open on a later run of
    // the sequence.
    if (!popup) co_return;
    bool closed = false;
    popup->onClose.push_back({m_lifetime, [&closed] { closed = true; }});
    const MessagePtr message = m_promptList.front();
    m_promptList.pop_front();
    if (const Ref<PlayerCommSettingsIntegration> inbox = popup->Inbox()) inbox->SetInboxTab(message);

    // Marked and saved while the popup is still appearing, so that quitting now does not make the
    // message open by itself again. It must also come before the new sorting, which would
    // otherwise put the message back into the queue.
    Save(m_localStorage.SetLocalMessageAutoOpen(*message));
    ResetAllMessagesSorted();
    m_controller->SendAnalyticsEvent(message->GetMessageAnalytics("auto_open", "close_popup"));

    // The buttons are set once the popup has finished appearing. The popup can go away during the
    // wait, so it is tested again before use.
    co_await Until([&popup] { return !popup || !popup->IsAppearing(); });
    if (popup) {
        if (const Ref<PlayerCommSettingsIntegration> inbox = popup->Inbox()) inbox->SetButtons(message);
    }
    // The popup vanishing without its close callback ends the wait too; otherwise the map's
    // actions would hang here.
    co_await Until([&closed, &popup] { return closed || !popup; });
}

// True means offline, and the caller must give up its action. An error popup that is already open
// is left as it is, so repeated attempts do not stack popups.
bool PlayerCommControllerLogic::CheckOfflineAndShowError() {
    if (m_controller->IsConnected()) return false;
    const Ref<PlayerCommErrorPopup> open = PopupHost::GetOpenedPopup<PlayerCommErrorPopup>();
    if (!open || !open->IsOpen()) {
        if (const Ref<PlayerCommErrorPopup> popup = PopupHost::Show<PlayerCommErrorPopup>()) popup->SetupOffline();
    }
    return true;
}

void PlayerCommControllerLogic::ProcessMessage(MessagePtr message) {
    if (CheckOfflineAndShowError()) return;
    Skerry().ProcessMessage(message->message, {}, {}, {}, {});
}

// The local mark is saved without asking for a connection, so reading works offline.
// ProcessMessage, by contrast, does nothing but show the error then.
void PlayerCommControllerLogic::SetLocalMessageRead(MessagePtr message) {
    Save(m_localStorage.SetLocalMessageRead(*message));
    Skerry().ProcessMessage(message->message, {}, {}, {}, {});
}

void PlayerCommControllerLogic::ProcessURL(MessagePtr message) {
    if (CheckOfflineAndShowError()) return;
    m_controller->ProcessUrl(message->url, message->backUpUrl);
}

void PlayerCommControllerLogic::ShowIntroVideo(MessagePtr /*message*/) {
    m_controller->ShowIntroVideo();
}

// Takes the kit's current lists but keeps the records in memory, and does not raise the parsed
// event. The models are made anew, so pointers to earlier ones no longer match the list.
void PlayerCommControllerLogic::ResetAllMessagesSorted() {
    m_messageData = GetAllMessagesSorted(GetAllMessages());
    OnNotificationChange(m_unreadCount);
}

// Compares pointers, not ids, so the message should come from the current list. Sorting the rest
// again renews positions, the unread count and the prompt queue.
void PlayerCommControllerLogic::RemoveMessage(MessagePtr message) {
    std::vector<MessagePtr> remaining = m_messageData;
    std::erase(remaining, message);
    m_messageData = GetAllMessagesSorted(remaining);
    OnNotificationChange(m_unreadCount);
}

void PlayerCommControllerLogic::LoadAssets(MessagePtr message, Delegate<void(bool, std::string)> onLoaded) {
    const auto kitMessage = message->message;
    Skerry().LoadAssets(kitMessage,
                        {m_lifetime,
                         [onLoaded, kitMessage] {
                             const auto assets = kitMessage->GetAssetContentElements();
                             // A message without assets still reports success, with an empty path;
                             // the receiver must handle that.
                             onLoaded(true, assets.empty() ? std::string() : assets.front().FilePath);
                         }},
                        {m_lifetime, [onLoaded] { onLoaded(false, {}); }});
}

void PlayerCommControllerLogic::ProcessSurvey(MessagePtr message) {
    ProcessSurveyAsync(std::move(message)).Start(m_lifetime);
}

Routine PlayerCommControllerLogic::ProcessSurveyAsync(MessagePtr message) {
    if (CheckOfflineAndShowError() || !message->HasSurvey) co_return;
    // Set before the page is loaded and cleared as soon as the wait ends, whatever the result, so
    // a failed page does not leave the survey marked as open.
    m_isSurveyOpen = true;
    const std::optional<Skerry::PlayerComm::Result> result =
        co_await Skerry().LoadPage(message->message, {m_lifetime, [this] { OnSurveyLoaded(); }});
    m_isSurveyOpen = false;
    // Shown or not, the page is no longer awaited: the overlay that waited for it goes, unless a claim still runs.
    if (!m_isClaiming) OnSurveyLoaded();
    // No result and an unsuccessful one are treated alike: the survey is not processed and nothing
    // is stored.
    if (!result || !result->Success) co_return;
    Skerry().ProcessSurvey(
        message->message, {m_lifetime, [this, message] { Save(m_localStorage.SetLocalMessageSurveyOpened(*message)); }},
        {});
}

void PlayerCommControllerLogic::ClaimMessageReward(MessagePtr message) {
    ClaimMessageRewardAsync(std::move(message)).Start(m_lifetime);
}

// Each round sends one request and waits in state Waiting until a callback, a lost connection or
// the time limit changes the state. Retry starts another round; Success, Failed and Cancelled end
// the loop. Those who wait for the claim hear its end through PlayerCommEndClaim.
Routine PlayerCommControllerLogic::ClaimMessageRewardAsync(MessagePtr message) {
    if (CheckOfflineAndShowError()) {
        // Sent even though no claim began, so that whoever waits for the end is released.
        EventManager::Send(PlayerCommEndClaim{false});
        co_return;
    }
    if (!message->HasRewards()) co_return;
    m_retryCount = ClaimAttempts;
    m_claimedBefore = false;
    // Starts as Retry so that the loop is entered for the first attempt.
    m_claimState = ServerResponse::Retry;
    m_isClaiming = true;
    while (m_claimState == ServerResponse::Retry) {
        // Set before the request goes out: an answer that arrived during the call would otherwise
        // be overwritten and waited for in vain.
        m_claimState = ServerResponse::Waiting;
        const double began = Time::UnscaledNow();
        const auto onClaimed = [this, message] {
            // Saved before the state is checked. An answer that comes after a timeout or a lost
            // connection still records the claim, but raises no success event, as the claim has
            // already been reported as ended.
            Save(m_localStorage.SetLocalMessageClaimed(*message));
            if (m_claimState != ServerResponse::Waiting) return;
            OnClaimSuccessful(message);
            if (m_proxy) m_proxy->UpdatePlayerState({});
            m_claimState = ServerResponse::Success;
        };
        // Claimed before, perhaps on another device: trying again would never do, and the message has had its day.
        const auto onRefused = [this, message](int status, const std::string&) {
            if (status == AlreadyClaimedStatus) Save(m_localStorage.SetLocalMessageClaimed(*message));
            if (m_claimState != ServerResponse::Waiting) return;
            m_claimedBefore = status == AlreadyClaimedStatus;
            // With 2 attempts left, a refusal leaves 1 and retries; the next leaves 0 and fails. A
            // reward claimed before fails at once, without using up an attempt.
            m_claimState = m_claimedBefore || --m_retryCount <= 0 ? ServerResponse::Failed : ServerResponse::Retry;
        };
        Skerry().ClaimMessageReward(message->message, {m_lifetime, onClaimed}, {m_lifetime, onRefused});
        while (m_claimState == ServerResponse::Waiting) {
            co_await NextFrame();
            // The answer may have come during the frame. Without this check, a connection lost at
            // the same moment could turn a success into Cancelled.
            if (m_claimState != ServerResponse::Waiting) break;
            if (CheckOfflineAndShowError()) {
                // Kept apart from Failed because the offline popup is already showing; no second
                // error follows below.
                m_claimState = ServerResponse::Cancelled;
            } else if (Time::UnscaledNow() - began > ClaimTimeoutSeconds) {
                // A timeout is not tried again, even with attempts left.
                m_claimState = ServerResponse::Failed;
            }
        }
        if (m_claimState == ServerResponse::Retry) co_await RealSeconds(ClaimRetrySeconds);
    }
    // Cleared before the events below, so that their listeners no longer find a claim running.
    m_isClaiming = false;
    const bool claimedBefore = m_claimState == ServerResponse::Failed && m_claimedBefore;
    // Done before the end is announced, so that listeners find the list without the message.
    if (claimedBefore) RemoveMessage(message);
    EventManager::Send(PlayerCommEndClaim{m_claimState == ServerResponse::Success});
    if (m_claimState == ServerResponse::Failed) {
        if (const Ref<PlayerCommErrorPopup> popup = PopupHost::Show<PlayerCommErrorPopup>()) {
            if (claimedBefore) popup->SetupClaimedBefore();
            // The coroutine lasts until the error popup is closed or gone.
            co_await Until([&popup] { return !popup || !popup->IsOpen(); });
        }
    }
}

void PlayerCommControllerLogic::Save(const std::string& json) const {
    m_controller->SavePlayerCommPrefs(json);
}
