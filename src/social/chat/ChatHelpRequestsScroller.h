#pragma once

#include "engine/async/Task.h"
#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "social/chat/ChatTabMessages.h"

class DynamicScrollRect;
class SceneObject;
class TeamManager;

namespace PaddockMeta {

// The chat's button that glides the list up to the next life request above the view that the player can still help
// with. It shows only while there is one.
class ChatHelpRequestsScroller : public Behaviour {
    DESCRIBED(ChatHelpRequestsScroller, Behaviour)

public:
    void ScrollToNextLifeRequest();
    // The nearest request above that row which is another player's and not yet helped.
    ChatTabMessages::Holder FindLifeRequestBeforeRow(const void* row) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine WatchAvailability();
    Routine Glide();

    Ref<ChatTabMessages> m_chatTabMessages;
    Ref<DynamicScrollRect> m_dynamicScrollRect;
    Inject<TeamManager> m_teamManager;
    Ref<SceneObject> m_scrollButton;
    ChatTabMessages::Holder m_scrollTarget;
    Lifetime m_watching;
    Lifetime m_scrolling;
};

} // namespace PaddockMeta
