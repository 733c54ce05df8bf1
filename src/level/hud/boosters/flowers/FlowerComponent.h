#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/IDestroyable.h"

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"

#include <vector>

class ContactChainSearch;
class DestroyComponent;
class FlowerPushController;
class FlowerSproutBoosterConfig;
class JointManager;
class LevelObject;
class PhysicsBody;
class PhysicsComponent;
class SceneObject;
class SpriteRenderer;
class Transform;

// A flower that shoots out of the ground, stays a while and sinks back. While it grows it shoves what its stem
// overlaps, and less hard all that rests on that or is jointed to it.
class FlowerComponent : public LevelObjectComponent, public ICollidable, public IDestroyable {
    DESCRIBED(FlowerComponent, LevelObjectComponent)

public:
    // The distance at which the push on the rest of a structure has faded.
    static constexpr float MAX_EFFECT_HEIGHT = 20;

    void StartGrow(const FlowerSproutBoosterConfig& config);

    void FixedTick() override;
    void OnCollision(SceneObject* other, const std::vector<ContactPoint>&) override { OnTriggerCollision(other); }
    void OnTriggerCollision(SceneObject* other) override;
    void OnKilled() override;

private:
    using Structure = std::vector<Ref<LevelObject>>;
    // What a shoved body is part of, found once, and whether its immovable parts have been set free.
    struct PushTargetStatus {
        Structure connectedStructure;
        bool removedImmovables = false;
    };

    Routine Live();
    void Pose(float stemScale, float flowerScale);
    void ScaleLeaves(float scale);
    void Shove(const LevelObject& object, const PhysicsComponent& physics, Vector2 velocity,
               const Structure& overlapping);
    void AddPushToStructure(const Structure& structure, Vector2 velocity, const Structure& overlapping);
    // Found when it is first asked for.
    PushTargetStatus& StatusOf(const Ref<PhysicsBody>& body);
    void RemoveJoint(const PhysicsComponent& physics);

    Ref<SpriteRenderer> m_flowerSpriteRenderer;
    Ref<SpriteRenderer> m_stemSpriteRenderer;
    // At the top of the stem, as its child.
    Ref<Transform> m_pivot;
    std::vector<Ref<SceneObject>> m_flowerLeaves;
    float m_startFlowerScale = 1;
    float m_endFlowerScale = 2;
    Inject<ContactChainSearch> m_contactChainSearch;
    Inject<JointManager> m_jointManager;
    Inject<FlowerPushController> m_flowerPushController;
    InjectSibling<DestroyComponent> m_destroyComponent;

    Ref<const FlowerSproutBoosterConfig> m_config;
    OrderedMap<Ref<PhysicsBody>, PushTargetStatus> m_connectedStructures;
    // The scale of the grown stem, and the present one.
    float m_stemHeight = 1;
    float m_stemScale = 0;
    bool m_growing = false;
};
