#pragma once

#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class MessageManager;
class SceneObject;

// A dot that shows while the team chat holds what the player has not read.
class ChatMessageIndicator : public Behaviour {
    DESCRIBED(ChatMessageIndicator, Behaviour)

public:
    void CheckForNewMessages();

private:
    void OnEnable() override;
    void OnDisable() override;

    Inject<MessageManager> m_messageManager;
    Ref<SceneObject> m_notificationBip;
    Lifetime m_listening;
};
