#pragma once

#include "ui/popups/generic/ButtonCallbackPopup.h"

class InternetErrorState;

// Says which link to the game server is missing. Those who wait for it put their retry among its close actions.
class NetworkErrorPopup : public ButtonCallbackPopup {
    DESCRIBED(NetworkErrorPopup, ButtonCallbackPopup)

public:
    void Init(const ContentTable& content) override;
    // A text id to show instead of the diagnosis.
    void SetMessage(std::string textId) { m_messageOverride = std::move(textId); }

private:
    void OnStart() override;
    Routine Ping();
    void Refresh();
    const std::string& ChooseMessage() const;

    Ref<InternetErrorState> m_internetErrorState;
    std::string ErrorNoInternet;
    std::string ErrorNoSkerryLogin;
    std::string ErrorNoServerConnection;
    std::string ErrorServerResponseInvalid;
    std::string ErrorOther;
    // Shown while a ping runs.
    Ref<SceneObject> UpdatingStatus;
    std::string m_messageOverride;
};
