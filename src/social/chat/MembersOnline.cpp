/*
 * Keeps the set of online tags in step with the chat: a user list replaces the whole set, while a
 * join or leave adds or removes one tag, so a repeated status changes nothing.
 */
#include "social/chat/MembersOnline.h"

#include "backend/responses/ChatMessages.h"

void MembersOnline::OnNewMessage(const std::shared_ptr<Chat::Message>& message) {
    if (const auto users = std::dynamic_pointer_cast<ChatUserList>(message)) {
        m_onlineUsers.clear();
        for (const ChatUserList::User& user : users->Users) {
            m_onlineUsers.insert(user.Tag);
        }
        users->Read = true;
    } else if (const auto status = std::dynamic_pointer_cast<ChatStatusMessage>(message)) {
        // Other statuses leave both the set and their Read mark untouched.
        if (status->Status == ChatStatusMessage::ChatStatus::Leave) {
            status->Read = true;
            m_onlineUsers.erase(status->Tag);
        } else if (status->Status == ChatStatusMessage::ChatStatus::Join) {
            status->Read = true;
            m_onlineUsers.insert(status->Tag);
        }
    }
}
