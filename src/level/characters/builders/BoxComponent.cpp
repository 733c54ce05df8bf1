/*
 * Turns a broken box into a number of builders thrown out in a fan. OnGoalRandomize has to come
 * first, as it draws the count that Activate later releases. OnDestroyed moves the state on and
 * waits, then Activate creates the builders one by one through ReleaseBuilder, and a Worker
 * routine for each drives it along its direction for a while. The box's goal stands for its
 * builders until they have been added to the checkpoint.
 */
#include "level/characters/builders/BoxComponent.h"

#include <cmath>
#include <vector>

#include "core/events/records/LevelObjectEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/scene/MiscUtils.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/characters/builders/BuilderComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/IGameManager.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/zones/KillZone.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(BoxComponent) {
    FIELDS(m_activateDelay, m_noDamageDuration, m_goalTypeInBox, m_numberOfGoalsToSpawn, m_explosionAngleDegrees,
           m_randomExplosionForce, m_forceDuration, m_killZoneDetectionRadius, m_randomMaxHeight, m_spawnedTemplate);
    OPTIONAL_FIELDS(m_viewRoot);
    FIELD(m_activateSoundTrigger).Sound();
    STATE(m_selectedAmount);
    INJECTS(m_gameManager, m_sceneObjectFactory, m_goalComponent);
}

DESCRIBE(BuilderPigBoxComponent) {}

RandomGoalData BoxComponent::OnGoalRandomize(int) {
    const Vector2Int range = m_numberOfGoalsToSpawn;
    // The upper end is raised by one because the integer draw leaves it out: a range of 2 to 4
    // gives 2, 3 or 4.
    m_selectedAmount = Random::Range(range.x, range.y + 1);
    if (m_goalComponent) m_goalComponent->SetGoalAmount(m_selectedAmount);
    return {m_selectedAmount, m_goalTypeInBox};
}

void BoxComponent::OnDestroyed() {
    // Leaving NotActivated at once makes a repeated call during the delay do nothing, so the
    // builders come out only once.
    if (m_currentState.Value() != State::NotActivated) return;
    m_currentState.SetValueAndNotify(State::ActivationImminent);
    if (m_viewRoot) m_viewRoot->SetActive(false);
    MiscUtils::SafeDelayedCall(this, m_activateDelay, [this] {
        EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
        Activate();
    });
}

void BoxComponent::Activate() {
    m_currentState.SetValueAndNotify(State::Activated);
    if (!m_activateSoundTrigger.empty()) AudioWrapper::Instance().PostEvent(m_activateSoundTrigger);

    const Vector2 offset =
        KillZone::IsNearRightEdge(GetTransform()->Position2D(), m_killZoneDetectionRadius) ? VectorLeft : Vector2(0);
    const Vector2 fan = m_explosionAngleDegrees;
    std::vector<Ref<Collider>> released;
    for (int index = 0; index < m_selectedAmount; ++index) {
        // A lone builder gets a random angle in the fan, which also keeps the division below from
        // being by zero. Several are spread evenly: 3 builders with a fan of 45 to -45 get 45, 0
        // and -45.
        const float angle = m_selectedAmount == 1
                                ? Math::Lerp(fan.x, fan.y, Random::Value())
                                : fan.x - (std::abs(fan.x) + std::abs(fan.y)) * index / (m_selectedAmount - 1);
        const Ref<Collider> collider = ReleaseBuilder(offset + Math::Rotate(VectorUp, angle))
                                           ->GetLevelComponent<CollisionComponent>()
                                           ->Collider2D();
        // All builders start at the same point, so each new one ignores those before it; otherwise
        // they would push each other off their directions.
        for (const Ref<Collider>& other : released) {
            collider->IgnoreCollision(other);
        }
        released.push_back(collider);
    }
    // Only now that the builders count, so that the goal never seems to be met in between.
    if (m_goalComponent) m_goalComponent->SetGoalAmount(0);
}

Ref<LevelObject> BoxComponent::ReleaseBuilder(Vector2 direction) {
    // The template must carry a builder, damage, level object, game state dependency and physics
    // body, as all of them are fetched below without a check.
    const Ref<SceneObject> object =
        m_sceneObjectFactory->Create(m_spawnedTemplate, {GetTransform()->Position2D(), 0}, 0, GetTransform()->Parent());
    object->SetLayer("Builder");
    const Vector2Int heights = m_randomMaxHeight;
    object->GetComponent<IStructureBuilder>()->SetData(Random::Range(heights.x, heights.y), true);
    // Protects the builder for a moment, as it starts where the box has just broken.
    object->GetComponent<DamageComponent>()->EnableDamage(false, m_noDamageDuration);

    const Ref<LevelObject> builder = object->GetComponent<LevelObject>();
    m_gameManager->AddDependency(object->GetComponent<IGameStateDependency>());
    m_gameManager->SpawnNewElementToCurrentCheckpoint(builder, false);
    StartRoutine(Worker(object->GetComponent<PhysicsBody>(), direction));
    return builder;
}

Routine BoxComponent::Worker(Ref<PhysicsBody> builder, Vector2 direction) {
    // The velocity is set again at each fixed step, so gravity and knocks can't wear it down until
    // the time is up. The reference is checked each time, as the builder may be gone by then.
    for (const double start = Time::Now(); builder && Time::Now() - start <= m_forceDuration;) {
        // Multiplied axis by axis: direction (0.6, 0.8) with a force of (10, 5) gives (6, 4).
        builder->SetVelocity(Math::Normalized(direction) * m_randomExplosionForce);
        co_await FixedStep();
    }
}
