/*
 * Declares the chest widget, which its owner steers by calling Setup for a level and then Bounce
 * or a tooltip, while its own button and a map event trigger the info tooltip and the shake. The
 * assigned looks, texts and timings are fixed inputs, and the handle, name and tween at the end
 * are what changes at run time.
 */
#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/async/Tween.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class ChapterManager;
class ChestViewConfig;
class ClipPlayer;
class GenericSpriteMapping;
class Image;
class LocalizedRichText;
class MetaGameParameters;
class SpeechBubbleTooltip;
class StarChestManager;

// The chest at the end of the star bar. A banner announces one that opens a new episode or chapter.
class UIStarChest : public Behaviour {
    DESCRIBED(UIStarChest, Behaviour)

public:
    // Shows the chest that the stars from that level on complete.
    void Setup(int sagaLevel);
    // Finishes only when both tweens have, so it can be awaited before a reward is shown.
    Routine Bounce();
    void Shake();
    void ShowInfoTooltip();
    void ShowWelcomeToolTip();
    void ShowScroll();
    // Tells what the configuration allows, not whether the banner is visible now.
    bool IsScrollEnabled() const;

private:
    void OnStart() override;
    void OnDestroy() override { ReleaseChapterLook(); }

    void LoadChapterLook(int sagaLevel);
    void ReleaseChapterLook();
    void ShowLook(const ChestViewConfig& look);
    void SetBanner(const std::string& textId);
    void SetChapterBanner(int sagaLevel);
    Ref<SpeechBubbleTooltip> ShowTooltip(const std::string& textId);

    // Setup dereferences this look and the episode's without a check, so both must be assigned.
    Ref<ChestViewConfig> m_chestSnippet;
    Ref<ChestViewConfig> m_chestEpisode;
    // For a chapter whose own look cannot be loaded.
    Ref<ChestViewConfig> m_chestChapter;
    std::string m_scrollTextSceneKey = "GENERIC/newLocation";
    std::string m_scrollTextLandKey = "GENERIC/newWorld";
    std::string m_toolTipTextInfoKey = "GENERIC/starChestTooltip";
    std::string m_toolTipTextWelcomeKey = "TUTORIAL/StarChestTutorial";
    // A factor on the resting scale, not an absolute size.
    float m_bounceScale = 1.5f;
    float m_bounceDuration = 0.5f;
    float m_shakeDistance = 15;
    float m_shakeDuration = 0.5f;
    Ref<Image> m_image;
    Ref<Image> m_imageGlow;
    Ref<ClipPlayer> m_glowAnimation;
    Ref<Button> m_button;
    Ref<SceneObject> m_scroll;
    Ref<LocalizedRichText> m_scrollText;
    Ref<ClipPlayer> m_scrollAnimation;

    Inject<StarChestManager> m_starChestManager;
    Inject<ChapterManager> m_chapterManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<GenericSpriteMapping> m_genericSpriteMapping;

    // Filled only for a chapter's chest; the other types use the looks above.
    AssetHandleOf<Ref<ChestViewConfig>> m_chestViewHandle;
    // Taken from the look drawn last, and empty until there is one.
    std::string m_nameLocalizationKey;
    Tween m_shakeSequence;
};
