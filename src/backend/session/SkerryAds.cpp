/*
 * Keeps a local picture of the ad kit and answers the game's questions from it. InitializeAds
 * creates the kit object, registers placements and attaches handlers, which write states, rewards
 * and new-content counts into maps keyed by placement. The getters read those maps, and the two
 * coroutines poll them to learn when an ad has ended. Dispose empties the maps and clears
 * m_isAdsInited, which also releases the waiting coroutines; InitializeAds may then run again.
 */
#include "backend/session/SkerryAds.h"

#include <algorithm>

#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "core/services/AnalyticsEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"

namespace {

using State = SkerryAds::State;
using RewardResult = SkerryAds::RewardResult;

// The first is width over height; the other two cap the feed's width and height as fractions of
// the screen.
constexpr float NewsFeedAspect = 9.0f / 16.0f;
constexpr float NewsFeedWidest = 0.8f;
constexpr float NewsFeedTallest = 0.9f;

// Both tables are indexed by the enum's numeric value, so their order must follow the kit's enums.
constexpr const char* StateNames[] = {"Hidden", "Shown", "Expanded", "Ready", "Failed"};
constexpr const char* RewardResultNames[] = {"RewardCanceled", "RewardCompleted", "RewardConfirmed", "RewardFailed"};

// The members of the game parameters that name the rewarded placements.
constexpr const char* RewardedPlacementKeys[] = {"VideoRewardOutOfMovesPlacement", "VideoRewardExtraLivePlacement",
                                                 "WinVideoAdChestPlacement", "LoseVideoAdChestPlacement"};

// False tells the kit handlers to drop the report, so that no entry is stored under an empty key.
bool IsNamed(const std::string& placement, const char* complaint) {
    if (placement.empty()) Debug::LogError(complaint);
    return !placement.empty();
}

// The viewing id goes into both events, so that a start can be paired with its end.
void SendVideoStarted(const std::string& viewingId, const std::string& category) {
    AnalyticsEvents::Send("videoad_started", {{"ad_type", viewingId}, {"ad_cat", category}});
}

void SendVideoCompleted(const std::string& viewingId, const std::string& category, RewardResult result,
                        double seconds) {
    AnalyticsEvents::Send("videoad_completed", {{"ad_type", viewingId},
                                                {"ad_cat", category},
                                                {"action", RewardResultNames[static_cast<int>(result)]},
                                                {"action_sub1", ToText(seconds, "F1")}});
}

} // namespace

// The height is what a width of 0.8 would need, capped at 0.9, and the width is then worked back
// from it. A 1080x1920 screen gives (0.1, 0.1, 0.8, 0.8). On 1920x1080 the cap applies: the height
// is 0.9 and the width about 0.285.
Rect SkerryAds::GetNewsFeedSize() {
    const float aspect = static_cast<float>(Screen::Size().x) / static_cast<float>(Screen::Size().y);
    const float height = std::min(aspect * NewsFeedWidest / NewsFeedAspect, NewsFeedTallest);
    const float width = height * NewsFeedAspect / aspect;
    return {(1 - width) / 2, (1 - height) / 2, width, height};
}

SkerryAds::SkerryAds(Ref<SkerryService> skerryService, Ref<SkerryServices> skerryServices)
    : m_skerryServices(std::move(skerryServices)), m_skerryService(std::move(skerryService)) {}

// Needs an existing session, which it dereferences. Further calls do nothing until Dispose has
// cleared the flag.
void SkerryAds::InitializeAds() {
    if (m_isAdsInited) return;
    m_ads = std::make_unique<Skerry::Ads>(*m_skerryServices->Session());
    m_ads->StartSession();
    m_placementPositions.clear();
    m_adsStates.clear();
    m_adsNewContentCount.clear();
    RegisterPlacements();
    ListenToKit();
    m_isAdsInited = true;
}

// Talks to the kit directly, because the public AddPlacementNormalized ignores calls until
// m_isAdsInited is set, which happens after this.
void SkerryAds::RegisterPlacements() {
    const Rect feed = GetNewsFeedSize();
    m_ads->AddPlacementNormalized(PlacementNewsFeed, 0, 0, 1, 1);
    m_ads->AddPlacementNormalized(PlacementFanShop, feed.x, feed.y, feed.width, feed.height);
    m_ads->AddPlacement(PlacementInterstitial);

    const Json& parameters = m_skerryServices->AppConfigData().Section("GameParameterData");
    for (const char* key : RewardedPlacementKeys) {
        // A placement that the configuration leaves empty is not registered.
        const std::string placement = parameters[key].StringOr("");
        if (!placement.empty()) m_ads->AddPlacement(placement);
    }
}

void SkerryAds::ListenToKit() {
    m_ads->SetStateChangedHandler({this, [this](const std::string& placement, State state) {
                                       if (!IsNamed(placement, "[ADS STATE] placement was NULL")) return;
                                       // The state is stored before it is emitted, so a subscriber
                                       // that calls GetAdState sees the new one.
                                       m_adsStates.Set(placement, state);
                                       m_placementStateSubject.Emit({placement, state});
                                   }});
    m_ads->SetRewardResultHandler({this, [this](const std::string& placement, RewardResult result, const std::string&) {
                                       if (IsNamed(placement, "[ADS REWARD RESULT] placement was NULL"))
                                           m_adsRewardResults.Set(placement, result);
                                   }});
    m_ads->SetNewContentHandler({this, [this](const std::string& placement, int count) {
                                     if (IsNamed(placement, "[ADS NEW CONTENT] placement was NULL"))
                                         m_adsNewContentCount.Set(placement, count);
                                 }});
}

// With the states gone, GetAdState answers Failed, which ends a waiting interstitial; the cleared
// flag ends a waiting rewarded video. Positions stay until the next InitializeAds.
void SkerryAds::Dispose() {
    if (m_ads) m_ads->Dispose();
    m_adsStates.clear();
    m_adsRewardResults.clear();
    m_adsNewContentCount.clear();
    m_isAdsInited = false;
}

// A call before InitializeAds is dropped, not queued, so the caller has to repeat it afterwards.
void SkerryAds::AddPlacementNormalized(const std::string& placement, float x, float y, float width, float height) {
    if (!m_isAdsInited) return;
    m_placementPositions.Set(placement, {x, y, width, height});
    m_ads->AddPlacementNormalized(placement, x, y, width, height);
}

Rect SkerryAds::GetPlacementScreenPosition(const std::string& placement) const {
    return m_placementPositions.GetOr(placement);
}

State SkerryAds::GetAdState(const std::string& placement) const {
    // An empty name is only logged here; the lookup still runs.
    IsNamed(placement,
            "[SkerryAds] GetAdState placement is NULL or EMPTY. This is caused probably from misconfiguration.");
    return m_adsStates.GetOr(placement, State::Failed);
}

bool SkerryAds::IsOnline() const {
    return m_skerryServices->IsLoggedIn() &&
           m_skerryService->InternetReachability().Value() != NetworkReachability::NotReachable;
}

bool SkerryAds::IsAdsReady(const std::string& placement) const {
    return IsOnline() && GetAdState(placement) == State::Ready;
}

bool SkerryAds::IsAdsReadyOrHidden(const std::string& placement) const {
    return IsAdsReady(placement) || (IsOnline() && GetAdState(placement) == State::Hidden);
}

// Counts Shown as well as Expanded, whereas IsAdsVisible accepts Expanded alone.
bool SkerryAds::IsAnyAdVisible() const {
    return std::ranges::any_of(
        m_adsStates, [](const auto& entry) { return entry.second == State::Shown || entry.second == State::Expanded; });
}

std::string SkerryAds::GetAdsStatesPrint() const {
    std::string text;
    for (const auto& [placement, state] : m_adsStates) {
        text += Format("{0} : {1}\n", placement, StateNames[static_cast<int>(state)]);
        if (const Rect* area = m_placementPositions.Find(placement)) {
            text += Format("{0} rect: ({1}, {2}, {3}, {4})\n", placement, area->x, area->y, area->width, area->height);
        }
    }
    return text;
}

void SkerryAds::Track(const std::string& placement, Skerry::Ads::EventType event) {
    if (m_isAdsInited && !placement.empty()) m_ads->TrackEvent(placement, event);
}

bool SkerryAds::ShowAds(const std::string& placement) {
    if (!m_isAdsInited || !m_ads->Show(placement)) return false;
    // Set at once, without waiting for the kit's report, so the placement stops counting as ready
    // and a second request for it is turned away.
    m_adsStates.Set(placement, State::Expanded);
    return true;
}

void SkerryAds::HideAds(const std::string& placement) {
    if (m_isAdsInited) m_ads->Hide(placement);
}

void SkerryAds::ShowInterstitial(const std::string& placement, Delegate<> onClose) {
    RunInterstitial(this, placement, std::move(onClose)).Start(m_skerryServices);
}

// The strings are taken by value because the coroutine outlives the caller's arguments.
Routine SkerryAds::RunInterstitial(Ref<SkerryAds> ads, std::string placement, Delegate<> onClose) {
    if (ads->IsAdsReady(placement) && ads->ShowAds(placement)) {
        // ShowAds has just set Expanded, so a Hidden left from earlier cannot end the wait early.
        // A vanished ads object counts as Failed.
        co_await Until([&] {
            const State state = ads ? ads->GetAdState(placement) : State::Failed;
            return state == State::Hidden || state == State::Failed;
        });
    }
    // Reached by both paths, so a caller that waits for the close can continue even when no ad was
    // shown.
    onClose();
}

Observable<SkerryAds::VideoAdResult> SkerryAds::ShowVideoForReward(const std::string& placement,
                                                                   const std::string& analyticsId) {
    // Keeps the result for late subscribers. The video runs under m_skerryService and not under a
    // subscription, so subscribing twice does not play it twice.
    const ReplaySubject<VideoAdResult> outcome;
    RunRewardedVideo(this, placement, analyticsId)
        .AsObservable()
        .Subscribe(m_skerryService, [outcome](VideoAdResult result) { outcome.CompleteWith(result); });
    return outcome;
}

Task<SkerryAds::VideoAdResult> SkerryAds::RunRewardedVideo(Ref<SkerryAds> ads, std::string placement,
                                                           std::string analyticsId) {
    // An ad that is not ready fails before any analytics event is sent.
    if (!ads->IsAdsReady(placement)) co_return VideoAdResult::Fail;

    const std::string viewingId = Random::Guid();
    const double startTime = Time::RealNow();
    // A result left from an earlier viewing of this placement would end the wait below at once and
    // could grant a second reward. It must go before the ad is shown, or a fresh result might be
    // removed instead.
    ads->m_adsRewardResults.Remove(placement);
    if (!ads->ShowAds(placement)) {
        SendVideoStarted(viewingId, analyticsId);
        SendVideoCompleted(viewingId, analyticsId, RewardResult::RewardFailed, 0);
        co_return VideoAdResult::Fail;
    }

    SendVideoStarted(viewingId, placement);
    // Ends on the kit's verdict, or when the ads object is disposed or gone; in those last cases
    // no result is found and RewardFailed stands in.
    co_await Until([&] { return !ads || !ads->m_isAdsInited || ads->m_adsRewardResults.Contains(placement); });
    const RewardResult result =
        ads ? ads->m_adsRewardResults.GetOr(placement, RewardResult::RewardFailed) : RewardResult::RewardFailed;
    SendVideoCompleted(viewingId, analyticsId, result, Time::RealNow() - startTime);

    // Completed and confirmed both earn the reward. A video canceled after 12 seconds is sent as
    // RewardCanceled with 12.0, and the caller gets Fail.
    const bool isEarned = result == RewardResult::RewardCompleted || result == RewardResult::RewardConfirmed;
    co_return isEarned ? VideoAdResult::Success : VideoAdResult::Fail;
}
