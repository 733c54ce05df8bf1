/*
 * Gives every skin part below the block the same look, drawn once at random, and supplies the
 * block's damage and hit point factors.
 */
#include "level/flow/goals/HatchlingComponent.h"

#include "level/objects/hatchlings/HatchlingSkin.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/ComponentSearch.h"

DESCRIBE(HatchlingComponent) {
    FIELDS(hatchlingBlockHitpointNerf, selfDamageMultiplierGround, selfDamageMultiplierOtherBlocks);
}

void HatchlingComponent::Setup() {
    Super::Setup();
    // Inactive children are included, so parts that are shown later already match.
    for (const auto& skin : GetComponentsInChildren<HatchlingSkin>(Inactive::Include)) {
        skin->SetSkin(SelectedHatchlingType());
    }
}

int HatchlingComponent::SelectedHatchlingType() {
    // Drawn on first request, so siblings may ask before or after Setup and get the same answer.
    if (m_selectedHatchlingType < 0) m_selectedHatchlingType = RandomHatchlingLook();
    return m_selectedHatchlingType;
}

float HatchlingComponent::GetDamageMultiplierToSelfWhenInstigator(bool ground) const {
    return ground ? selfDamageMultiplierGround : selfDamageMultiplierOtherBlocks;
}
