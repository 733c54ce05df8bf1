/*
 * Keeps the chat's entries in m_messages, oldest first, and makes rows for them as a
 * DynamicScrollRect asks. Enabling connects the events, installs the view's callbacks and then
 * builds the list; from then on OnNewMessage passes arrivals to CreateMessageHolder, which turns a
 * record into an entry or drops it. The view knows an entry only by the address of its holder and
 * hands that address back through RequestMessageCallback to get the neighbouring row. For that
 * reason the view is reset whenever entries are removed or the list is replaced.
 */
#include "social/chat/ChatTabMessages.h"

#include <algorithm>

#include "core/util/pools/SceneObjectPool.h"
#include "engine/base/DateTime.h"
#include "engine/device/Device.h"
#include "engine/device/IDevice.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollRectDragRefresh.h"
#include "engine/ui/text/Markup.h"
#include "social/chat/ChatBlockHandler.h"
#include "social/chat/ChatMemberStatus.h"
#include "social/chat/ChatMessageRow.h"
#include "social/chat/LifeRequestMessage.h"
#include "social/chat/MessageManager.h"
#include "social/teams/ConfirmationPopup.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

// Only what is set from outside is described; m_messages and m_previousTeamId are running state
// that the code below fills, so they stay out.
DESCRIBE(PaddockMeta::ChatTabMessages) {
    FIELDS(m_chatSendingMarker, m_refreshMarker, m_dynamicScrollRect, m_messageRoot, m_helpMessageExample,
           m_chatMessageSelfExample, m_chatMessageOtherExample, m_memberJoinedMessageExample,
           m_memberPromotedMessageExample, m_chatMaintenanceMessage, m_reportTitle, m_reportMessage, m_chatGenericError,
           m_chatReportSuccess, m_noMoreMessages, m_alreadyReported);
    INJECTS(m_teamManager, m_messageManager, m_container);
    METHODS(MarkMessagesAsRead, OnScreenChanged);
}

namespace PaddockMeta {
namespace {

// How far back a pull asks, in message ids.
constexpr std::int64_t HistoryPage = 30;
// How far the view moves up after older messages came, in units.
constexpr float OlderRowsReveal = 50;
// The team screen's index of the chat.
constexpr int ChatScreen = 2;

// The end of the chat's rest, as the clock on the player's wall reads it.
void SetMaintenanceEnd(SceneObject& row, std::int64_t endTime) {
    // AddMessageToPosition calls this before it activates the row, so the search has to take in
    // inactive objects.
    if (const auto label = row.GetComponentInChildren<LocalizedRichText>(Inactive::Include)) {
        // The offset is in minutes and may be negative: an end at 12:30 UTC reads 14:30 with an
        // offset of 120 and 07:30 with -300. Only the time of day is shown, even if the end falls
        // on another day.
        const DateTime local =
            DateTime::FromUnixMilliseconds(endTime).AddMinutes(Device::Current().Profile().utcOffsetMinutes);
        label->SetArgument("to", local.ToString("HH:mm"));
    }
}

} // namespace

// Empty while the player has no team, so callers test it before they look for a member.
const std::optional<Teams::Team>& ChatTabMessages::MyTeam() const {
    return m_teamManager->OwnTeam();
}

void ChatTabMessages::OnEnable() {
    EventManager::Connect<MessageManager::NewMessage>(
        m_listening, [this](const MessageManager::NewMessage& event) { OnNewMessage(event.Message); });
    EventManager::Connect<MessageManager::ChatConnect>(m_listening, [this](const auto&) { OnChatConnected(); });
    m_teamManager->OnTeamUpdated.Add(this, &ChatTabMessages::OnTeamUpdated);
    // Both callbacks capture a bare this, so OnDisable has to clear them. They must be in place
    // before ReCreateChatMessages below, which scrolls the view and may make it ask for rows.
    m_dynamicScrollRect->RequestMessageCallback = [this](const void* reference, DynamicScrollRect::Position position) {
        return RequestMessageCallback(reference, position);
    };
    m_dynamicScrollRect->DisposeCallback = [this](SceneObject* row) { DisposeMessage(row); };
    m_scrollRectDragRefresh = GetComponentInChildren<ScrollRectDragRefresh>();
    if (m_scrollRectDragRefresh) {
        m_scrollRectDragRefresh->Setup([self = Ref(this)]() -> Routine { return self->OnRequestRefresh(); },
                                       m_refreshMarker.Get());
        m_scrollRectDragRefresh->Active(m_messageManager->MoreHistoryAvailable());
    }
    m_refreshMarker->SetActive(false);
    // The templates are themselves objects of the scene; only their copies from the pool are meant
    // to be seen.
    for (SceneObject* example :
         {m_helpMessageExample->GetSceneObject(), m_chatMessageSelfExample->GetSceneObject(),
          m_chatMessageOtherExample->GetSceneObject(), m_memberJoinedMessageExample->GetSceneObject(),
          m_memberPromotedMessageExample->GetSceneObject(), m_chatMaintenanceMessage.Get()}) {
        example->SetActive(false);
    }
    m_chatSendingMarker->SetActive(false);
    // Opening the list counts as reading it. The timestamp moves before the event goes out, so a
    // listener that looks at once finds the new value.
    m_messageManager->UpdateLastChatMessageReadTimestamp();
    EventManager::Send(MessageManager::UnreadMessagesStatusChange());
    ReCreateChatMessages();
}

// m_messages is kept, so that on the next enabling ReCreateChatMessages can tell whether anything
// changed and leave the rows standing if not.
void ChatTabMessages::OnDisable() {
    m_listening.Reset();
    m_teamManager->OnTeamUpdated.Remove(this, &ChatTabMessages::OnTeamUpdated);
    m_dynamicScrollRect->RequestMessageCallback = nullptr;
    m_dynamicScrollRect->DisposeCallback = nullptr;
}

// This is no forced redraw: rows are made anew only if the number of entries or the newest
// timestamp differs, as when a sender's texts have dropped out.
void ChatTabMessages::Refresh() {
    ReCreateChatMessages();
}

// Gathers entries from the team, the chat and the maintenance state, sorts them and drops repeated
// requests. Without a team or an open connection that source is left out, so the result may be
// empty. It can also change m_messages, by way of CreateMessageHolder.
std::vector<ChatTabMessages::Holder> ChatTabMessages::CreateMessageList(const std::optional<Teams::Team>& team) {
    std::vector<Holder> list;
    if (team) {
        for (const LifeRequest& request : team->livesRequests) {
            auto holder = std::make_shared<LifeRequestMessageHolder>();
            holder->LifeRequest = request;
            holder->Timestamp = request.created;
            list.push_back(holder);
        }
    }
    if (m_messageManager->IsConnectionOpen()) {
        for (const auto& message : m_messageManager->Messages()) {
            // A batch of history is stored as one message, so it is unpacked here;
            // CreateMessageHolder throws if it is given a batch.
            if (const auto history = std::dynamic_pointer_cast<ChatMessageList>(message)) {
                for (const auto& old : history->Messages) {
                    if (Holder holder = CreateMessageHolder(old)) list.push_back(holder);
                }
            } else if (Holder holder = CreateMessageHolder(message)) {
                list.push_back(holder);
            }
        }
    }
    if (const std::int64_t end = m_messageManager->GetMaintenanceEndTime(); end > 0) {
        auto holder = std::make_shared<ChatMaintenanceMessageHolder>();
        holder->EndTime = end;
        // The notice takes the present time, which sorts it below everything from earlier seconds.
        holder->Timestamp = Time::UtcMilliseconds();
        list.push_back(holder);
    }
    SortMessages(list);
    // Only the newest request of each player stays. The team's record of a request and the chat's message of it are
    // one request, and only the team's record knows who has helped, so the row that stays keeps its helpers.
    for (std::size_t index = list.size(); index-- > 0;) {
        const auto request = std::dynamic_pointer_cast<LifeRequestMessageHolder>(list[index]);
        if (!request) continue;
        const auto later = std::find_if(
            list.begin() + static_cast<std::ptrdiff_t>(index) + 1, list.end(), [&request](const Holder& other) {
                const auto newer = std::dynamic_pointer_cast<LifeRequestMessageHolder>(other);
                return newer && newer->LifeRequest.playerTag == request->LifeRequest.playerTag;
            });
        if (later == list.end()) continue;
        LifeRequest& kept = std::static_pointer_cast<LifeRequestMessageHolder>(*later)->LifeRequest;
        // Helpers carry over only within one request, so help given to an older request never
        // counts for a newer one. If the kept row has B and the dropped one A and B, the kept row
        // ends with B and A.
        if (kept.requestId == request->LifeRequest.requestId) {
            for (const std::string& helper : request->LifeRequest.senderTags) {
                if (!kept.HasHelped(helper)) kept.senderTags.push_back(helper);
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return list;
}

// Compares whole seconds and keeps the given order within one. A team record at 5900 ms and the
// chat's message of the same request at 5200 ms both count as second 5, so the team's record,
// which was listed first, stays first, and it is the chat's that CreateMessageList keeps.
void ChatTabMessages::SortMessages(std::vector<Holder>& messages) {
    std::ranges::stable_sort(messages, {}, [](const Holder& holder) { return holder->Timestamp / 1000; });
}

// Makes the list's entry for a chat message, or returns null for one that gets no row. Besides
// that it hides the sending marker when a text passes through and may remove an outdated request
// from m_messages, so a caller must not hold an iterator into m_messages across the call.
ChatTabMessages::Holder ChatTabMessages::CreateMessageHolder(const std::shared_ptr<Chat::Message>& message) {
    if (const auto text = std::dynamic_pointer_cast<ChatMessage>(message)) {
        m_chatSendingMarker->SetActive(false);
        if (m_teamManager->ChatBlockHandler().IsBlocked(text->Tag)) return nullptr;
        auto holder = std::make_shared<ChatMessageHolder>();
        holder->ChatMessage = text;
        holder->Timestamp = text->Timestamp;
        return holder;
    }
    if (std::dynamic_pointer_cast<ChatMessageList>(message)) {
        throw std::logic_error("Received messagelist in createmessageholder!");
    }
    // A donation has no row of its own; OnNewMessage adds it to the request it answers.
    if (std::dynamic_pointer_cast<LifeDonateMessage>(message)) return nullptr;
    if (const auto request = std::dynamic_pointer_cast<Chat::LifeRequestMessage>(message)) {
        if (!MyTeam() || !MyTeam()->FindMember(request->Tag)) return nullptr;
        // The list holds one request per player. The same id again adds nothing; a different id
        // replaces the old entry, and the view is reset because the row it may hold is tied to the
        // address of the erased entry.
        for (auto existing = m_messages.begin(); existing != m_messages.end(); ++existing) {
            const auto old = std::dynamic_pointer_cast<LifeRequestMessageHolder>(*existing);
            if (!old || old->LifeRequest.playerTag != request->Tag) continue;
            if (old->LifeRequest.requestId == request->RequestId) return nullptr;
            m_messages.erase(existing);
            m_dynamicScrollRect->Reset();
            break;
        }
        auto holder = std::make_shared<LifeRequestMessageHolder>();
        holder->LifeRequest = LifeRequest::Set(*request);
        // A creation time of 0 means that none was given, and the time of the message stands in.
        holder->Timestamp = request->Created != 0 ? request->Created : request->Timestamp;
        return holder;
    }
    if (const auto status = std::dynamic_pointer_cast<ChatStatusMessage>(message)) {
        using enum ChatStatusMessage::ChatStatus;
        // Joining and promotion are the only status changes that have a row template.
        if (status->Status != JoinTeam && status->Status != Promote) return nullptr;
        auto holder = std::make_shared<MemberStatusMessageHolder>();
        holder->Status = status;
        holder->Timestamp = status->Timestamp;
        return holder;
    }
    if (const auto control = std::dynamic_pointer_cast<ChatControlMessage>(message)) {
        auto holder = std::make_shared<ChatMaintenanceMessageHolder>();
        holder->EndTime = control->EndTime;
        holder->Timestamp = control->Timestamp;
        return holder;
    }
    return nullptr;
}

void ChatTabMessages::ReCreateChatMessages() {
    std::vector<Holder> list = CreateMessageList(MyTeam());
    // The first test also guards back(): equal sizes then mean that neither list is empty. If both
    // lists match, the old entries stay, because the rows in view refer to their addresses and not
    // to those of the new ones.
    const bool same = !m_messages.empty() && m_messages.size() == list.size() &&
                      m_messages.back()->Timestamp == list.back()->Timestamp;
    if (!same) {
        m_dynamicScrollRect->Reset();
        m_messages = std::move(list);
    }
    ScrollToBottom();
}

void ChatTabMessages::OnNewMessage(const std::shared_ptr<Chat::Message>& message) {
    if (const auto history = std::dynamic_pointer_cast<ChatMessageList>(message)) {
        // After ResetList the list is empty, so the first batch builds everything at once, life
        // requests and notice included, instead of being put in front piece by piece.
        if (m_messages.empty()) {
            ReCreateChatMessages();
        } else if (history->Messages.empty()) {
            PopupHost::ShowFloatingText(m_noMoreMessages);
        } else {
            // Walks from the end of the batch, since each entry goes in at the front: 70, 71, 72
            // are inserted as 72, 71, 70 and so stand in their own order above the rest.
            for (auto old = history->Messages.rbegin(); old != history->Messages.rend(); ++old) {
                MessageReceived(*old, false);
            }
            // The view asks for the rows above once it is moved towards them.
            m_dynamicScrollRect->MoveUp(OlderRowsReveal);
        }
    } else if (const auto donation = std::dynamic_pointer_cast<LifeDonateMessage>(message)) {
        for (const Holder& holder : m_messages) {
            const auto request = std::dynamic_pointer_cast<LifeRequestMessageHolder>(holder);
            if (!request || request->LifeRequest.requestId != donation->RequestId) continue;
            request->LifeRequest.AddDonate(*donation);
            // Only a row in view has to be drawn again. The others are set up from the changed
            // entry when the view asks for them.
            if (const Ref<SceneObject> row = m_dynamicScrollRect->GetVisibleMessage(holder.get())) {
                row->GetComponent<LifeRequestMessage>()->Setup(this, request->LifeRequest);
            }
            break;
        }
    } else {
        MessageReceived(message, true);
    }
    if (m_scrollRectDragRefresh) m_scrollRectDragRefresh->Active(m_messageManager->MoreHistoryAvailable());
}

void ChatTabMessages::MessageReceived(const std::shared_ptr<Chat::Message>& message, bool isNew) {
    // Read before the entry is made and added: IsViewAtBottom looks for the row of the newest
    // entry, and one just added has no row yet.
    const bool atBottom = IsViewAtBottom();
    const Holder holder = CreateMessageHolder(message);
    if (!holder) return;
    if (const auto maintenance = std::dynamic_pointer_cast<ChatMaintenanceMessageHolder>(holder)) {
        const auto existing = std::ranges::find_if(m_messages, [](const Holder& each) {
            return std::dynamic_pointer_cast<ChatMaintenanceMessageHolder>(each) != nullptr;
        });
        if (existing != m_messages.end()) {
            if (const Ref<SceneObject> row = m_dynamicScrollRect->GetVisibleMessage(existing->get())) {
                SetMaintenanceEnd(*row, maintenance->EndTime);
            }
            return;
        }
    }
    // An older message gets no row here; the view asks for it through RequestMessageCallback once
    // it is moved up.
    if (!isNew) {
        m_messages.insert(m_messages.begin(), holder);
        return;
    }
    m_messages.push_back(holder);
    // A player who has scrolled up is left in place: the entry waits without a row, and the read
    // timestamp does not move.
    if (atBottom) {
        AddMessageToPosition(holder, DynamicScrollRect::Position::Bottom);
        ScrollToBottom();
        m_messageManager->UpdateLastChatMessageReadTimestamp();
    }
}

bool ChatTabMessages::IsViewAtBottom() const {
    return m_messages.empty() || m_dynamicScrollRect->IsMessageVisible(m_messages.back().get());
}

// Adds the row next to the given entry and tells the view whether there was one. With entries A, B
// and C, a reference to B gives C for the bottom and A for the top, while C has nothing below it.
// A null reference stands for a view without rows, which starts from the newest entry at the
// bottom. An address that is no longer in the list gives false.
bool ChatTabMessages::RequestMessageCallback(const void* reference, DynamicScrollRect::Position position) {
    using enum DynamicScrollRect::Position;
    if (!reference) {
        if (position != Bottom || m_messages.empty()) return false;
        AddMessageToPosition(m_messages.back(), Bottom);
        return true;
    }
    const auto found = std::ranges::find(m_messages, reference, &Holder::get);
    if (found == m_messages.end()) return false;
    if (position == Bottom) {
        if (found + 1 == m_messages.end()) return false;
        AddMessageToPosition(*(found + 1), Bottom);
    } else {
        if (found == m_messages.begin()) return false;
        AddMessageToPosition(*(found - 1), Top);
    }
    return true;
}

void ChatTabMessages::DisposeMessage(SceneObject* row) {
    SceneObjectPool::Dispose(row);
}

template <class T>
Ref<T> ChatTabMessages::CreateFromPool(const SceneObject* example) {
    const Ref<SceneObject> row = SceneObjectPool::New(example);
    // The pool's copies are not injected, and a row that comes back may have been made by another list.
    m_container->InjectInto(row.Get());
    row->GetTransform()->SetParent(m_messageRoot.Get(), Keep::Local);
    return row->GetComponent<T>();
}

// Writes the current name and avatar into the record behind the entry. For a player who is not
// found, both stay as the message brought them.
void ChatTabMessages::UpdateMemberDetails(std::string& nick, int& avatar, const std::string& tag) const {
    const auto [found, name, badge] = m_teamManager->FindPlayerDetails(tag);
    if (!found) return;
    nick = name;
    avatar = badge;
}

// Draws one entry: the type of the holder picks the template, and the row is filled before it is
// activated and handed to the view under the holder's address. The entry must already be in
// m_messages, or the view could not ask for its neighbours later.
void ChatTabMessages::AddMessageToPosition(const Holder& holder, DynamicScrollRect::Position position) {
    Ref<SceneObject> row;
    if (const auto request = std::dynamic_pointer_cast<LifeRequestMessageHolder>(holder)) {
        UpdateMemberDetails(request->LifeRequest.nick, request->LifeRequest.avatar, request->LifeRequest.playerTag);
        const auto view = CreateFromPool<LifeRequestMessage>(m_helpMessageExample->GetSceneObject());
        view->Setup(this, request->LifeRequest);
        row = view->GetSceneObject();
    } else if (const auto status = std::dynamic_pointer_cast<MemberStatusMessageHolder>(holder)) {
        UpdateMemberDetails(status->Status->Nick, status->Status->Avatar, status->Status->Tag);
        const bool promoted = status->Status->Status == ChatStatusMessage::ChatStatus::Promote;
        const auto view = CreateFromPool<ChatMemberStatus>(
            (promoted ? m_memberPromotedMessageExample : m_memberJoinedMessageExample)->GetSceneObject());
        view->Setup(*status->Status);
        row = view->GetSceneObject();
    } else if (const auto text = std::dynamic_pointer_cast<ChatMessageHolder>(holder)) {
        ChatMessage& message = *text->ChatMessage;
        UpdateMemberDetails(message.Nick, message.Avatar, message.Tag);
        const bool own = m_teamManager->OwnTag() == message.Tag;
        const auto view = CreateFromPool<ChatMessageRow>(
            (own ? m_chatMessageSelfExample : m_chatMessageOtherExample)->GetSceneObject());
        const Member* member = MyTeam() ? MyTeam()->FindMember(message.Tag) : nullptr;
        // Only a text of another current member gets the report and refresh actions. They outlast
        // this call, so they hold a Ref to the list and test it before use.
        if (!own && member) {
            const std::shared_ptr<ChatMessage> reported = text->ChatMessage;
            const Ref<ChatTabMessages> self = this;
            view->Setup(
                member, message,
                [self, reported] {
                    if (self) self->ReportAction(reported);
                },
                [self] {
                    if (self) self->Refresh();
                });
        } else {
            view->Setup(MyTeam() ? MyTeam()->LocalPlayer() : nullptr, message, {}, {});
        }
        Layout::Flush();
        row = view->GetSceneObject();
    } else if (const auto maintenance = std::dynamic_pointer_cast<ChatMaintenanceMessageHolder>(holder)) {
        row = CreateFromPool<Transform>(m_chatMaintenanceMessage.Get())->GetSceneObject();
        SetMaintenanceEnd(*row, maintenance->EndTime);
    }
    if (!row) return;
    row->SetActive(true);
    m_dynamicScrollRect->AddMessage(RectTransform::Of(row.Get()).Get(), holder.get(), position, true);
    // This also runs for rows the view asks for, so scrolling down to the newest entry marks the
    // chat as read.
    if (IsViewAtBottom()) m_messageManager->UpdateLastChatMessageReadTimestamp();
}

void ChatTabMessages::ScrollToBottom() {
    m_dynamicScrollRect->ScrollToBottom();
}

// The marker is moved behind its siblings each time, since rows added in the meantime would
// otherwise come after it. CreateMessageHolder hides it again when a text comes through.
void ChatTabMessages::SendingChatMessageToServer(bool sending) {
    m_chatSendingMarker->SetActive(sending);
    if (sending) {
        m_chatSendingMarker->GetTransform()->SetAsLastSibling();
        ScrollToBottom();
    }
}

// The view and the entries are emptied together, because the view's rows refer to entries by
// address.
void ChatTabMessages::ResetList() {
    m_dynamicScrollRect->Reset();
    m_messages.clear();
}

// Starts over, so that the next batch of history rebuilds the list. The team is remembered here so
// that the next OnTeamUpdated does not empty the list again for the same team.
void ChatTabMessages::OnChatConnected() {
    m_previousTeamId = MyTeam() ? std::optional(MyTeam()->teamId) : std::nullopt;
    ResetList();
}

// Entries belong to one team, so a change of id, or leaving the team, empties the list. With no id
// remembered nothing is emptied: going from none to a first team keeps what is there.
void ChatTabMessages::OnTeamUpdated() {
    const std::optional<std::string> teamId = MyTeam() ? std::optional(MyTeam()->teamId) : std::nullopt;
    if (m_previousTeamId && teamId != m_previousTeamId) {
        ResetList();
    }
    m_previousTeamId = teamId;
}

// Asks for the page just before the earliest known message: with 100 that is 70 to 99, and with 10
// it is 0 to 9. An earliest id of 0 or less leaves nothing to ask for.
Routine ChatTabMessages::OnRequestRefresh() {
    const std::int64_t earliest = m_messageManager->FindEarliestChatMessageId();
    if (earliest <= 0) co_return;
    co_await m_messageManager->RequestMessages(std::max<std::int64_t>(0, earliest - HistoryPage), earliest - 1);
}

void ChatTabMessages::MarkMessagesAsRead() {
    for (const auto& message : m_messageManager->Messages())
        message->Read = true;
}

// Whether a report is allowed depends on the sender, not on the single message. The list may be
// gone by the time the player confirms, hence the test of self in the popup's handler.
void ChatTabMessages::ReportAction(const std::shared_ptr<ChatMessage>& message) {
    ChatBlockHandler& blocks = m_teamManager->ChatBlockHandler();
    if (!blocks.IsReportAllowed(message->Tag)) {
        PopupHost::ShowFloatingText(m_alreadyReported);
        return;
    }
    const Ref<ChatTabMessages> self = this;
    const Ref<ConfirmationPopup> popup = ConfirmationPopup::Show(m_reportTitle, m_reportMessage, [self, message] {
        if (!self) return;
        self->m_teamManager->ReportMemberMessage(
            message->Tag, message->Id, ReportMessageRequest::Topic::Inappropriate,
            ReportMessageRequest::ReportType::Message,
            {self.Get(), [self, tag = message->Tag](bool success) { self->OnReportActionCompleted(success, tag); }});
    });
    if (popup) popup->Message()->SetArgument("nick", Markup::Isolate(message->Nick));
}

// The sender is marked as reported only on success, so a failed report leaves no mark behind.
void ChatTabMessages::OnReportActionCompleted(bool success, const std::string& senderTag) {
    if (!success) {
        PopupHost::ShowFloatingText(m_chatGenericError);
        return;
    }
    PopupHost::ShowFloatingText(m_chatReportSuccess);
    m_teamManager->ChatBlockHandler().SetReported(senderTag);
}

void ChatTabMessages::OnScreenChanged(int screenIndex) {
    if (screenIndex == ChatScreen) ScrollToBottom();
}

} // namespace PaddockMeta
