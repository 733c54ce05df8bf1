/*
 * Shows how a league event ended for the player and hands over what was won. Init picks reward or
 * no-reward mode, then fills in the place and the chest. The claim and OK buttons lead to
 * OnClaimRewards and OnNoRewardsClicked, which share m_claiming so that only the first click
 * counts. Each path ends by completing m_flowCompletedSubject, which tells whoever waits on the
 * popup that its flow is over.
 */
#include "meta/events/EventEndPopup.h"

#include "config/parameters/MetaGameParameters.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "meta/events/LeaderboardChestConfig.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(EventEndPopupBase) {
    FIELDS(m_rewardModeRoot, m_claimRewardsButton, m_positionTextRewardMode, m_noRewardModeRoot, m_okButton,
           m_positionTextNoRewardMode);
    OPTIONAL_FIELDS(m_chestRewardImage, m_closeOnClaim);
    INJECTS(m_rewardManager, m_chestConfig, m_gameParameters);
}

bool EventEndPopupBase::IsRewardMode() const {
    // An empty bundle counts as no reward, just like a missing one.
    const std::optional<InventoryItemBundle> bundle = Manager().GetExistingRewardBundle();
    return bundle && !bundle->IsEmpty();
}

void EventEndPopupBase::Init(const ContentTable& content) {
    Super::Init(content);
    m_claimRewardsButton->Clicks().Subscribe(m_disposables, [this] { OnClaimRewards(); });
    m_okButton->Clicks().Subscribe(m_disposables, [this] { OnNoRewardsClicked(); });

    // The mode is decided once, for the popup's whole life.
    const bool rewarded = IsRewardMode();
    m_rewardModeRoot->SetActive(rewarded);
    m_noRewardModeRoot->SetActive(!rewarded);
    const std::shared_ptr<LeagueEventResponse> ended = EndedRecord();
    // Has to be set before ShowChest, which picks the chest by it.
    if (ended) m_position = Manager().GetPlayerPosition(*ended);
    ShowChest(rewarded);
    // Without a record the place text stays untouched, though the mode and the chest are already
    // set.
    if (!ended) return;
    const Ref<LocalizedRichText>& place = rewarded ? m_positionTextRewardMode : m_positionTextNoRewardMode;
    // Off the board the player has no place, and a place of 0 would read as one.
    if (m_position < 0) {
        place->SetArgument("position", "-");
    } else {
        // Positions count from 0, so the winner's 0 is shown as 1.
        place->SetArgument("position", m_position + 1);
    }
}

// The place's chest; where the place has none with a picture, as off the board, the chest that the popup is drawn
// with; and no chest at all when nothing is owed. An image without a sprite would be a white square in the rays.
void EventEndPopupBase::ShowChest(bool rewarded) {
    if (!m_chestRewardImage) return;
    Ref<Sprite> chest = m_chestRewardImage->GetSprite();
    // The drawn sprite is replaced only if the lookup gives one, so a place without a picture
    // keeps it.
    if (rewarded && m_position >= 0) {
        if (Ref<Sprite> placed = m_chestConfig->GetChestImage(m_gameParameters->GetLeaderboardChest(m_position)))
            chest = std::move(placed);
    }
    m_chestRewardImage->SetSprite(chest);
    m_chestRewardImage->GetSceneObject()->SetActive(rewarded && chest);
}

void EventEndPopupBase::OnClaimRewards() {
    // Sets the flag and reads its old value in one step, so a second click returns before it can
    // apply the reward again.
    if (std::exchange(m_claiming, true)) return;
    const std::optional<InventoryItemBundle> bundle =
        m_rewardManager->GetExistingRewardBundle(Manager().RewardBundleType());
    // The bundle is looked up again on the click and may be gone by then; the flow still has to
    // complete.
    if (!bundle) return CloseAndEmitCompletion();

    const PaddockMeta::Reward reward = RewardManager::CreateRewardFromBundle(*bundle);
    RewardManager::FinishedCallback done;
    if (m_closeOnClaim) {
        Close();
        // The popup is already closing while the reward plays, so the callback belongs to the run
        // and captures the subject instead of this.
        done = {Owner::Run(), [completed = m_flowCompletedSubject](bool) { completed.CompleteWith(); }};
    } else {
        // Here the popup stays open until the reward is done, so it can own the callback itself.
        done = {this, [this](bool) { CloseAndEmitCompletion(); }};
    }
    m_rewardManager->ApplyReward(ChestType(), reward, Vector2(0), std::move(done), ExtraData());
}

void EventEndPopupBase::OnNoRewardsClicked() {
    if (std::exchange(m_claiming, true)) return;
    // No-reward mode also covers an empty bundle, so whatever either source still holds is claimed
    // here, without the presentation that ApplyReward is given a position for.
    for (const BundleSourceType source : {Manager().RewardBundleType(), Manager().CooperativeRewardBundleType()}) {
        if (const auto bundle = m_rewardManager->GetExistingRewardBundle(source))
            m_rewardManager->ClaimReward(bundle->Id);
    }
    CloseAndEmitCompletion();
}

void EventEndPopupBase::CloseAndEmitCompletion() {
    // Subscribed before Close(), so the closing cannot be missed. The run owns the subscription,
    // which therefore does not depend on the popup's lifetime.
    OnCloseAsObservable().First().Subscribe(Owner::Run(),
                                            [completed = m_flowCompletedSubject] { completed.CompleteWith(); });
    Close();
}

void EventEndPopupBase::BackButtonPress() {
    // Going through the button gives the back key the same path as a tap, m_claiming check
    // included.
    SceneObjectExtensions::SimulateClick(IsRewardMode() ? m_claimRewardsButton : m_okButton);
}

Routine EventEndPopupBase::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    // Waits a single frame and makes no use of the tool.
    co_await NextFrame();
}

void EventEndPopupBase::OnDestroy() {
    Super::OnDestroy();
    m_disposables.Clear();
}
