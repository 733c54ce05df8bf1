#pragma once

#include <map>
#include <string>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"
#include "engine/base/Rect.h"

namespace Skerry {

// The ad placements. The backend says which of them it can fill; an ad itself is simulated by a dialog of the device.
// A filled placement goes Ready, Shown, Hidden and Ready again; one that cannot be filled is Failed. A rewarded ad
// that was watched is confirmed by the backend, which rewards nothing else.
class Ads : public Service {
public:
    enum class State { Hidden, Shown, Expanded, Ready, Failed };
    enum class RewardResult { RewardCanceled, RewardCompleted, RewardConfirmed, RewardFailed };
    enum class EventType { Impression, Click, Available, Unavailable };

    using StateChangedHandler = Delegate<void(const std::string& placement, State)>;
    using RewardResultHandler = Delegate<void(const std::string& placement, RewardResult, const std::string& unused)>;
    using NewContentHandler = Delegate<void(const std::string& placement, int newItems)>;

    explicit Ads(Session& session);

    void StartSession() {}
    void AddPlacement(const std::string& placement);
    // The rectangle is in fractions of the screen.
    void AddPlacementNormalized(const std::string& placement, float x, float y, float width, float height);
    // False unless the placement is Ready.
    bool Show(const std::string& placement);
    void Hide(const std::string& placement);
    void TrackEvent(const std::string& placement, EventType type, const std::string& id = {});

    void SetStateChangedHandler(StateChangedHandler handler) { m_onStateChanged = std::move(handler); }
    void SetRewardResultHandler(RewardResultHandler handler) { m_onRewardResult = std::move(handler); }
    void SetNewContentHandler(NewContentHandler handler) { m_onNewContent = std::move(handler); }

private:
    struct Placement {
        State state = State::Hidden;
        bool isRewarded = false;
        // The backend's id of the ad that it served for a rewarded placement, which it must hear was watched.
        std::string ad;
        Rect area{0, 0, 1, 1};
        // Owns the dialog of the ad that is showing.
        Lifetime showing;
    };

    void Load(const std::string& id);
    void Finish(const std::string& id, RewardResult result);
    // Tells the backend that a rewarded ad was played through, and finishes once it has confirmed that.
    void Confirm(const std::string& id);
    void Report(const std::string& id, State state);

    std::map<std::string, Placement> m_placements;
    StateChangedHandler m_onStateChanged;
    RewardResultHandler m_onRewardResult;
    NewContentHandler m_onNewContent;
};

} // namespace Skerry
