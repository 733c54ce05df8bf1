#pragma once

#include <vector>

#include "backend/kit/SupportRequests.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class Label;
class SupportDeskManager;
class TextInput;
class Transform;

// The help centre: the player's requests to customer support with the agents' answers, and a field to write another.
class SupportDeskPopup : public UI::Popup {
    DESCRIBED(SupportDeskPopup, UI::Popup)

public:
    void Send();
    void Refresh();

private:
    void OnStart() override;
    void Show(const std::vector<Skerry::SupportRequests::Request>& requests);

    Ref<Transform> m_list;
    Ref<SceneObject> m_rowTemplate;
    Ref<SceneObject> m_empty;
    Ref<TextInput> m_input;
    Ref<Button> m_send;
    Inject<SupportDeskManager> m_supportDeskManager;
};

// A mark beside the way to support, shown while an agent's answer is unread.
class UISupportDeskNotification : public Behaviour {
    DESCRIBED(UISupportDeskNotification, Behaviour)

private:
    void OnStart() override;

    Ref<SceneObject> m_notificationIcon;
    Inject<SupportDeskManager> m_supportDeskManager;
};
