/*
 * Slides a banner in, holds it, and slides it out again. Init records where the banner starts and
 * how dark the shade gets, SetData fills in the content, and OnOpen starts Present. When
 * UpdateWinStreak has chosen a panel, the hold is a flight of orbs to the grumble meter; otherwise
 * it is a timed wait. Either way the routine hands the icons over and asks PopupManager to close.
 * A tap raises m_activeSpeed, which the slide, the fade and the timed wait share, and OnClose
 * clears m_disposable to stop whatever still runs.
 */
#include "level/hud/start/LevelStartPopup.h"

#include "core/util/rules/LevelType.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "level/birds/anger/GrumbleMeterUI.h"
#include "level/hud/start/LevelStartBoosterManager.h"
#include "level/hud/start/UILevelStartIcon.h"
#include "level/model/CoreLevel.h"
#include "level/presentation/audio/PopupAudio.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "level/results/winstreak/IWinStreakPanel.h"
#include "level/results/winstreak/WinStreakPanelLevelStart.h"
#include "level/results/winstreak/WinStreakStage.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/inlevel/PopupManager.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

DESCRIBE(LevelStartPopup::BannerTypeData) {
    FIELDS(BannerType, ImageSceneObject);
}

DESCRIBE(LevelStartPopup) {
    FIELDS(root, description, m_normalDifficultyTag, m_hardDifficultyTag, m_extremeDifficultyTag,
           m_winStreakAnnouncement3Tiers, m_winStreakStage, m_winStreakTarget, m_winStreakOrb, m_particlesRoot,
           m_grumbleMeter, m_bannerImages, m_shade, m_announcementIconContainer, m_iconContainer);
    INJECTS(m_winStreakManager, m_coreLevel, m_startBoosters, m_sceneObjectFactory, m_popupAudio);
}

namespace {

constexpr float ShownY = -300;
constexpr float SlideSeconds = 1;
constexpr float ShadeSeconds = 0.3f;
constexpr float HurriedSpeed = 5;
constexpr int MostOrbs = 3;
constexpr float OrbInterval = 0.3f;

} // namespace

void LevelStartPopup::Init() {
    Super::Init();
    m_announcementIconContainer->SetVisible(false);
    m_iconContainer->SetVisible(false);
    // Has to be read before the next line clears it, since OnOpen fades the shade up to this
    // value.
    m_shadeTargetAlpha = m_shade->Alpha();
    m_shade->SetAlpha(0);
    m_originalStartYPos = root->AnchoredPosition().y;
}

void LevelStartPopup::SetData(const std::string& key, LevelDifficultyTag levelDifficultyTag, int level,
                              BannerType bannerType) {
    description->SetArgument("level", level);
    description->SetText(key);
    SetDifficultyTag(levelDifficultyTag);
    UpdateWinStreak();
    SetAnnouncementIcons();
    SetBanner(bannerType);
}

void LevelStartPopup::SetDifficultyTag(LevelDifficultyTag tag) {
    m_normalDifficultyTag->SetActive(tag == LevelDifficultyTag::Normal);
    m_hardDifficultyTag->SetActive(tag == LevelDifficultyTag::Hard);
    m_extremeDifficultyTag->SetActive(tag == LevelDifficultyTag::Extreme);
}

void LevelStartPopup::SetBanner(BannerType bannerType) {
    auto chosen = std::ranges::find(m_bannerImages, bannerType, &BannerTypeData::BannerType);
    // A type without an image falls back to the first entry. With an empty list chosen stays at
    // the end, but it is dereferenced only inside the loop, which then does not run. Comparing
    // addresses rather than types keeps a single image on even if two entries share a type.
    if (chosen == m_bannerImages.end()) chosen = m_bannerImages.begin();
    for (const BannerTypeData& banner : m_bannerImages) {
        banner.ImageSceneObject->SetActive(&banner == &*chosen);
    }
}

void LevelStartPopup::UpdateWinStreak() {
    const int charges = m_winStreakManager->CurrentLevelRewards().AngeredShots;
    // Both conditions are needed: without charges, or in a type of level that does not count, both
    // panels are hidden and the pointer stays null, which sends Present to the timed wait.
    m_isWinStreakActive = charges > 0 && m_winStreakManager->CountsIn(m_coreLevel->LevelType());
    const bool inStages = m_isWinStreakActive && m_winStreakManager->ShowsStages();
    m_winStreakStage->GetSceneObject()->SetActive(inStages);
    m_winStreakAnnouncement3Tiers->GetSceneObject()->SetActive(m_isWinStreakActive && !inStages);

    const int level = m_winStreakManager->Level();
    m_currentWinStreakPanel = nullptr;
    if (inStages) {
        m_currentWinStreakPanel = m_winStreakStage;
        m_currentWinStreakPanel->Init(0, level);
    } else if (m_isWinStreakActive) {
        m_currentWinStreakPanel = m_winStreakAnnouncement3Tiers;
        // The tiers panel takes the streak as a fraction: level 2 of 4 gives 0.5, where whole
        // division would give 0. A maximum of 0 is raised to 1 to avoid dividing by zero.
        m_currentWinStreakPanel->Init(
            static_cast<float>(level) / static_cast<float>(std::max(m_winStreakManager->MaxLevel(), 1)), charges);
    }
}

void LevelStartPopup::SetAnnouncementIcons() {
    ShowIcons(*m_announcementIconContainer);
}

bool LevelStartPopup::ShowIcons(UILevelStartIconContainer& container) {
    if (!m_startBoosters->HasAnyBooster()) return false;
    container.Setup(m_startBoosters->HasExtraBird(), m_startBoosters->BrewerApplies());
    return true;
}

void LevelStartPopup::UpdateLevelStartIcons() {
    // Copied while the banner is still in place, so the second set of icons appears exactly where
    // the first one was. This has to happen before the close, which starts moving the banner away.
    m_iconContainer->GetTransform()->SetPosition(m_announcementIconContainer->GetTransform()->Position());
    if (!ShowIcons(*m_iconContainer)) return;
    m_announcementIconContainer->SetVisible(false);
    m_iconContainer->MoveToCenter();
}

void LevelStartPopup::OnOpen() {
    // Undoes the hurry left by a tap in an earlier opening, and must come before the slide and the
    // fade, which divide by it.
    m_activeSpeed = 1;
    EventManager::AsObservable(SimpleEvent::ScreenTapped).First().Subscribe(m_disposable, [this] { OnScreenTap(); });
    Super::OnOpen();
    m_popupAudio->PopupOpen();
    AudioWrapper::Instance().PostEvent("ui_game_level_start");
    FadeShade(m_shadeTargetAlpha);
    Present().Start(m_disposable);
}

Routine LevelStartPopup::Present() {
    co_await Slide(ShownY);
    co_await (m_currentWinStreakPanel ? RunWinStreakFlow() : DelayedCloseRoutine(DURATION_ON_SCREEN));
}

void LevelStartPopup::DelayedClose(float delay) {
    // Runs beside Present. Whichever wait is still going when the banner closes is stopped as
    // OnClose clears the bag.
    DelayedCloseRoutine(delay).Start(m_disposable);
}

// A tap hurries the wait along.
Routine LevelStartPopup::DelayedCloseRoutine(float delay) {
    // The speed is read again in each frame, so a tap counts in the middle of the wait. With 1 s
    // left, a tap brings the rest down to 0.2 s. A delay of zero or less closes without waiting
    // for a frame.
    for (float left = delay; left > 0; left -= Time::Delta() * m_activeSpeed) {
        co_await NextFrame();
    }
    UpdateLevelStartIcons();
    PopupManager::Close<LevelStartPopup>();
}

Routine LevelStartPopup::RunWinStreakFlow() {
    co_await WinStreakFlow();
    UpdateLevelStartIcons();
    PopupManager::Close<LevelStartPopup>();
}

Routine LevelStartPopup::WinStreakFlow() {
    const std::vector<Ref<SceneObject>> charges = m_currentWinStreakPanel->AngerObjects();
    // One orb per streak level, but no more than three and no more than the panel has charges:
    // level 5 with 3 charges gives 3, level 2 gives 2. With a count of 0 the loop and the wait
    // after it both pass at once.
    const int count = Math::Clamp(m_winStreakManager->Level(), 0, std::min<int>(MostOrbs, std::ssize(charges)));
    m_orbsArrived = 0;
    for (int orb = 0; orb < count; ++orb) {
        RewardObjectFloater::Spawn(m_winStreakOrb->GetSceneObject(), m_particlesRoot,
                                   charges[orb]->GetTransform()->Position(), *m_sceneObjectFactory)
            ->Init(m_winStreakTarget->Position(),
                   {this, [this] { m_grumbleMeter->UpdateExtraCharges(++m_orbsArrived); }}, true, true);
        charges[orb]->SetActive(false);
        co_await Seconds(OrbInterval);
    }
    // Counts landings, not launches, because the last orbs can still be in the air when the loop
    // ends. Each landing has already raised the meter by one charge.
    co_await Until([=, this] { return m_orbsArrived >= count; });
    EventManager::Send(SimpleEvent::DestructionMeterClicked);
}

void LevelStartPopup::OnScreenTap() {
    m_activeSpeed = HurriedSpeed;
    // Shortens the tweens already under way, to 0.2 s for the slide and 0.06 s for the shade.
    // Later ones pick the speed up when they are created.
    m_slideTweenId.SetDuration(SlideSeconds / m_activeSpeed);
    m_fadeTweenId.SetDuration(ShadeSeconds / m_activeSpeed);
}

void LevelStartPopup::OnClose() {
    // Comes first so that a waiting routine or a late tap cannot act on a banner that is already
    // leaving.
    m_disposable.Clear();
    m_popupAudio->PopupClose();
    AudioWrapper::Instance().PostEvent("ui_game_level_start_banner_out");
    // The base class closes only after the banner is back at its starting height, so the slide out
    // is seen to its end.
    Slide(m_originalStartYPos).OnComplete([this] { Super::OnClose(); });
    FadeShade(0);
}

Tween LevelStartPopup::Slide(float y) {
    // An opening slide may still be running when the banner closes, and two tweens would then pull
    // root to different heights. The new handle is kept for OnScreenTap and returned so that
    // callers can wait on it.
    m_slideTweenId.Cancel();
    m_slideTweenId =
        RectTweens::Move(root, {root->AnchoredPosition().x, y}, SlideSeconds / m_activeSpeed).Ease(Ease::Cubic::InOut);
    return m_slideTweenId;
}

void LevelStartPopup::FadeShade(float alpha) {
    m_fadeTweenId.Cancel();
    m_fadeTweenId = Tween::Alpha(m_shade, alpha, ShadeSeconds / m_activeSpeed);
}
