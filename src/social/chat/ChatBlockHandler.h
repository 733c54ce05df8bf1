#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

class TeamManager;
class UserData;
class UserPrefs;
struct Member;

// The members of the own team whom the player has blocked in the chat, which follow the account, and those reported
// today, which stay on the device: one report a member a day.
class ChatBlockHandler : public Object {
    DESCRIBED(ChatBlockHandler, Object)

public:
    static constexpr const char* BlockedKey = "Blocked";
    static constexpr const char* ReportedUsersKey = "ReportedUsers";

    struct BlockedUsers {
        DESCRIBED(BlockedUsers)

        std::string TeamId;
        std::vector<std::string> Users;
    };

    struct ReportedUser {
        DESCRIBED(ReportedUser)

        std::string Tag;
        // The day of the month, in local time.
        int Day = 0;
    };

    struct ReportedUsers {
        DESCRIBED(ReportedUsers)

        std::vector<ReportedUser> Users;
    };

    ChatBlockHandler(TeamManager& teamManager, UserData& userData, UserPrefs& userPrefs);

    bool IsBlocked(const std::string& playerTag) const;
    bool IsBlocked(const Member& member) const;
    void BlockMember(const Member& member);
    void UnBlockMember(const Member& member);
    bool IsReportAllowed(const std::string& tag);
    void SetReported(const std::string& tag);
    void Dispose();

private:
    void OnUserDataUpdated();
    void OnTeamUpdated();
    void SaveBlocked();
    void ResetStoredList();
    void SaveReported();
    // True when any was removed.
    bool RemoveExpiredReports();
    static int Today();

    TeamManager* m_teamManager;
    UserData* m_userData;
    UserPrefs* m_userPrefs;
    BlockedUsers m_blocked;
    ReportedUsers m_reported;
    // The user data came, and its team is still to come.
    bool m_teamPending = false;
};
