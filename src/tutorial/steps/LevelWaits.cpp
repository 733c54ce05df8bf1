/*
 * Holds a tutorial back until something happens in the level, the game or a scene. Some waits
 * compare a manager's state whenever they are asked or updated; others subscribe in OnStart and
 * let the event's callback set a done flag. Those callbacks capture the flag and plain values, not
 * the step. The waits for a level and a scene first check whether it is already there, and drop
 * their subscription once met. The aim wait also reports to the sling while it runs.
 */
#include "tutorial/steps/LevelWaits.h"

#include "content/scenes/GlobalStateManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/events/records/SceneEvents.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/model/Feature.h"
#include "level/model/LevelObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTypes.h"

#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(TAWaitForGameState) {
    FIELDS(GameState);
}
DESCRIBE(TAWaitForCheckpoint) {
    FIELDS(Checkpoint);
}
DESCRIBE(TAWaitForGrumbleMeterCharge) {
    FIELDS(ChargePercentage);
}
DESCRIBE(TAWaitForSimpleEvent) {
    FIELDS(Event);
}
DESCRIBE(TAWaitForSeconds) {
    FIELDS(Seconds);
}

DESCRIBE(TAWaitForGameStateBehaviour) {}
DESCRIBE(TAWaitForCheckpointBehaviour) {}
DESCRIBE(TAWaitForGrumbleMeterChargeBehaviour) {}
DESCRIBE(TAWaitForSimpleEventBehaviour) {}
DESCRIBE(TAWaitForSecondsBehaviour) {}
DESCRIBE(TAWaitForLevel) {
    FIELDS(Level);
}
DESCRIBE(TAWaitForLevelToLoadBehaviour) {}
DESCRIBE(TAWaitForGlobalGameState) {
    FIELDS(GameState);
}
DESCRIBE(TAWaitForBlockDestroyed) {
    FIELDS(BlockType);
}
DESCRIBE(TAWaitForAnimationEvent) {
    FIELDS(AnimationTrigger);
}
DESCRIBE(TAWaitForPlayerInputAimlineRelease) {
    FIELDS(PrecisionFactorDirection, PrecisionFactorForce);
    OPTIONAL_FIELDS(AllowInvalidSling);
}
DESCRIBE(TAWaitForFeatureFlag) {
    FIELDS(FeatureName, Enable);
}
DESCRIBE(TAWaitForSceneToLoad) {
    FIELDS(Scene);
}
DESCRIBE(TAWaitForGlobalGameStateBehaviour) {}
DESCRIBE(TAWaitForBlockDestroyedBehaviour) {}
DESCRIBE(TAWaitForAnimationEventBehaviour) {}
DESCRIBE(TAWaitForPlayerInputAimlineReleaseBehaviour) {}
DESCRIBE(TAWaitForFeatureFlagBehaviour) {}
DESCRIBE(TAWaitForSceneToLoadBehaviour) {}

std::string TAWaitForGameState::Id() const {
    return "TAWaitForGameState - " + std::string(EnumName(GameState));
}

bool TAWaitForGameState::IsDone() const {
    return m_gameManager->GameState() == GameState;
}

bool TAWaitForCheckpoint::IsDone() const {
    // The member Checkpoint is the wanted index and hides the class of that name, hence the
    // leading colons. With no current checkpoint the wait goes on.
    const Ref<::Checkpoint> current = m_gameManager->CurrentCheckpoint();
    return current && current->Index() == Checkpoint;
}

std::string TAWaitForGrumbleMeterCharge::Id() const {
    return "TAWaitForGrumbleMeterCharge - " + Format("{0}", ChargePercentage);
}

void TAWaitForGrumbleMeterCharge::Test() {
    m_done = ChargePercentage >= m_meter->TotalGrumbleMeterPointsNormalized();
}

std::string TAWaitForSimpleEvent::Id() const {
    return "TAWaitForSimpleEvent - " + std::string(EnumName(Event));
}

void TAWaitForSimpleEvent::OnStart() {
    // The callback takes the flag alone and not this, so it touches no other member of the step
    // when the event arrives.
    m_handler = EventManager::AsObservable(Event).Subscribe(Owner::Run(), [done = m_done] { *done = true; });
}

std::string TAWaitForSeconds::Id() const {
    return "TAWaitForSeconds - " + Format("{0}", Seconds);
}

void TAWaitForSeconds::OnUpdate(float deltaTime) {
    // Tested before the subtraction, so the wait ends on the update after the time has run out:
    // with 1 second left and updates of 0.5, the first two bring it to 0 and the third finishes
    // it.
    if (m_remaining <= 0) m_done = true;
    m_remaining -= deltaTime;
}

void TAWaitForLevel::OnStart() {
    // The level may have loaded before this step began, so waiting for the event alone could miss
    // it. The right name is not enough; the level must also report itself loaded.
    if (m_coreLevel && m_coreLevel->CurrentLevelName() == Level.FullName() && m_coreLevel->IsLoaded()) {
        *m_done = true;
        return;
    }
    // Once its level has loaded the wait listens no longer.
    const auto self = std::make_shared<Subscription>();
    *self = EventManager::AsObservable<Event_OnLevelLoaded>().Subscribe(
        Owner::Run(), [done = m_done, name = Level.FullName(),
                       handle = std::weak_ptr<Subscription>(self)](const Event_OnLevelLoaded& loaded) {
            const Ref<CoreLevel> level = loaded.CoreLevel();
            // A record without a level, or with another one, leaves the subscription in place for
            // the next load.
            if (!level || level->CurrentLevelName() != name) return;
            *done = true;
            // The handle is weak because a callback that owned its own subscription could form a
            // cycle and keep both alive.
            if (const auto subscription = handle.lock()) subscription->Dispose();
        });
    m_disposables = *self;
    // Keeps the shared handle alive beyond OnStart; otherwise the callback's lock would find
    // nothing to dispose.
    m_self = self;
}

std::string TAWaitForGlobalGameState::Id() const {
    return "TAWaitForGlobalGameState - " + std::string(EnumName(GameState));
}

bool TAWaitForGlobalGameState::IsDone() const {
    return m_globalStateManager->CurrentState() == GameState;
}

void TAWaitForBlockDestroyed::OnStart() {
    // Resolved once, before subscribing, and under the Core prefix alone: "Hinge" is looked up as
    // Core::Hinge.
    const TypeInfo* type = TutorialTypes::Resolve(BlockType, {TutorialTypes::Core});
    // Without a type there is nothing to compare, so no subscription is made and the flag stays
    // unset; a misspelt BlockType shows up in the log.
    if (!type) {
        Log::Error("No level part is called " + BlockType);
        return;
    }
    m_handler = EventManager::AsObservable<Event_LevelObjectKilled>().Subscribe(
        Owner::Run(), [done = m_done, type](const Event_LevelObjectKilled& killed) {
            // The test is on the components of the destroyed object, so whichever object carries
            // the wanted one ends the wait, not one particular block.
            if (killed.LevelObject && killed.LevelObject->HasLevelComponent(*type)) *done = true;
        });
}

int TAWaitForAnimationEvent::AnimationTriggerInt() const {
    // Events carry their trigger as a number, so the authored name is turned into its id for the
    // callbacks to compare.
    return ParameterId(AnimationTrigger);
}

// The flag is cleared first, so a step that is started again waits for a new event instead of
// passing on the earlier one.
void TAWaitForAnimationEvent::OnStart() {
    *m_done = false;
    const int trigger = AnimationTriggerInt();
    m_triggers = EventManager::AsObservable<Event_AnimationTrigger>().Subscribe(
        Owner::Run(), [done = m_done, trigger](const Event_AnimationTrigger& event) {
            if (event.trigger == trigger) *done = true;
        });
    // Bool parameters arrive as a record of their own. The id alone is compared, so setting the
    // bool either way ends the wait.
    m_bools = EventManager::AsObservable<Event_AnimationBool>().Subscribe(
        Owner::Run(), [done = m_done, trigger](const Event_AnimationBool& event) {
            if (event.trigger == trigger) *done = true;
        });
}

void TAWaitForAnimationEvent::OnEnd() {
    // Whichever record ended the wait, the other subscription is still open, so both are closed.
    m_bools.Dispose();
    m_triggers.Dispose();
}

void TAWaitForPlayerInputAimlineRelease::Inject(const Ref<GameManager>& gameManager,
                                                const Ref<TutorialManager>& tutorialManager, const Ref<Sling>& sling) {
    m_gameManager = gameManager;
    m_tutorialManager = tutorialManager;
    m_sling = sling;
}

void TAWaitForPlayerInputAimlineRelease::OnUpdate(float) {
    const TutorialDataContainer& preview = m_tutorialManager->DataContainer();
    const Ref<IInputTypeImplementation> input = m_sling->InputImplementation();
    // Stays false while there is no input implementation, so the sling is then told that the shot
    // does not match.
    bool valid = false;
    if (input) {
        // If the drag direction has unit length like the preview's, this is the cosine of the
        // angle between them. A PrecisionFactorDirection of 0.1 demands more than 0.9, an angle
        // below about 26 degrees.
        const float along = glm::dot(preview.DragDirectionNormalized, input->DragDirection());
        // The second condition is a distance between aim points: the last hit must lie closer to
        // the previewed target than PrecisionFactorForce, and a miss of exactly that much fails.
        const float miss = glm::distance(preview.TargetAimPosition, input->LastHitPosition());
        valid = along > 1 - PrecisionFactorDirection && miss < PrecisionFactorForce;
    }
    // Sent on every update, matching or not, so the sling's answer follows the drag as it changes.
    m_sling->SetMatchPreviewLine(valid, AllowInvalidSling);
    const ::GameState state = m_gameManager->GameState();
    // A matching aim is not enough by itself; the game must be in BirdAttack on an update where
    // the aim still matches.
    if (valid && state == ::GameState::BirdAttack) m_isDone = true;
    // These states end the wait without a match, because the shot it waits for may no longer come
    // once the level is over or moving on.
    if (state == ::GameState::GameOver || state == ::GameState::Win || state == ::GameState::RollToNextCheckpoint)
        m_isDone = true;
}

// However the wait ended (a booster or the stop's roll may have spoilt the aim), the sling takes every shot again.
void TAWaitForPlayerInputAimlineRelease::OnEnd() {
    if (m_sling) m_sling->SetMatchPreviewLine(true, false);
}

void TAWaitForFeatureFlag::OnUpdate(float) {
    // Enable sets the direction: with false the step waits for the feature to be off. Once done it
    // stays done, even if the flag changes back.
    if (m_feature->IsEnabled(FeatureName) == Enable) m_isDone = true;
}

void TAWaitForSceneToLoad::OnStart() {
    // Only a reference here, but the lambda below captures the string by value, so the callback
    // does not depend on the step's field.
    const std::string& path = Scene.ScenePath();
    const std::string& active = Scenes::Active().Name();
    // The scene name is searched for inside the path, so "Map" matches "Scenes/Map". An empty name
    // has to be ruled out first, because find reports an empty string at position 0 of every path.
    if (!active.empty() && path.find(active) != std::string::npos) {
        *m_done = true;
        return;
    }
    // Scenes of other names leave it listening; the first of a name that the path holds ends the wait and its
    // listening.
    const auto self = std::make_shared<Subscription>();
    *self = EventManager::AsObservable<Event_OnSceneLoaded>().Subscribe(
        Owner::Run(),
        [done = m_done, path, handle = std::weak_ptr<Subscription>(self)](const Event_OnSceneLoaded& loaded) {
            // The same guard as for the active scene: a nameless scene would otherwise match and
            // end the wait.
            if (loaded.sceneName.empty() || path.find(loaded.sceneName) == std::string::npos) return;
            *done = true;
            if (const auto subscription = handle.lock()) subscription->Dispose();
        });
    m_handler = *self;
    // As in the level wait, this keeps the handle alive so that the callback can end its own
    // subscription.
    m_self = self;
}
