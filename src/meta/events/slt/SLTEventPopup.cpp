/*
 * Fills the event screen and carries it from opening to claim. Init sets the map, the row, the
 * lives and the texts from the event manager's state, starts the countdown, and then lets
 * CheckReward see whether a chest is due. A mini chest goes first: its routine flies the badge,
 * fills the next mark, and either closes the popup or comes back to CheckReward for the big chest.
 * The row and the texts both take their count from ShownSetCount, so that they agree until the
 * claim moves them on. Subscriptions live in two bags, which OnDestroy empties.
 */
#include "meta/events/slt/SLTEventPopup.h"

#include <algorithm>
#include <memory>

#include "backend/operations/ClientOperationManager.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "level/session/SLTProgress.h"
#include "meta/events/slt/ChestProgressView.h"
#include "meta/events/slt/SLTEventManager.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "meta/events/slt/SLTLivesView.h"
#include "meta/events/slt/SLTMapProgressView.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

DESCRIBE(SLTEventPopup::MapProgressViewData) {
    FIELDS(Levels, ProgressView);
}

DESCRIBE(SLTEventPopup) {
    FIELDS(m_mapProgressViews, m_bigChest, m_timerText, m_levelSetText, m_playButtonTexts, m_bigChestInfoText,
           m_bigChestProgressText, m_tooltipText, m_livesView, m_tooltip, m_levelSetBadge, m_floater, m_infoButton,
           m_playButton, m_playButtonDisabled, m_closeButton, m_debugCompleteLevelButton);
    // May be null, so UpdateTexts tests it before use; the fields above are used without a test.
    OPTIONAL_FIELDS(m_levelSetBadgeNumber);
    INJECTS(m_sltManager, m_lifeManager, m_clientOperationManager, m_rewardManager, m_sceneObjectFactory);
    METHODS(OnClickPlayLevel);
}

DESCRIBE(SLTMiniChestPopup) {}
DESCRIBE(SLTBigChestPopup) {}

namespace {

constexpr double FlushSeconds = 30;
constexpr int SecondsPerHour = 3600;

} // namespace

// Each opening counts for the event's end report.
void SLTEventPopup::OnAppeared() {
    Super::OnAppeared();
    m_sltManager->OnEventUIScreenOpen();
}

// CheckReward has to come after the row and the texts are set, because a claim starts from what
// they show and moves it on by one set.
void SLTEventPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_tooltip->SetActive(false);
    StartTimer();
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { m_tooltip->SetActive(!m_tooltip->IsActive()); });
    // With no lives left the play button is off; a life gained while the popup is open can turn it
    // back on.
    m_lifeManager->LifeRefillObservable().Subscribe(m_eventDisposables, [this] { UpdatePlayButtonState(); });

    const int levels = m_sltManager->TotalLevelsInSet();
    // When no map has this length, none is touched, and the rest of the screen is still set up.
    if (std::ranges::none_of(m_mapProgressViews, [levels](const auto& map) { return map.Levels == levels; })) {
        Debug::LogErrorFormat("[SLT] Cannot find progress view for {0} levels", levels);
    } else {
        for (const MapProgressViewData& map : m_mapProgressViews) {
            if (map.Levels == levels) {
                map.ProgressView->Init(m_sltManager->Progress().LevelsCompleted(),
                                       m_sltManager->ShouldClaimMiniReward());
            } else {
                map.ProgressView->Hide();
            }
        }
    }
    m_bigChest->Init(ShownSetCount(), m_sltManager->TotalBigChestLevels());
    m_livesView->Setup();
    UpdateTexts();
    UpdatePlayButtonState();
    CheckReward();
    m_debugCompleteLevelButton->SetActive(false);
}

void SLTEventPopup::OnDestroy() {
    // The callbacks hold a bare `this`, so both bags are emptied before the base class takes the
    // popup down.
    m_eventDisposables.Clear();
    m_disposables.Clear();
    Super::OnDestroy();
}

// When the third set has just been finished, LastEventsCompleted is 3 and the result is 2: the
// title then names set 3 and the progress reads 2. After a restart EventsCompleted() is 3 and
// gives the same 2. The floor keeps a waiting chest from giving -1 while that count is 0.
int SLTEventPopup::ShownSetCount() const {
    const SLTProgress& progress = m_sltManager->Progress();
    if (m_sltManager->ShouldClaimMiniReward()) return progress.LastEventsCompleted - 1;
    // After a restart the server already counts the set whose chest still waits: it stays the set shown until its
    // chest is claimed, and the claim fills its own mark.
    if (MiniChestWaits()) return std::max(progress.EventsCompleted() - 1, 0);
    return progress.EventsCompleted();
}

bool SLTEventPopup::MiniChestWaits() const {
    return m_sltManager->ShouldHaveMiniReward() || m_rewardManager->IsRewardBundleAvailable(BundleSourceType::SltEvent);
}

// Without a set finished in this run, the count already holds the one whose chest waits.
int SLTEventPopup::ClaimedSetNumber() const {
    const SLTProgress& progress = m_sltManager->Progress();
    return m_sltManager->ShouldClaimMiniReward() ? progress.LastEventsCompleted : progress.EventsCompleted();
}

// The event is asked for anew on each tick. The stream completes, and so calls OnTimerEnded,
// either when there is no current event or when its time has run out. The null test must stay
// ahead of the second Map, which measures the event it is given.
void SLTEventPopup::StartTimer() {
    const Ref<SLTEventManager> manager = m_sltManager.Get();
    Streams::Interval(RealSeconds(1))
        .StartWith()
        .Map([manager] { return manager->GetCurrentEvent(); })
        .TakeWhile([](const SLTEventManager::Event& event) { return event != nullptr; })
        .Map([manager](const SLTEventManager::Event& event) { return manager->GetTimeDurationTillEnd(event); })
        .TakeWhile([](TimeSpan left) { return left.TotalSeconds() > 0; })
        .Subscribe(
            m_eventDisposables, [this](TimeSpan left) { m_timerText->SetText(MetaUtils::ParseTime(left)); }, {},
            [this] { OnTimerEnded(); });
}

// A claimable reward keeps the popup open past the end, so that the player can still receive it
// here.
void SLTEventPopup::OnTimerEnded() {
    m_timerText->SetText("-");
    if (!m_sltManager->HasAnyClaimableReward()) Close();
}

void SLTEventPopup::UpdateTexts() {
    const int sets = m_sltManager->TotalBigChestLevels();
    const int shown = ShownSetCount();
    m_levelSetText->SetArgument("currentSet", shown + 1);
    if (m_levelSetBadgeNumber) m_levelSetBadgeNumber->SetArgument("currentSet", shown + 1);
    m_bigChestInfoText->SetArgument("levelAmount", sets);
    m_bigChestProgressText->SetArgument("current", shown);
    m_bigChestProgressText->SetArgument("total", sets);
    const auto& config = m_sltManager->Config();
    // Whole hours, rounded down: 5400 seconds give 1, and less than 3600 gives 0.
    m_tooltipText->SetArgument("hours", config ? config->lifeRefillSeconds / SecondsPerHour : 0);
    m_tooltipText->SetArgument("totalLevels", sets);
}

void SLTEventPopup::UpdatePlayButtonState() {
    const int total = m_sltManager->TotalLevelsInSet();
    // While the chest is being claimed the button keeps the last level of the finished set.
    // Otherwise the number is held within the set: of 5 levels, 6 becomes 5 and 0 becomes 1. The
    // upper bound is at least 1 because std::clamp needs its bounds in order, which a total of 0
    // would break.
    const int number = m_sltManager->ShouldClaimMiniReward()
                           ? total
                           : std::clamp(m_sltManager->SltLevelNumber(), 1, std::max(total, 1));
    for (const Ref<LocalizedRichText>& text : m_playButtonTexts) {
        text->SetArgument("LevelNumber", number);
    }
    const bool disabled = m_lifeManager->Lives() == 0 || m_sltManager->CurrentSetCompleted();
    m_playButton->GetSceneObject()->SetActive(!disabled);
    m_playButtonDisabled->SetActive(disabled);
}

// The mini chest is tested first because its animation needs the open popup, which the big chest's
// claim closes. DoMiniRewardClaimAnimation calls this again after its own claim to go on to the
// big one.
void SLTEventPopup::CheckReward() {
    if (MiniChestWaits()) {
        ClaimWhenGranted(BundleSourceType::SltEvent, [this] { DoMiniRewardClaimAnimation().Start(this); });
    } else if (m_sltManager->ShouldHaveBigChestReward() ||
               m_rewardManager->IsRewardBundleAvailable(BundleSourceType::SltEventEpic)) {
        // It closes the popup, and goes on without it.
        const Ref<SLTEventManager> manager = m_sltManager.Get();
        ClaimWhenGranted(BundleSourceType::SltEventEpic,
                         [this, manager] { DoBigChestRewardClaimAnimation().Start(manager); });
    } else {
        UpdatePlayButtonState();
    }
}

// A chest already granted is claimed within this call. Otherwise the close button is off while the
// server is asked; it comes back if there is no chest or the request fails, and stays off for a
// claim, which closes the popup itself.
void SLTEventPopup::ClaimWhenGranted(BundleSourceType source, const std::function<void()>& claim) {
    if (m_rewardManager->IsRewardBundleAvailable(source)) return claim();

    m_closeButton->SetInteractable(false);
    // A failure and a silence of 30 seconds both end in the error handler. First() takes a single
    // answer, so the claim cannot be started twice.
    m_clientOperationManager->FlushAsObservable(RequestType::Optional)
        .Timeout(RealSeconds(FlushSeconds))
        .First()
        .Subscribe(
            m_disposables,
            [this, source, claim] {
                // Without the chest there is nothing to claim yet, and the popup can be left as usual.
                if (!m_rewardManager->IsRewardBundleAvailable(source)) return m_closeButton->SetInteractable(true);
                claim();
            },
            [this](const StreamError&) {
                m_closeButton->SetInteractable(true);
                PopupHost::Show<GenericErrorPopup>(
                    {{"title", "ERRORS/errorConnection"}, {"message", "ERRORS/errorTryAgain"}});
            });
}

Routine SLTEventPopup::DoMiniRewardClaimAnimation() {
    m_playButton->SetInteractable(false);
    co_await RealSeconds(1);
    const Ref<Transform> target = m_bigChest->GetTargetTransform();
    co_await RealSeconds(0.3);

    // Shared by the floater's callback and the wait below, so the flag lasts as long as either of
    // them.
    const auto arrived = std::make_shared<bool>(false);
    const Ref<RewardObjectFloaterSLT> badge =
        m_sceneObjectFactory->Create(m_floater, m_levelSetBadge->Position(), 0, GetTransform())
            ->GetComponent<RewardObjectFloaterSLT>();
    badge->Init(target->Position(), {this, [arrived] { *arrived = true; }}, true, true);
    badge->SetText(ClaimedSetNumber());
    m_levelSetBadge->GetSceneObject()->SetActive(false);
    co_await Until([arrived] { return *arrived; });

    // The row was set up one set short of ClaimedSetNumber(), so the next mark belongs to the
    // claimed set: for set 3, two marks stood filled, and the third joins them as the text turns
    // to 3.
    m_bigChest->SetNextItemCompleted();
    m_bigChestProgressText->SetArgument("current", ClaimedSetNumber());
    co_await RealSeconds(1);

    // Read before the claim, as it decides whether the popup closes at once or stays to play the
    // big chest.
    const bool bigChestNext = m_sltManager->ShouldHaveBigChestReward() ||
                              m_rewardManager->IsRewardBundleAvailable(BundleSourceType::SltEventEpic);
    const Observable<> claim =
        m_sltManager->ClaimChestReward(m_sltManager->RewardBundleType(), ChestType::SltMiniChest);
    if (!bigChestNext) {
        // Subscribed on the manager, not on the popup, so that the claim does not depend on the
        // popup closed next.
        claim.Subscribe(m_sltManager.Get());
        Close();
        co_return;
    }
    co_await claim;
    CheckReward();
}

Routine SLTEventPopup::DoBigChestRewardClaimAnimation() {
    m_playButton->SetInteractable(false);
    co_await RealSeconds(1);
    // Kept in a local because the popup may be gone after CloseImmediate: from there on the
    // routine must not touch a member.
    const Ref<SLTEventManager> manager = m_sltManager.Get();
    CloseImmediate();
    co_await manager->ClaimChestReward(BundleSourceType::SltEventEpic, ChestType::SltBigChest);
    co_await manager->CheckAvatarReward();
}

void SLTEventPopup::OnClickPlayLevel() {
    m_sltManager->StartLevel();
    Close();
}

Routine SLTEventPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    co_await NextFrame();
}
