#pragma once

#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Label;
class MessageManager;
class TeamManager;

// How many of the team's members are in the chat now, of all of them.
class TeamOnlineMembers : public Behaviour {
    DESCRIBED(TeamOnlineMembers, Behaviour)

public:
    void UpdateCount();

private:
    void OnEnable() override;
    void OnDisable() override;

    Inject<MessageManager> m_messageManager;
    Inject<TeamManager> m_teamManager;
    Ref<Label> m_label;
    Lifetime m_listening;
};
