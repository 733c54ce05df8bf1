#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/kit/Ads.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Rect.h"

class SkerryService;
class SkerryServices;

// The game's one door to advertising, for one backend session. It registers the placements once the player's consents
// are known, follows their states, and shows interstitials and rewarded videos. Neither of those times out.
class SkerryAds : public Object {
public:
    using State = Skerry::Ads::State;
    using RewardResult = Skerry::Ads::RewardResult;
    using PlacementState = std::pair<std::string, State>;

    enum class VideoAdResult { Success, Fail };

    static constexpr const char* PlacementNewsFeed = "NewsFeed.liveops";
    // The pause menu registers this one, with its own rectangle.
    static constexpr const char* PlacementCrossPromo = "NewsFeed.xp";
    static constexpr const char* PlacementFanShop = "NewsFeed.cpl";
    static constexpr const char* PlacementInterstitial = "LevelStartInterstitial.default";

    // A centred, upright 9:16 rectangle. Rectangles here are in fractions of the screen.
    static Rect GetNewsFeedSize();

    SkerryAds(Ref<SkerryService> skerryService, Ref<SkerryServices> skerryServices);

    void InitializeAds();
    bool IsInitialized() const { return m_isAdsInited; }
    void Dispose();

    void AddPlacementNormalized(const std::string& placement, float x, float y, float width, float height);
    // All zero when none was given.
    Rect GetPlacementScreenPosition(const std::string& placement) const;

    // Failed for a placement that nothing is known of.
    State GetAdState(const std::string& placement) const;
    Observable<PlacementState> PlacementStateObservable() const { return m_placementStateSubject; }
    // These two also need the player to be online and logged in.
    bool IsAdsReady(const std::string& placement) const;
    bool IsAdsReadyOrHidden(const std::string& placement) const;
    bool IsAdsVisible(const std::string& placement) const { return GetAdState(placement) == State::Expanded; }
    bool IsAnyAdVisible() const;
    int GetAdsNewContentCount(const std::string& placement) const { return m_adsNewContentCount.GetOr(placement); }
    const OrderedMap<std::string, RewardResult>& AdsRewardResults() const { return m_adsRewardResults; }
    // A line for each placement, for reading by eye.
    std::string GetAdsStatesPrint() const;

    // Reports that a button which offers the ad is on screen.
    void AdsPlacementShown(const std::string& placement) { Track(placement, Skerry::Ads::EventType::Available); }
    void AdsPlacementImpression(const std::string& placement) { Track(placement, Skerry::Ads::EventType::Impression); }

    // False, changing nothing, when there is no ad to show.
    bool ShowAds(const std::string& placement);
    void HideAds(const std::string& placement);
    // Calls back exactly once: when the ad has closed, or at once without one.
    void ShowInterstitial(const std::string& placement, Delegate<> onClose);
    // Starts at the call, and gives its one result to any subscriber, however late.
    Observable<VideoAdResult> ShowVideoForReward(const std::string& placement, const std::string& analyticsId);

private:
    // These two outlast the ads object, whose end is the end of the ad.
    static Routine RunInterstitial(Ref<SkerryAds> ads, std::string placement, Delegate<> onClose);
    static Task<VideoAdResult> RunRewardedVideo(Ref<SkerryAds> ads, std::string placement, std::string analyticsId);

    void RegisterPlacements();
    void ListenToKit();
    bool IsOnline() const;
    void Track(const std::string& placement, Skerry::Ads::EventType event);

    Subject<PlacementState> m_placementStateSubject;
    Ref<SkerryServices> m_skerryServices;
    Ref<SkerryService> m_skerryService;
    OrderedMap<std::string, State> m_adsStates;
    OrderedMap<std::string, RewardResult> m_adsRewardResults;
    OrderedMap<std::string, int> m_adsNewContentCount;
    OrderedMap<std::string, Rect> m_placementPositions;
    std::unique_ptr<Skerry::Ads> m_ads;
    bool m_isAdsInited = false;
};
