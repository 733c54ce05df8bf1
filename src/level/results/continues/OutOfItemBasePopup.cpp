/*
 * Runs what the out-of-lives and similar popups share: offering a video, reporting how it went and
 * opening the shop. InitAds has to come before a video is asked for, as it stores the placement
 * that the request and the pause handler use. Success, failure and a missing ad service all end in
 * OnVideoEnded, unless a subclass overrides the handlers.
 */
#include "level/results/continues/OutOfItemBasePopup.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "level/session/ILevelShop.h"

DESCRIBE(OutOfItemBasePopup) {
    OPTIONAL_FIELDS(m_layoutAds, m_layoutNoAds);
    FIELDS(m_videoMovesAmountText, m_shopReason, m_difficultyAssets);
    INJECTS(m_skerryServices, m_coreProgress, m_difficultyContent, m_shop);
    METHODS(OnShowVideoAdClicked);
    type.Method("OpenShop", &OutOfItemBasePopup::OpenShopClicked);
}

void OutOfItemBasePopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_difficultyContent->SetDifficultyContent(m_difficultyAssets, FailScreenLayout().improvement);
}

GameParameterDataBase::FailScreenLayoutConfig OutOfItemBasePopup::FailScreenLayout() const {
    return m_metaGameParameters->Data().failScreenLayoutConfig;
}

Ref<SkerryAds> OutOfItemBasePopup::Ads() const {
    return m_skerryServices->SkerryAds();
}

bool OutOfItemBasePopup::InitAds(int unlockLevel, const std::string& placement) {
    m_placement = placement;
    // Reaching the unlock level is enough: with 10, a player at level 10 qualifies.
    m_showAds = Ads() && Ads()->IsAdsReady(placement) && m_coreProgress->CurrentSagaLevel() >= unlockLevel;
    if (m_showAds) {
        Ads()->AdsPlacementShown(placement);
    }
    // A popup may lack either layout, as both are optional fields.
    if (m_layoutAds) m_layoutAds->SetActive(m_showAds);
    if (m_layoutNoAds) m_layoutNoAds->SetActive(!m_showAds);
    return m_showAds;
}

void OutOfItemBasePopup::OnShowVideoAdClicked() {
    // Locked before the request, so that a second tap can't start another video; OnVideoEnded
    // unlocks them.
    SetButtonsInteractable(false);
    EventManager::Send(Event_UIAudio_Button("select"));
    if (!Ads()) {
        OnVideoRewardFailed();
        return;
    }
    Ads()
        ->ShowVideoForReward(m_placement, EXTRA_LIFE_AD_ANALYTICS_ID)
        .Subscribe(this, [this](SkerryAds::VideoAdResult result) {
            result == SkerryAds::VideoAdResult::Success ? OnVideoRewardComplete() : OnVideoRewardFailed();
        });
}

void OutOfItemBasePopup::OnVideoRewardComplete() {
    OnVideoEnded(true);
}

void OutOfItemBasePopup::OnVideoRewardFailed() {
    OnVideoEnded(false);
}

void OutOfItemBasePopup::OnVideoEnded(bool watched) {
    // Empties the member before the call, so that a new callback set from inside the old one isn't
    // wiped afterwards.
    std::exchange(callbackVideoReward, {})(watched);
    // Comes after the callback because that may have begun to close the popup, in which case the
    // buttons stay locked.
    SetButtonsInteractable(!IsClosing());
}

void OutOfItemBasePopup::OnAppPause(bool) {
    if (Ads() && Ads()->IsAdsVisible(m_placement)) {
        Ads()->HideAds(m_placement);
    }
}

void OutOfItemBasePopup::OpenShop(Delegate<> onClosed) {
    m_shop->VisitShop(EnumName(m_shopReason), std::move(onClosed));
}
