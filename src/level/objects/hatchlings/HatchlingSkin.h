#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class GameDatabase;
class HatchlingsAnimationSkeletonController;
class SpriteRenderer;

// Gives a hatchling its colour, by a type from 0 to 3.
class HatchlingSkin : public Behaviour {
    DESCRIBED(HatchlingSkin, Behaviour)

public:
    virtual void SetSkin(int hatchlingType) = 0;
};

// For a hatchling drawn from plain sprites.
class HatchlingCompoundSkin : public HatchlingSkin {
    DESCRIBED(HatchlingCompoundSkin, HatchlingSkin)

public:
    void SetSkin(int hatchlingType) override;

private:
    Ref<SpriteRenderer> m_renderer;
    Inject<GameDatabase> m_gameDatabase;
};

// For one with a rig.
class HatchlingSkeletonSkin : public HatchlingSkin {
    DESCRIBED(HatchlingSkeletonSkin, HatchlingSkin)

public:
    void SetSkin(int hatchlingType) override;

private:
    Ref<HatchlingsAnimationSkeletonController> m_skeletonController;
};
