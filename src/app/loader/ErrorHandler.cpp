#include "app/loader/ErrorHandler.h"

#include "app/loader/GameLoader.h"
#include "app/popups/DiskErrorPopup.h"
#include "core/events/assets/GameEventPayloads.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ErrorHandler) {
    FIELDS(ErrorListeners);
    METHODS(OnNetworkError, OnDiskError);
}

void ErrorHandler::Init() {
    for (GameEventListener& listener : ErrorListeners) {
        listener.StartListening(this);
    }
    EventManager::Connect(this, &ErrorHandler::OnNetworkErrorEvent);
}

void ErrorHandler::OnNetworkErrorEvent(const NetworkError& /*error*/) {
    OnNetworkError(CallbackData::Create());
}

void ErrorHandler::OnNetworkError(Ref<CallbackData> data) {
    m_networkPopup = PopupHost::GetOpenedPopup<NetworkErrorPopup>(/*showIfNotOpen=*/true);
    if (data) m_networkPopup->onClose.push_back(data->onCompleted);
}

void ErrorHandler::OnDiskError() {
    // Until the loader is through, the popup would have no texts, and the start goes on without it anyway.
    if (const Ref<GameLoader> loader = GameLoader::LoaderInstance(); loader && !loader->IsInitialized()) {
        m_diskErrorWait = After(this, Until([loader] { return loader->IsInitialized(); }), [this] { OnDiskError(); });
        return;
    }
    const bool wasOpen = PopupHost::IsOpen<DiskErrorPopup>();
    m_diskPopup = PopupHost::GetOpenedPopup<DiskErrorPopup>(/*showIfNotOpen=*/true);
    if (!wasOpen) m_diskPopup->onClose.push_back([] { GameLoader::LoaderInstance()->ReLogin(); });
}

// Read off the popups themselves, so that it holds however they are closed.
bool ErrorHandler::ShowingError() const {
    const auto isOpen = [](const Ref<UI::Popup>& popup) {
        return popup && popup->GetState() != UI::Popup::State::Closed;
    };
    return isOpen(m_networkPopup) || isOpen(m_diskPopup);
}
