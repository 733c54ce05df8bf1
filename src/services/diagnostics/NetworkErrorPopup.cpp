/*
 * Shows a message at once from what is already known, then pings the game server and chooses again
 * when the ping ends. The status code is renewed together with the message, so both describe the
 * same moment.
 */
#include "services/diagnostics/NetworkErrorPopup.h"

#include "backend/operations/ClientOperationManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "services/diagnostics/InternetErrorState.h"

DESCRIBE(NetworkErrorPopup) {
    FIELDS(m_internetErrorState, UpdatingStatus);
    FIELD(ErrorNoInternet).TextId();
    FIELD(ErrorNoSkerryLogin).TextId();
    FIELD(ErrorNoServerConnection).TextId();
    FIELD(ErrorServerResponseInvalid).TextId();
    FIELD(ErrorOther).TextId();
}

void NetworkErrorPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_internetErrorState->Init();
}

void NetworkErrorPopup::OnStart() {
    OverrideSorting(GetComponent<Canvas>()->SortingLayerName(), 1);
    Refresh();
    StartRoutine(Ping());
}

Routine NetworkErrorPopup::Ping() {
    UpdatingStatus->SetActive(true);
    co_await m_internetErrorState->PingServer();
    UpdatingStatus->SetActive(false);
    Refresh();
}

void NetworkErrorPopup::Refresh() {
    m_internetErrorState->UpdateStatusText();
    SetContent({{"message", ChooseMessage()}});
}

const std::string& NetworkErrorPopup::ChooseMessage() const {
    // An override wins over every diagnosis, even without a connection.
    if (!m_messageOverride.empty()) {
        return m_messageOverride;
    }
    // The order goes from the widest cause to the narrowest: without a connection the logins may
    // be missing as well, and the first cause is the one to name.
    if (!m_internetErrorState->HasInternetConnectivity()) {
        return ErrorNoInternet;
    }
    if (!m_internetErrorState->IsSkerryLoggedIn()) {
        return ErrorNoSkerryLogin;
    }
    if (!m_internetErrorState->IsServerLoggedIn()) {
        return ErrorNoServerConnection;
    }
    using Status = ClientOperationManager::PlayerResponseStatus;
    const auto status = static_cast<Status>(m_internetErrorState->PlayerResponseStatus());
    // After these two statuses the response is not to blame, so the general text is shown.
    return status == Status::Ok || status == Status::PartialReject ? ErrorOther : ErrorServerResponseInvalid;
}
