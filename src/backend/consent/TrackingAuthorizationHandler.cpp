/*
 * Asks the device for tracking permission while its status is undetermined, shows the game's own
 * explanation, and keeps a small state record in the user preferences as JSON text. The three are
 * independent: the check neither opens the popup nor touches the saved state, so it is for the
 * caller to combine them.
 */
#include "backend/consent/TrackingAuthorizationHandler.h"

#include "backend/consent/TrackingPermissionPopup.h"
#include "backend/session/KitCall.h"
#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TrackingAuthorizationHandler::TrackingState) {
    FIELDS(allowTracking, requestedTimes);
}

Routine TrackingAuthorizationHandler::TrackingAuthorizationCheck() {
    using Tracking = Skerry::TrackingAuthorization;
    if (!Tracking::IsAvailable() || Tracking::GetStatus() != Tracking::Status::NotDetermined) co_return;

    // Lives in the coroutine's frame, so it is still there when the answer ends the wait.
    KitCall request;
    m_trackingAuthorization.RequestAuthorization(request.Ends());
    co_await request.Done();
}

void TrackingAuthorizationHandler::ShowTrackingPermissionPopup(Delegate<void(bool)> responseAction) {
    const auto popup = PopupHost::Show<TrackingPermissionPopup>();
    // The popup leaves closing to the caller after an acceptance, so it is closed here before
    // responseAction runs.
    const auto accept = [popup, responseAction] {
        popup->CloseImmediate();
        responseAction(true);
    };
    popup->Setup({popup, accept}, {popup, [responseAction] { responseAction(false); }});
}

void TrackingAuthorizationHandler::SaveTrackingState(const TrackingState& state) {
    m_userPrefs->SetString(TRACKING_STATE, ToJsonText(state));
}

TrackingAuthorizationHandler::TrackingState TrackingAuthorizationHandler::LoadTrackingState() const {
    // Text that cannot be read as a state gives the default one: tracking off and zero requests.
    return TryFromJsonText<TrackingState>(m_userPrefs->GetString(TRACKING_STATE)).value_or(TrackingState());
}
