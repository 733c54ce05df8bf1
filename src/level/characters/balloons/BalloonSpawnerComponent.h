#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/physics/Physics.h"
#include "level/characters/builders/PartBuilder.h"

class AnchorComponent;
class Chain;
class Collider;
class LevelObject;

// A builder that vanishes where it lands, and puts up a block with balloons tied to it. The balloons take over its
// goal; one that never builds leaves a loose balloon.
class BalloonSpawnerComponent : public PartBuilder {
    DESCRIBED(BalloonSpawnerComponent, PartBuilder)

public:
    void Setup() override;

    bool IsDone() const override { return m_isDone; }
    void Activate(LevelObject* attachedTo, Vector2 contactPoint, Vector2 contactNormal) override;
    void FreezeBuilder() override;
    void SetData(float maxHeight, bool /*isLevelGoal*/) override { m_maxHeight = maxHeight; }
    bool CanActivateWhenCollidingWith(const LevelObject& other) const override;
    void CollectGoal(bool activated) override;

private:
    static constexpr int MaxOverlapResults = 5;

    // The block that the balloons are tied to, as it was placed.
    struct Base {
        Ref<Collider> collider;
        Ref<AnchorComponent> anchor;
        Vector2 position;
        Vector2 normal;
    };

    Routine BuildStructure(Vector2 contact, Vector2 normal);
    Routine AddBalloon(Base base);
    Vector2 FindBalloonPlace(const Base& base, const LevelObject& balloon);
    bool OverlapsWithGround(Vector2 position, Vector2 halfSize);
    float FindAvailableHeightToBuild(const Collider* collider, Vector2 position, Vector2 normal) const;
    // Gives its links, which are hidden.
    std::vector<Ref<LevelObject>> SpawnChain(const Ref<AnchorComponent>& baseAnchor,
                                             const Ref<AnchorComponent>& balloonAnchor);

    // For all of its links together.
    float m_chainAnimationDuration = 0;
    // Otherwise the ties are ropes.
    float m_chainProbability = 0;
    Ref<SceneObject> m_rope;
    Ref<SceneObject> m_chain;
    Ref<SceneObject> m_goalBlockTemplate;
    int m_balloonAmount = 1;

    std::vector<Ref<Chain>> m_ties;
    // Kept between the ground tests, so that they cost no memory.
    Physics::ColliderList m_overlapResults = [] {
        Physics::ColliderList results;
        results.reserve(MaxOverlapResults);
        return results;
    }();
    bool m_isChain = false;
    bool m_isDone = false;
};
