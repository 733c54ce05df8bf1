#pragma once

#include <optional>

#include "engine/inject/Inject.h"
#include "level/model/components/TargetComponent.h"
#include "level/objects/animation/FrogTargetSpriteConfig.h"

// Marks what a frog may swallow.
class FrogTargetComponent : public TargetComponent {
    DESCRIBED(FrogTargetComponent, TargetComponent)

public:
    bool IsTongueAttached() const { return m_isTongueAttached; }
    void AttachTongue();
    // Hides it inside the frog, where nothing can hurt it.
    void Swallow();
    void ReleaseTarget();

    // Its picture inside the frog.
    FrogTargetSpriteConfig::SpriteItem GetSprites() const;

private:
    void SimulateFirefly(bool simulate) const;

    Inject<FrogTargetSpriteConfig> m_spriteConfig;

    // As it was before a frog took hold; none while no frog has.
    std::optional<bool> m_indestructibleState;
    bool m_isTongueAttached = false;
};
