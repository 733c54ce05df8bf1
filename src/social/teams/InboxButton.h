#pragma once

#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class InboxManager;
class Label;
class SceneObject;

// The count of lives waiting to be claimed, on the button that leads to them.
class InboxButton : public Behaviour {
    DESCRIBED(InboxButton, Behaviour)

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show();

    Inject<InboxManager> m_inboxManager;
    Ref<SceneObject> m_notification;
    Ref<Label> m_count;
    Lifetime m_listening;
};
