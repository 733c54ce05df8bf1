#pragma once

#include "backend/kit/TrackingAuthorization.h"
#include "engine/async/Task.h"
#include "engine/reflect/Described.h"

class IUserPrefs;

// Asks for the device's permission to track the player, where the device has such a thing.
class TrackingAuthorizationHandler : public Object {
public:
    static constexpr const char* TRACKING_STATE = "TrackingState";

    struct TrackingState {
        DESCRIBED(TrackingState)

        bool allowTracking = false;
        int requestedTimes = 0;
    };

    explicit TrackingAuthorizationHandler(Ref<IUserPrefs> userPrefs) : m_userPrefs(std::move(userPrefs)) {}

    // Ends at once unless the device has yet to ask.
    Routine TrackingAuthorizationCheck();
    static void ShowTrackingPermissionPopup(Delegate<void(bool accepted)> responseAction);

    void SaveTrackingState(const TrackingState& state);
    TrackingState LoadTrackingState() const;
    void Dispose() { m_trackingAuthorization.Dispose(); }

private:
    Ref<IUserPrefs> m_userPrefs;
    Skerry::TrackingAuthorization m_trackingAuthorization;
};
