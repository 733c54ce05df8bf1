#pragma once

#include "economy/chests/RewardChestPopup.h"
#include "engine/assets/AssetHandle.h"

class AnimationCurveVariable;
class Button;
class ChestViewConfig;
class Image;
class IntroManager;
class LocalizedRichText;
class StarChestManager;
class StreamAnimationEventListener;

// Opens a star chest, with the look, title and sounds of its kind. Besides the reward it gives the token that reveals
// the next piece of the map. Its content "sagaLevel" is the level that earned it. The back key closes it at any point,
// and the reward is claimed all the same.
class StarChestPopup : public RewardChestPopup {
    DESCRIBED(StarChestPopup, RewardChestPopup)

public:
    void Init(const ContentTable& content) override;
    void Setup(const PaddockMeta::Reward& reward, Vector2 originPosition, const std::any& extraData) override;
    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    void OnDestroy() override;
    Routine CoAppear(std::string audioStateGroup, std::string audioState) override;
    Routine CoDisappear(std::string audioStateGroup, bool resetOverrideStateOnClose) override;

    void ChooseChest();
    void HandleChestViewLoaded();
    void SetChestVisuals(Ref<ChestViewConfig> config);
    Routine OpenChest();
    // The first click of each, and then nothing.
    Observable<> OpenButtonClicked();
    Observable<> ClaimButtonClicked();
    void OnChestEvent(const std::string& name);
    void PlayBounceSound(bool big);
    void ShowRewards();
    void CreateProgressToken();
    Routine ClaimFlow();
    std::string ChestSound(const char* moment) const;

    Ref<AnimationCurveVariable> m_progressTokenPositionCurve;
    Ref<AnimationCurveVariable> m_progressTokenScalingCurve;
    Ref<AnimationCurveVariable> m_progressTokenCurveAmount;
    Ref<AnimationCurveVariable> m_progressTokenSpeedX;
    Ref<AnimationCurveVariable> m_progressTokenSpeedY;
    Ref<LocalizedRichText> m_firstTitleText;
    Ref<LocalizedRichText> m_tapToOpenText;
    std::string m_snippetChestTitleKey = "METAFLOW/starChestUnlock";
    std::string m_episodeChestTitleKey = "CHAPTER/episodeCompleted";
    std::string m_chapterChestTitleKey = "CHAPTER/ChapterCompletedTitle";
    std::string m_welcomeGiftTitleKey = "RESOURCES/WelcomeGift";
    Ref<Button> m_tapToOpenButton;
    Ref<Image> m_backgroundImage;
    Ref<Transform> m_chestContainer;
    Ref<SceneObject> m_chestParticles;
    Ref<ClipPlayer> m_chestFrameAnimation;
    Ref<ChestViewConfig> m_chestSnippet;
    Ref<ChestViewConfig> m_chestEpisode;
    // For a chapter whose own look cannot be loaded.
    Ref<ChestViewConfig> m_chestChapter;
    Ref<SceneObject> m_tapToClaimContainer;
    Ref<Button> m_tapToClaimButton;

    Inject<IntroManager> m_introManger;
    Inject<StarChestManager> m_starChestManager;

    int m_sagaLevel = 0;
    PaddockMeta::Reward m_reward;
    Ref<ChestViewConfig> m_chestViewConfig;
    AssetHandleOf<Ref<ChestViewConfig>> m_chestViewHandle;
    Ref<ClipPlayer> m_chestAnimation;
    Ref<StreamAnimationEventListener> m_chestAnimationEventListener;
    // The middle of the ids of its sounds.
    std::string m_chestAudioType = "gen";
};
