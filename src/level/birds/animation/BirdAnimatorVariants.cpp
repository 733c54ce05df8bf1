/*
 * Looks up the renderer and the animator below each variant's root, inactive objects included, and
 * leaves the bird with one body once a variant is applied.
 */
#include "level/birds/animation/BirdAnimatorVariants.h"

#include "core/util/logging/Debug.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"

DESCRIBE(BirdAnimatorVariants::VariantConfig) {
    FIELDS(root);
}

DESCRIBE(BirdAnimatorVariants) {
    FIELDS(m_legacyVariant, m_newVariant);
}

Ref<RigRenderer> BirdAnimatorVariants::VariantConfig::BirdAnimation() const {
    return root->GetComponentInChildren<RigRenderer>(Inactive::Include);
}

Ref<Animator> BirdAnimatorVariants::VariantConfig::GetAnimator() const {
    return root->GetComponentInChildren<Animator>(Inactive::Include);
}

void BirdAnimatorVariants::Apply(const VariantConfig& chosen) const {
    if (!chosen.root)
        return Debug::LogError("Failed to apply bird animator variant for " + Name() + ": invalid root object");
    for (const VariantConfig* variant : AllVariantConfigs()) {
        // Variants are told apart by address, so `chosen` has to be a reference that came from
        // GetVariantConfig. A copy would match neither, and both bodies would be destroyed.
        variant->root->SetActive(variant == &chosen);
        if (variant != &chosen) Destroy(variant->root);
    }
}
