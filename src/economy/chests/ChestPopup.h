#pragma once

#include "economy/chests/RewardChestPopup.h"
#include "ui/animation/SkeletonGraphicAnimator.h"

class AnimationCurveVariable;
class Button;
class GameEvent;
class Image;
class LocalizedRichText;

// A rigged chest that waits for a tap, jumps open and spills its items. Closing it is the claim.
class ChestPopup : public RewardChestPopup {
    DESCRIBED(ChestPopup, RewardChestPopup)

public:
    enum class Phase { Beginning, WaitToOpenChest, ChestPreparation, ChestOpen, End };
    friend ENUM_NAMES(Phase, Beginning, WaitToOpenChest, ChestPreparation, ChestOpen, End);

    void Init(const ContentTable& content) override;
    void Setup(const PaddockMeta::Reward& reward, Vector2 originPosition, const std::any& extraData) override;
    void Close() override;
    // Opens the chest or claims, whichever is being offered.
    void BackButtonPress() override;

    void OnTapToOpenClicked();
    void OnClaimClicked();

protected:
    using Animation = SkeletonGraphicAnimator::Animation;

    virtual Animation IdleAnimation() const { return {.name = "Idle", .loop = true}; }
    virtual Animation OpenAnimation() const { return {.name = "Jump"}; }
    virtual std::string ResolveAnimationName() const { return ResolveClip; }
    virtual void SetupRewards(const PaddockMeta::Reward& reward) { m_items = FormsOf(reward); }
    void OnAppeared() override;

    std::vector<RewardForm> m_items;

private:
    void SetupInternal(const PaddockMeta::Reward& reward);
    Routine OpeningSequence();
    Routine ChestOpeningSequence();
    void OnParticleEvent();
    void ShowTapToOpen(bool shown);
    void CopyFlightCurves(RewardObjectFloater& floater) const;

    Ref<Image> m_overlay;
    Ref<SceneObject> touchArea;
    // The claim panel.
    Ref<SceneObject> m_postOpen;
    Ref<Button> m_claimButton;
    Ref<Button> m_tapToOpenButton;
    Ref<LocalizedRichText> m_tapToOpenText;
    // The pill behind the tap text, where the chest opens over the map; it comes and goes with the text.
    Ref<SceneObject> m_tapToOpenPlate;
    Ref<Transform> m_chestsParent;
    Ref<SkeletonGraphicAnimator> m_chest;
    Ref<ClipPlayer> m_chestAnimation;
    Ref<ClipPlayer> m_glowAnimation;
    // The rays only come with the burst.
    Ref<SceneObject> m_chestParticles;
    Ref<SceneObject> m_raysParticles;
    // The rig's event at which the items appear.
    std::string m_skeletonEventName = "Particle";
    Ref<GameEvent> m_onEndEvent;
    // Each replaces the item template's own.
    Ref<AnimationCurveVariable> Position;
    Ref<AnimationCurveVariable> Scaling;
    Ref<AnimationCurveVariable> CurveAmount;
    Ref<AnimationCurveVariable> SpeedRandomization;
    Ref<AnimationCurveVariable> SpeedMultiplierPerX;
    Ref<AnimationCurveVariable> SpeedMultiplierPerY;

    Phase m_phase = Phase::Beginning;
    bool m_isClaimed = false;
    Ref<SceneObject> m_particlesInstance;
    Ref<SceneObject> m_raysParticlesInstance;
};

// Only its template is its own.
class SunChestPopup : public ChestPopup {
    DESCRIBED(SunChestPopup, ChestPopup)
};
