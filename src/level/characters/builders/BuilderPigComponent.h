#pragma once

#include <optional>
#include <vector>

#include "engine/async/ReactiveValue.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/characters/builders/PartBuilder.h"

class AudioComponent;
class Collider;
class DamageComponent;
class LevelObject;

// A pig that builds a leaning tower of jointed blocks where it lands, climbs it, and leaves its goal to a block on top.
class BuilderPigComponent : public PartBuilder {
    DESCRIBED(BuilderPigComponent, PartBuilder)

public:
    enum class State { NotStarted, Building, BuildingFinished };

    const ReactiveValue<State>& CurrentState() const { return m_currentState; }

    bool IsDone() const override { return m_currentState.Value() == State::BuildingFinished; }
    void Activate(LevelObject* attachedTo, Vector2 contactPoint, Vector2 contactNormal) override;
    void SetData(float maxHeight, bool isLevelGoal) override;
    bool CanActivateWhenCollidingWith(const LevelObject& other) const override;
    void CollectGoal(bool activated) override;

private:
    struct StructurePiece {
        Ref<LevelObject> spawnedBlock;
        Ref<Collider> collider;
        Vector2 spawnPosition{0};
        // The direction in which the tower grows from it.
        Vector2 normal{0};
        // By an explosive.
        bool replaceable = false;
    };
    // Each in its own object's space.
    struct JointPoints {
        Vector2 lower;
        Vector2 upper;
    };

    Routine BuildStructure(Ref<LevelObject> attachedTo, Vector2 contact, Vector2 normal);
    Routine BuildOnGround(Vector2 contact, Vector2 normal);
    Routine BuildOnBlock(Ref<LevelObject> attachedTo, Vector2 contact, Vector2 normal);
    // False when there is no room for another.
    Task<bool> AddBlock();
    Routine AddGoalBlock(Vector2 contactNormal);
    Ref<LevelObject> SpawnGoalBlock();
    void SwapTopForTnt();
    void RemoveTopPiece();
    void ClearBuilder();

    // From just beyond the top piece.
    std::optional<Vector2> FindAvailableAngleToBuild(Vector2 direction, float distance) const;
    static float CalculateOffset(const Collider* collider, Vector2 direction);
    static JointPoints CalculateJointPositions(const LevelObject* lower, const LevelObject& upper);
    void SpawnJoint(const LevelObject* upper, const LevelObject* lower, JointPoints points);
    Routine AnimateBlock(Ref<LevelObject> block);
    void AnimateClimbing(Ref<Transform> climber, Vector2 position, float rotation);

    // The gap between two pieces, in world units.
    float m_spacingPercBetweenBlocks = 0;
    Vector2 m_angleVariationRange{0};
    float m_checkAngleSector = 10;
    std::vector<Ref<SceneObject>> m_middleBlockTemplate;
    float m_middleBlockAngle = 0;
    Ref<SceneObject> m_tntTemplate;
    float m_tntAngle = 0;
    std::vector<Ref<SceneObject>> m_goalBlockTemplate;
    float m_goalBlockAngle = 0;
    Ref<SceneObject> m_jointTemplate;
    float m_jointOffset = 0;

    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<AudioComponent> m_audioComponent;

    ReactiveValue<State> m_currentState;
    // The topmost last.
    std::vector<StructurePiece> m_structure;
    bool m_isLevelGoal = false;
    SubscriptionSlot m_pigAnimation;
};
