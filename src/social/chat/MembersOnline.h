#pragma once

#include <memory>
#include <set>
#include <string>

namespace Chat {
struct Message;
}

// The members of the own team who are connected to the team chat now.
class MembersOnline {
public:
    int Count() const { return static_cast<int>(m_onlineUsers.size()); }
    const std::set<std::string>& MemberTags() const { return m_onlineUsers; }
    void Reset() { m_onlineUsers.clear(); }
    void OnNewMessage(const std::shared_ptr<Chat::Message>& message);

private:
    std::set<std::string> m_onlineUsers;
};
