#pragma once

#include <string>

#include "economy/chests/ChestPopup.h"

// A tier's chest, in the colours of its tier and place; its outline goes at the first tap.
class RaceEventChestPopup : public ChestPopup {
    DESCRIBED(RaceEventChestPopup, ChestPopup)

public:
    void Setup(const PaddockMeta::Reward& reward, Vector2 originPosition, const std::any& extraData) override;

protected:
    Animation OpenAnimation() const override { return {.name = "Open", .loop = false, .loopProbability = 1}; }
    std::string ResolveAnimationName() const override { return "ZarroRallyRewardChestPopup_Resolve"; }

private:
    Routine SetSkin(Ref<SkeletonGraphicAnimator> animator, std::string skin);

    Ref<SceneObject> m_outline;
    Ref<SkeletonGraphicAnimator> m_chestAnimator;
    Ref<Button> m_tapButton;
};
