/*
 * Picks the next idle animation by a weighted draw from a configured list. Initialize stores the
 * list, which also notes the default idle and resets the draw count, and then registers the
 * component as the randomizer of its sibling idle component. GetNextIdleAnimation hands back the
 * current animation unchanged when no draw is allowed. CountPlaying upholds the group limits by
 * looking through the level's objects.
 */
#include "level/objects/animation/RandomIdleComponent.h"

#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/objects/animation/AnimationSkeletonController.h"

#include <algorithm>

DESCRIBE(RandomIdleComponent::IdleAnimationData) {
    FIELDS(animationName, weight, groupLimit);
}

DESCRIBE(RandomIdleComponent) {
    FIELDS(m_animations, m_randomizes, m_groupId, m_randomizeOnce);
    INJECTS(m_gameManager, m_idleAnimationComponent, m_physicsComponent);
}

void RandomIdleComponent::Initialize() {
    m_skeletonController = GetComponentInChildren<AnimationSkeletonController>();
    OverrideIdleAnimations(m_animations);
    EnableRandomizer(m_randomizes);
}

void RandomIdleComponent::EnableRandomizer(bool enabled) {
    m_randomizes = enabled;
    if (m_idleAnimationComponent) {
        m_idleAnimationComponent->SetAnimationRandomizer(enabled ? this : nullptr);
    }
}

void RandomIdleComponent::OverrideIdleAnimations(std::vector<IdleAnimationData> animations) {
    m_animations = std::move(animations);
    m_defaultIdle = m_idleAnimationComponent->IdleAnimationName();
    m_counter = 0;
}

bool RandomIdleComponent::IsInIdlePosition() const {
    return !m_physicsComponent || !m_physicsComponent->WasMoved();
}

std::string RandomIdleComponent::GetNextIdleAnimation(const std::string& currentIdleAnim) {
    const bool isListed = std::ranges::count(m_animations, currentIdleAnim, &IdleAnimationData::animationName) > 0;
    // An animation that is not in the list is kept, so a draw never replaces one that was set from
    // elsewhere.
    if (!m_randomizes || (m_randomizeOnce && m_counter >= 1) || !IsInIdlePosition() || !isListed) {
        return currentIdleAnim;
    }
    ++m_counter;
    float total = 0;
    for (const IdleAnimationData& idle : m_animations) {
        total += idle.weight;
    }
    const float draw = Random::Value();
    float share = 0;
    for (const IdleAnimationData& idle : m_animations) {
        share += idle.weight / total;
        // The shares add up: weights 1 and 3 give bounds of 0.25 and 1, so a draw of 0.2 takes the
        // first. If its group is full, the draw also lies under the next bound and the second is
        // taken. When no later entry has room either, the default idle is returned.
        if (draw <= share && (idle.groupLimit < 1 || CountPlaying(idle.animationName) < idle.groupLimit)) {
            return idle.animationName;
        }
    }
    return m_defaultIdle;
}

int RandomIdleComponent::CountPlaying(const std::string& animation) const {
    // Without a checkpoint the count is 0, so no group limit holds anything back.
    if (!m_gameManager->CurrentCheckpoint()) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(m_gameManager->LevelObjects(), [&](const Ref<LevelObject>& object) {
        const Ref<RandomIdleComponent> other = object ? object->GetLevelComponent<RandomIdleComponent>() : nullptr;
        return other && other->m_groupId == m_groupId && other->m_skeletonController &&
               other->m_skeletonController->MainTrackAnimationName() == animation;
    }));
}
