#pragma once

#include "engine/scene/Behaviour.h"

#include <array>

class Animator;
class RigRenderer;

// Holds a bird's two bodies, the plain one and the livelier one, until the bird has chosen between them.
class BirdAnimatorVariants : public Behaviour {
    DESCRIBED(BirdAnimatorVariants, Behaviour)

public:
    struct VariantConfig {
        DESCRIBED(VariantConfig)

        Ref<RigRenderer> BirdAnimation() const;
        Ref<Animator> GetAnimator() const;

        Ref<SceneObject> root;
    };

    const VariantConfig& GetVariantConfig(bool newAnimations) const {
        return newAnimations ? m_newVariant : m_legacyVariant;
    }
    // The plain one, then the livelier one.
    std::array<const VariantConfig*, 2> AllVariantConfigs() const { return {&m_legacyVariant, &m_newVariant}; }
    // Shows the chosen one and destroys the other.
    void Apply(const VariantConfig& chosen) const;

private:
    VariantConfig m_legacyVariant;
    VariantConfig m_newVariant;
};
