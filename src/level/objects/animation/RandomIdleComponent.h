#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/physics/PhysicsComponent.h"

#include <string>
#include <vector>

class AnimationSkeletonController;
class GameManager;

// Varies a character's idle by weighted draws, for as long as it stands where the level put it.
class RandomIdleComponent : public LevelObjectComponent, public IIdleAnimationRandomizer {
    DESCRIBED(RandomIdleComponent, LevelObjectComponent)

public:
    struct IdleAnimationData {
        DESCRIBED(IdleAnimationData)

        std::string animationName;
        float weight = 0;
        // How many of the group may play it at once; below 1, any number.
        int groupLimit = 0;
    };

    bool Enabled() const { return m_randomizes; }
    void EnableRandomizer(bool enabled);
    void OverrideIdleAnimations(std::vector<IdleAnimationData> animations);
    bool IsInIdlePosition() const;

    void Initialize() override;
    std::string GetNextIdleAnimation(const std::string& currentIdleAnim) override;

private:
    int CountPlaying(const std::string& animation) const;

    bool m_randomizes = false;
    std::vector<IdleAnimationData> m_animations;
    int m_groupId = 0;
    bool m_randomizeOnce = false;
    Inject<GameManager> m_gameManager;
    InjectSibling<IdleSkeletonAnimationComponent> m_idleAnimationComponent;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    std::string m_defaultIdle;
    Ref<AnimationSkeletonController> m_skeletonController;
    int m_counter = 0;
};
