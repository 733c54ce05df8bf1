#pragma once

#include "config/parameters/GameParameterDataBase.h"
#include "level/session/DifficultyContent.h"
#include "ui/popups/generic/TwoButtonCallbackPopup.h"

#include <vector>

class Label;

class CoreProgressBase;
class ILevelShop;
class SkerryAds;
class SkerryServices;

// Offers a way past something that has run out. Button 1 buys and button 2 declines; what that means is up to the
// callbacks that the opener sets.
class OutOfItemBasePopup : public TwoButtonCallbackPopup {
    DESCRIBED(OutOfItemBasePopup, TwoButtonCallbackPopup)

public:
    // The names are the shop's landing screens.
    enum class ShopReason { out_of_lives, out_of_moves };
    friend ENUM_NAMES(ShopReason, out_of_lives, out_of_moves);

    static constexpr const char* EXTRA_LIFE_AD_ANALYTICS_ID = "RewardVideo.ExtraLife";

    void Init(const ContentTable& content) override;
    void OnShowVideoAdClicked();
    void OpenShop(Delegate<> onClosed = {});

    // Told once whether the video was watched; it may set the next one.
    Delegate<void(bool)> callbackVideoReward;

protected:
    // Whether a video can be offered; if so, the ad service hears that it is.
    bool InitAds(int unlockLevel, const std::string& placement);
    // Each hands the one result to `callbackVideoReward` and gives the buttons back.
    virtual void OnVideoRewardComplete();
    virtual void OnVideoRewardFailed();
    GameParameterDataBase::FailScreenLayoutConfig FailScreenLayout() const;

    // The labels of what a video gives.
    std::vector<Ref<Label>> m_videoMovesAmountText;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<IDifficultyContent> m_difficultyContent;
    Inject<ILevelShop> m_shop;

private:
    void OnAppPause(bool paused) override;
    void OnVideoEnded(bool watched);
    void OpenShopClicked() { OpenShop(); }
    Ref<SkerryAds> Ads() const;

    // What shows when a video is offered, and when it is not.
    Ref<SceneObject> m_layoutAds;
    Ref<SceneObject> m_layoutNoAds;
    ShopReason m_shopReason = ShopReason::out_of_lives;
    DifficultyAssets m_difficultyAssets;
    Inject<SkerryServices> m_skerryServices;
    std::string m_placement;
    bool m_showAds = false;
};
