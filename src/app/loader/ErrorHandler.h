#pragma once

#include <vector>
#include "core/events/EventManager.h"
#include "core/events/assets/GameEventListener.h"
#include "core/events/records/BackendEvents.h"
#include "engine/async/Subscription.h"
#include "engine/scene/Behaviour.h"

class CallbackData;
namespace UI {
class Popup;
}

// Turns network and disk errors into popups. One popup serves every error that comes while it is open.
class ErrorHandler : public Behaviour {
    DESCRIBED(ErrorHandler, Behaviour)

public:
    using NetworkError = ::NetworkError;

    void Init();
    void OnNetworkError(Ref<CallbackData> data);
    // The same for an error sent on the bus, which waits for nothing.
    void OnNetworkErrorEvent(const NetworkError& error);
    void OnDiskError();

    // Whether a popup that answers an error is open.
    bool ShowingError() const;

private:
    std::vector<GameEventListener> ErrorListeners;
    Ref<UI::Popup> m_networkPopup;
    Ref<UI::Popup> m_diskPopup;
    SubscriptionSlot m_diskErrorWait;
};
