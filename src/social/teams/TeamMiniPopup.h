/*
 * Declares a tooltip that works on a single member, handed over in Setup and kept until the next
 * Setup. It listens to the team only while enabled.
 */
#pragma once

#include <functional>
#include <string>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "ui/tooltips/ToolTip.h"

class SceneObject;
class TeamManager;

// What the player may do about another member: kick and promote for a leader in the member list, report in the
// chat, and block or unblock anywhere.
class TeamMiniPopup : public ToolTip {
    DESCRIBED(TeamMiniPopup, ToolTip)

public:
    // Where the popup was opened from, which decides the buttons: kick and promote belong to
    // MemberList, report to Chat.
    enum class Context { MemberList, Chat };
    friend ENUM_NAMES(Context, MemberList, Chat);

    using Action = std::function<void()>;

    void Setup(const Member& member, Context context, Action report, Action kick, Action promote, Action block,
               Action unBlock);
    // Shows exactly one of the block and unblock buttons, by asking the chat block handler about
    // the member.
    void SetBlockButtons(const Member& member);
    void Kick();
    void Promote();
    void Report();
    void Block();
    void UnBlock();

private:
    void OnEnable() override;
    void OnDisable() override;

    Inject<TeamManager> m_teamManager;
    Ref<SceneObject> ButtonKick;
    Ref<SceneObject> ButtonPromote;
    Ref<SceneObject> ButtonReport;
    Ref<SceneObject> ButtonBlock;
    Ref<SceneObject> ButtonUnBlock;
    std::string m_kickTitleKey = "TEAMS/kickTitle";
    std::string m_kickMessageKey = "TEAMS/kickMessage";
    std::string m_promoteTitleKey = "TEAMS/promoteTitle";
    std::string m_promoteMessageKey = "TEAMS/promoteMessage";
    std::string m_userBlocked = "TEAMS/blocked";
    std::string m_userUnBlocked = "TEAMS/unblocked";
    // A copy, so a member list that is rebuilt meanwhile can't change whom the buttons act on.
    Member m_member;
    // This and the two callbacks below may be empty; each is checked before it is called.
    Action m_reportCallback;
    Action m_blockCallback;
    Action m_unBlockCallback;
};
