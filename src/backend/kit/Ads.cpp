/*
 * Takes ad placements through their states with the help of the backend, the device's dialogs and
 * the kit's event queue. AddPlacement loads a new placement, Load makes it Ready or Failed, Show
 * puts up a dialog and then the ad, and Finish hides it and loads the next. A rewarded ad that was
 * played through passes Confirm first, so the backend's reply settles the reward. The handlers for
 * states and rewards are called from posted events, not from within the call that caused them.
 */
#include "backend/kit/Ads.h"

#include "backend/kit/Analytics.h"
#include "backend/kit/Session.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"

namespace Skerry {
namespace {

constexpr double ReloadSeconds = 30;

Ads::RewardResult ResultOf(DeviceOutcome outcome) {
    switch (outcome) {
        case DeviceOutcome::Succeeded: return Ads::RewardResult::RewardCompleted;
        case DeviceOutcome::Cancelled: return Ads::RewardResult::RewardCanceled;
        case DeviceOutcome::Failed: return Ads::RewardResult::RewardFailed;
    }
}

} // namespace

Ads::Ads(Session& session) : Service("Ads", &session) {}

void Ads::AddPlacement(const std::string& placement) {
    if (placement.empty()) throw std::invalid_argument("Placement identifier cannot be null or empty");
    // A repeated identifier inserts nothing, so adding a placement again neither resets nor
    // reloads it.
    if (m_placements.try_emplace(placement).second) Load(placement);
}

void Ads::AddPlacementNormalized(const std::string& placement, float x, float y, float width, float height) {
    AddPlacement(placement);
    // This also moves the area of a placement that had been added before.
    m_placements.at(placement).area = {x, y, width, height};
}

bool Ads::Show(const std::string& id) {
    const auto found = m_placements.find(id);
    if (found == m_placements.end() || found->second.state != State::Ready || !m_session) return false;
    // The callbacks below keep this reference. That holds because a std::map does not move its
    // elements when others are added, and nothing here erases one.
    Placement& placement = found->second;

    DeviceDialog dialog{.title = m_session->DialogText("adTitle"), .message = m_session->DialogText("adBody")};
    // Button 0 has to be the one that leads on to the ad, since the callback treats any other
    // index as a cancellation.
    dialog.buttons = {m_session->DialogText(placement.isRewarded ? "adWatch" : "close")};
    if (placement.isRewarded) dialog.buttons.push_back(m_session->DialogText("cancel"));

    // Set before the dialog opens, so that a second Show is refused and Hide has something to
    // finish.
    Report(id, State::Shown);
    Device::Current().ShowDialog(std::move(dialog), placement.showing, [this, id, &placement](int button) {
        if (button != 0) return Finish(id, RewardResult::RewardCanceled);
        Device::Current().ShowAd(id, placement.showing, [this, id, &placement](const DeviceAnswer& answer) {
            const RewardResult result = ResultOf(answer.outcome);
            if (result == RewardResult::RewardCompleted && placement.isRewarded) return Confirm(id);
            Finish(id, result);
        });
    });
    return true;
}

void Ads::Hide(const std::string& id) {
    const auto found = m_placements.find(id);
    // Only a placement that is being shown is finished, so hiding it twice does not report two
    // results.
    if (found != m_placements.end() && found->second.state == State::Shown) Finish(id, RewardResult::RewardCanceled);
}

void Ads::TrackEvent(const std::string& placement, EventType type, const std::string& id) {
    if (type == EventType::Available || type == EventType::Unavailable) {
        const char* name = type == EventType::Available ? "ads_placement_available" : "ads_placement_unavailable";
        Analytics::LogKitEvent(name, {{"placement", placement}});
    } else if (type != EventType::Impression && type != EventType::Click) {
        // The other branches take the four named types, so only a value outside the enumeration
        // gets here.
        throw std::invalid_argument(
            Format("You are not allowed to post {0} event for the given placement", static_cast<int>(type)));
    } else if (m_placements.contains(placement)) {
        Analytics::LogKitEvent(type == EventType::Click ? "ads_click" : "ads_impression",
                               {{"placement", placement}, {"id", id}});
    }
}

void Ads::Load(const std::string& id) {
    Send({"GET", "ads/1", PathWithId("placements/", id, "")}, [this, id](const Reply& reply) {
        // A body without a kind reads as "none", which leaves the placement Failed.
        const std::string kind = reply.body["kind"].StringOr("none");
        m_placements.at(id).isRewarded = kind == "rewarded";
        m_placements.at(id).ad = reply.body["ad"].StringOr("");
        Report(id, kind == "none" ? State::Failed : State::Ready);
        if (const int newItems = reply.body["newItems"].IntOr(0)) m_onNewContent(id, newItems);
        // Only a network failure is tried again, after 30 seconds. A placement that the backend
        // cannot fill stays Failed.
        if (reply.IsNetworkFailure()) PostEvent([this, id] { Load(id); }, ReloadSeconds);
    });
}

void Ads::Finish(const std::string& id, RewardResult result) {
    if (!Exists()) return;
    Placement& placement = m_placements.at(id);
    placement.showing.Reset();
    // Posted before Report posts Hidden, so the reward result is queued ahead of the state change.
    if (placement.isRewarded) PostEvent([this, id, result] { m_onRewardResult(id, result, ""); });
    Report(id, State::Hidden);
    // Callers look at the state once a frame, so Hidden has to stand for one before Ready can replace it.
    PostEvent([this, id] { Load(id); });
}

void Ads::Confirm(const std::string& id) {
    Send({"POST", "ads/1", PathWithId("placements/", id, "/views"), Json::Object({{"ad", m_placements.at(id).ad}})},
         [this, id](const Reply& reply) {
             // Unless the ad was hidden meanwhile, which finished it already.
             if (m_placements.at(id).state != State::Shown) return;
             // This is the one place that gives RewardConfirmed; any failed reply, a lost
             // connection included, gives RewardFailed.
             Finish(id, reply.Succeeded() ? RewardResult::RewardConfirmed : RewardResult::RewardFailed);
         });
}

void Ads::Report(const std::string& id, State state) {
    // The state changes at once, while the handler hears later of the state as it was at this
    // report.
    m_placements.at(id).state = state;
    PostEvent([this, id, state] { m_onStateChanged(id, state); });
}

} // namespace Skerry
