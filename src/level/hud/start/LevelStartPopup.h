/*
 * Declares the level banner and the state that its routines share. Init prepares it and SetData
 * fills it, while opening and closing arrive through the overrides of the popup base. The routines
 * run across many frames, so the counters, speed and tweens they use are members, not locals.
 */
#pragma once

#include "core/util/rules/LevelDifficulty.h"
#include "ui/inlevel/LevelPopup.h"

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"

#include <string>
#include <vector>

class CoreLevel;
class GrumbleMeterUI;
class IWinStreakManager;
class IWinStreakPanel;
class Image;
class LevelStartBoosterManager;
class LocalizedRichText;
class PopupAudio;
class RectTransform;
class RewardObjectFloater;
class SceneObject;
class SceneObjectFactory;
class Transform;
class UILevelStartIconContainer;
class WinStreakPanelLevelStart;
class WinStreakStage;

// The banner that announces a level, with its difficulty, the win streak's charges and the boosters that it starts
// with. It closes by itself, and a tap hurries it.
class LevelStartPopup : public Lumo::Popup {
    DESCRIBED(LevelStartPopup, Lumo::Popup)

public:
    // Each name is repeated in ENUM_NAMES below, so a new kind goes into both lists. Until it has
    // an entry in m_bannerImages it shows the first image.
    enum class BannerType { Saga, Brisa, SLT, TeamVsTeam };
    friend ENUM_NAMES(BannerType, Saga, Brisa, SLT, TeamVsTeam);

    // Ties one kind of banner to the object that shows it. The member has the same name as the
    // enum and hides it in here, hence the qualified spelling.
    struct BannerTypeData {
        DESCRIBED(BannerTypeData)

        LevelStartPopup::BannerType BannerType = LevelStartPopup::BannerType::Saga;
        Ref<SceneObject> ImageSceneObject;
    };

    // Seconds that the banner rests after sliding in when there is no win streak to show. A tap at
    // the start of the rest cuts it to 0.25 s.
    static constexpr float DURATION_ON_SCREEN = 1.25f;

    void Init() override;
    // Also chooses the win streak panel, which Present looks at once the banner has slid in, so
    // call it before opening.
    void SetData(const std::string& key, LevelDifficultyTag levelDifficultyTag, int level, BannerType bannerType);
    void DelayedClose(float delay);

private:
    void OnOpen() override;
    void OnClose() override;
    void OnScreenTap();
    void SetDifficultyTag(LevelDifficultyTag tag);
    void SetBanner(BannerType bannerType);
    void UpdateWinStreak();
    void SetAnnouncementIcons();
    // False when the level starts without any booster.
    bool ShowIcons(UILevelStartIconContainer& container);
    void UpdateLevelStartIcons();
    Tween Slide(float y);
    void FadeShade(float alpha);
    Routine Present();
    Routine DelayedCloseRoutine(float delay);
    Routine RunWinStreakFlow();
    Routine WinStreakFlow();

    Ref<RectTransform> root;
    Ref<LocalizedRichText> description;
    Ref<SceneObject> m_normalDifficultyTag;
    Ref<SceneObject> m_hardDifficultyTag;
    Ref<SceneObject> m_extremeDifficultyTag;
    Ref<WinStreakPanelLevelStart> m_winStreakAnnouncement3Tiers;
    Ref<WinStreakStage> m_winStreakStage;
    Ref<Transform> m_winStreakTarget;
    Ref<RewardObjectFloater> m_winStreakOrb;
    Ref<Transform> m_particlesRoot;
    Ref<GrumbleMeterUI> m_grumbleMeter;
    // The order matters: the first entry stands in for any kind that has none of its own.
    std::vector<BannerTypeData> m_bannerImages;
    Ref<Image> m_shade;
    // The first rides on the banner; the second takes over when that leaves.
    Ref<UILevelStartIconContainer> m_announcementIconContainer;
    Ref<UILevelStartIconContainer> m_iconContainer;
    Inject<IWinStreakManager> m_winStreakManager;
    Inject<CoreLevel> m_coreLevel;
    Inject<LevelStartBoosterManager> m_startBoosters;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    InjectSibling<PopupAudio> m_popupAudio;

    // Empty unless the streak brings charges.
    Ref<IWinStreakPanel> m_currentWinStreakPanel;
    // Landings in the current win streak flow, reset before the first orb is launched. It is also
    // the number of charges passed to the meter.
    int m_orbsArrived = 0;
    // Height of root as found by Init, and the target of the slide out.
    float m_originalStartYPos = 0;
    float m_shadeTargetAlpha = 0;
    // Divides the lengths of the tweens and multiplies the countdown, so it must stay above zero.
    // It is 1 at each opening and 5 after a tap.
    float m_activeSpeed = 1;
    bool m_isWinStreakActive = false;
    Tween m_slideTweenId;
    Tween m_fadeTweenId;
    // Holds the tap subscription and the running routines, which all end when OnClose clears it.
    SubscriptionBag m_disposable;
};
