/*
 * Runs the bonfire's popups, from the start notice to the reward chest. The info popup shows a
 * countdown and the leaderboard, and the end popup dresses its chest by the player's place and
 * hands that place on as extra data. In the chest popup, Init hides the lights and the claim
 * button and Setup fills in the rewards. Opening starts once the popup has appeared, and timed
 * events inside the animation reveal lights and items. Only then does the claim button show;
 * claiming flies the rewards off, closes the popup and runs the close actions.
 */
#include "meta/events/collection/BonfireEventPopups.h"

#include <algorithm>

#include "backend/responses/LeagueEventResponse.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/streams/SkeletonExtensions.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/keys/Schedule.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Streams.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(BonfireEventStartPopup) {
    INJECTS(m_bonfireEvent);
}

const Meta::EventManagerBase& BonfireEventStartPopup::Manager() const {
    return *m_bonfireEvent;
}

DESCRIBE(BonfireEventInfoPopup) {
    FIELDS(m_durationLeft, m_infoTooltip, m_infoButton);
    INJECTS(m_bonfireEvent);
}

DESCRIBE(BonfireEventRewardChestPopup) {
    FIELDS(m_idleAnimation, m_openAnimation, m_skins, m_lightEvent, m_showItemsEvent, m_skeletonView, m_lights,
           m_rewardsRoot, m_showRewardsAnimation, m_hideChestAnimation, m_rewardTemplate, m_claimButtonRoot,
           m_claimButton);
    INJECTS(m_sceneObjectFactory);
}

DESCRIBE(BonfireEventEndPopup) {
    FIELDS(m_position, m_chest, m_skins);
    INJECTS(m_bonfireEvent, m_rewardManager);
}

namespace {

// After the popup has appeared, before the chest opens.
constexpr double ChestOpenDelaySeconds = 0.5;

} // namespace

void BonfireEventInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_infoTooltip->SetActive(false);
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { m_infoTooltip->SetActive(!m_infoTooltip->IsActive()); });
    ::EventManager::AsObservable(SimpleEvent::ReloginFromResume).Subscribe(m_disposables, [this] { CloseImmediate(); });

    // Taken once, so the countdown stays with the event that the popup was opened for, even if the
    // manager moves on to another.
    const auto event = m_bonfireEvent->GetCurrentEvent();
    // It goes on counting after the end, which a new event replaces.
    Every(m_disposables, RealSeconds(1), [this, event] {
        m_durationLeft->SetText(MetaUtils::ParseTime(m_bonfireEvent->GetTimeDurationTillEnd(event)));
    });
    // Fills the label straight away instead of leaving it to the repeating tick.
    m_durationLeft->SetText(MetaUtils::ParseTime(m_bonfireEvent->GetTimeDurationTillEnd(event)));
    m_activeEvent = event;
    CreateLeaderboard(m_bonfireEvent->CurrentEventScore());
}

void BonfireEventInfoPopup::OnAppeared() {
    Super::OnAppeared();
    ScrollToPlayer();
}

void BonfireEventInfoPopup::OnDestroy() {
    m_disposables.Dispose();
    Super::OnDestroy();
}

void BonfireEventEndPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // A place of 0 would be no place at all.
    if (Position() < 0) m_position->SetArgument("position", "-");
    // Also protects the next line: with no skins, size() - 1 would wrap round to a huge unsigned
    // value.
    if (m_skins.empty()) return;
    // Negative places are raised to 0 before the conversion to an unsigned type; otherwise -1
    // would turn into a huge number and pick the last skin. With 3 skins, place 1 takes skin 1,
    // place 7 takes skin 2 and -1 takes skin 0.
    const std::string& skin = m_skins[std::clamp<std::size_t>(std::max(Position(), 0), 0, m_skins.size() - 1)];
    m_chest->Player().SetSkin(skin);
}

LeaderboardEventManager<CollectionEventResponse>& BonfireEventEndPopup::EventManager() const {
    return *m_bonfireEvent;
}

// What the player has not opened, such as the group's share, is given quietly.
void BonfireEventEndPopup::OnDisappeared() {
    for (const auto& bundle :
         {m_bonfireEvent->GetExistingCooperativeRewardBundle(), m_bonfireEvent->GetExistingRewardBundle()}) {
        // Either bundle may be absent, in which case there is nothing to claim for it.
        if (bundle) m_rewardManager->ClaimReward(bundle->Id);
    }
    Super::OnDisappeared();
}

void BonfireEventRewardChestPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_lights->SetActive(false);
    m_claimButtonRoot->SetActive(false);
    // Subscribed before the opening can start, so that no event of the open animation is missed.
    SkeletonExtensions::EventAsObservable(&m_skeletonView->Player())
        .Subscribe(m_disposables, [this](const std::pair<TrackEntry*, TimedEvent>& report) {
            if (report.second.name == m_lightEvent) m_lights->SetActive(true);
            if (report.second.name == m_showItemsEvent) m_showRewardsAnimation->Play();
        });
    // First() limits this to one appearance, so the chest opens once.
    OnAppearedAsObservable().First().Subscribe(m_disposables, [this] { StartRoutine(Open()); });
    m_claimButton->Clicks().Subscribe(m_disposables, [this] { OnClaim(); });
}

Routine BonfireEventRewardChestPopup::Open() {
    co_await Seconds(ChestOpenDelaySeconds);
    // Resumes when the open animation has finished; the lights and the rewards come on during this
    // wait, through the events subscribed in Init.
    co_await SkeletonExtensions::PlayAnimationAsObservable(&m_skeletonView->Player(), m_openAnimation);
    m_hideChestAnimation->Play();
    // Claiming becomes possible only here, which also keeps the back button idle while the chest
    // opens.
    m_claimButtonRoot->SetActive(true);
}

void BonfireEventRewardChestPopup::Setup(const PaddockMeta::Reward& reward, Vector2, const std::any& extraData) {
    for (const Ref<Transform>& child : m_rewardsRoot->Children()) {
        Destroy(child->GetSceneObject());
    }
    for (const RewardItem& item : reward.items) {
        // An item that cannot fly adds an empty reference, which Claim skips.
        m_floaters.push_back(CreateItem(item, m_rewardsRoot));
    }
    // The pointer form of any_cast gives null, not an exception, when the data is empty or is not
    // exactly an int. The last skin is then used: index 2 of 3. With no skins this passes -1, and
    // SetSkin returns early.
    const int* placement = std::any_cast<int>(&extraData);
    SetSkin(placement ? *placement : static_cast<int>(m_skins.size()) - 1);
    m_skeletonView->Play(m_idleAnimation, true);
}

Ref<RewardObjectFloaterTargeting> BonfireEventRewardChestPopup::CreateItem(const RewardItem& item, Transform* parent) {
    const Ref<SceneObject> copy = m_sceneObjectFactory->Create(m_rewardTemplate, Vector3(0), 0, parent);
    copy->GetTransform()->SetPosition(parent->Position());
    copy->GetTransform()->SetLocalScale(Vector3(1));
    copy->GetComponent<RewardObjectFloater>()->Setup(item);
    // An item with no counter on screen to fly to stays in the chest and goes with the popup.
    const Ref<RewardObjectFloaterTargeting> targeting = copy->GetComponent<RewardObjectFloaterTargeting>();
    // An empty result does not remove the copy: it has been set up under the parent and stays
    // visible there.
    if (!targeting || !targeting->Init(item.itemType, item.itemID, item.amount)) return {};
    return targeting;
}

// A place past the last look takes the last; the player off the board, the first.
void BonfireEventRewardChestPopup::SetSkin(int placement) {
    if (m_skins.empty()) return;
    const std::string& name = m_skins[std::clamp<std::size_t>(std::max(placement, 0), 0, m_skins.size() - 1)];
    // The skin names are typed in as data, so one may be missing from the rig; the chest then
    // keeps the look it has and the name is logged.
    if (m_skeletonView->Player().HasSkin(name)) {
        m_skeletonView->Player().SetSkin(name);
    } else {
        Debug::LogError("Can't find skin with name '" + name + "'");
    }
}

void BonfireEventRewardChestPopup::OnClaim() {
    // Sets the flag and reads its old value in one step, so a second press during the flights does
    // nothing. Otherwise the rewards would fly twice and Claim would run twice.
    if (std::exchange(m_claimed, true)) return;
    StartRoutine(Claim());
}

// The close actions claim the bundle, as soon as the popup begins to close.
Routine BonfireEventRewardChestPopup::Claim() {
    std::vector<Routine> flights;
    for (const Ref<RewardObjectFloaterTargeting>& floater : m_floaters) {
        if (floater) flights.push_back(TaskOf([floater]() -> Routine { co_await floater->Run(); }));
    }
    // The flights run side by side, and closing waits for the slowest of them.
    co_await WhenAll(std::move(flights));
    Close();
    // The list is moved out before the loop, so each action runs once, and an action that touches
    // m_onCloseAction does not disturb the iteration.
    for (const Delegate<>& action : std::exchange(m_onCloseAction, {})) {
        if (action) action();
    }
}

void BonfireEventRewardChestPopup::BackButtonPress() {
    // Back counts as a press on the claim button, so it takes the same path and the same guard.
    // While the button is hidden, back does nothing.
    if (m_claimButtonRoot->IsActiveInHierarchy()) m_claimButton->Submit();
}

void BonfireEventRewardChestPopup::OnDisappeared() {
    Super::OnDisappeared();
    m_disposables.Dispose();
}
