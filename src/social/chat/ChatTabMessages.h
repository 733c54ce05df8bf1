#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/async/Task.h"
#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/scrolling/DynamicScrollRect.h"

class ChatMemberStatus;
class ChatMessageRow;
class MessageManager;
class SceneObject;
class Container;
class DynamicScrollRect;
class RectTransform;
class ScrollRectDragRefresh;
class TeamManager;
class Transform;
struct ChatMessage;
struct ChatStatusMessage;
namespace Chat {
struct Message;
}

namespace PaddockMeta {

class LifeRequestMessage;

// The chat's list: the team's open life requests, the chat's messages and a notice while the chat is down, in the
// order of their times. It follows the chat as messages come, and reports a member's text when asked.
class ChatTabMessages : public Behaviour {
    DESCRIBED(ChatTabMessages, Behaviour)

public:
    struct MessageHolder {
        virtual ~MessageHolder() = default;
        std::int64_t Timestamp = 0;
    };
    struct LifeRequestMessageHolder : MessageHolder {
        LifeRequest LifeRequest;
    };
    struct MemberStatusMessageHolder : MessageHolder {
        std::shared_ptr<ChatStatusMessage> Status;
    };
    struct ChatMessageHolder : MessageHolder {
        std::shared_ptr<ChatMessage> ChatMessage;
    };
    struct ChatMaintenanceMessageHolder : MessageHolder {
        std::int64_t EndTime = 0;
    };
    using Holder = std::shared_ptr<MessageHolder>;

    const std::optional<Teams::Team>& MyTeam() const;
    const std::vector<Holder>& Messages() const { return m_messages; }
    void Refresh();
    void ScrollToBottom();
    void SendingChatMessageToServer(bool sending);
    Routine OnRequestRefresh();
    void MarkMessagesAsRead();
    void ReportAction(const std::shared_ptr<ChatMessage>& message);
    void OnReportActionCompleted(bool success, const std::string& senderTag);
    // The team screen shows another of its screens; the chat's is 2, and it opens on the newest message.
    void OnScreenChanged(int screenIndex);
    std::vector<Holder> CreateMessageList(const std::optional<Teams::Team>& team);
    Holder CreateMessageHolder(const std::shared_ptr<Chat::Message>& message);
    static void SortMessages(std::vector<Holder>& messages);
    // Yes for an empty list, else whether the newest entry's row is in view.
    bool IsViewAtBottom() const;
    bool RequestMessageCallback(const void* reference, DynamicScrollRect::Position position);
    void DisposeMessage(SceneObject* row);
    void AddMessageToPosition(const Holder& holder, DynamicScrollRect::Position position);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReCreateChatMessages();
    void OnNewMessage(const std::shared_ptr<Chat::Message>& message);
    void OnChatConnected();
    void OnTeamUpdated();
    void MessageReceived(const std::shared_ptr<Chat::Message>& message, bool isNew);
    void ResetList();
    void UpdateMemberDetails(std::string& nick, int& avatar, const std::string& tag) const;
    // A row of that template from the pool, under the list, injected.
    template <class T>
    Ref<T> CreateFromPool(const SceneObject* example);

    Inject<TeamManager> m_teamManager;
    Inject<MessageManager> m_messageManager;
    Inject<Container> m_container;
    Ref<SceneObject> m_chatSendingMarker;
    Ref<SceneObject> m_refreshMarker;
    Ref<DynamicScrollRect> m_dynamicScrollRect;
    Ref<Transform> m_messageRoot;
    Ref<LifeRequestMessage> m_helpMessageExample;
    Ref<ChatMessageRow> m_chatMessageSelfExample;
    Ref<ChatMessageRow> m_chatMessageOtherExample;
    Ref<ChatMemberStatus> m_memberJoinedMessageExample;
    Ref<ChatMemberStatus> m_memberPromotedMessageExample;
    Ref<SceneObject> m_chatMaintenanceMessage;
    std::string m_reportTitle = "CHAT/reportTitle";
    std::string m_reportMessage = "CHAT/reportMessage";
    std::string m_chatGenericError = "CHAT/errorGeneric";
    std::string m_chatReportSuccess = "CHAT/reported";
    std::string m_noMoreMessages = "CHAT/noMoreMessages";
    std::string m_alreadyReported = "CHAT/alreadyReported";
    std::vector<Holder> m_messages;
    std::optional<std::string> m_previousTeamId;
    Ref<ScrollRectDragRefresh> m_scrollRectDragRefresh;
    // Owns the bus's handlers while the list is shown.
    Lifetime m_listening;
};

} // namespace PaddockMeta
