/*
 * Turns what happens to a level object into audio events posted on that object. The material, read
 * in Initialize, decides whether collisions and destruction use the shared block events or the
 * object's own triggers. OnDamageReceived only stores an intensity, which OnDestroyed plays later,
 * while OnCollision works out its intensity on the spot; both sounds go out through
 * PlayWithIntensity.
 */
#include "level/model/components/AudioComponent.h"

#include "core/util/rules/GameUtils.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "level/flow/GameManager.h"
#include "level/model/CoreGameParameters.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "ui/audio/AudioWrapper.h"

namespace {

const std::string BlockCollisionSound = "mat_block_collision";
const std::string BlockDestroySound = "mat_block_destroy";
const std::string MaterialSwitch = "Material_Type";
const std::string CollisionIntensity = "collision_intensity";
const std::string DamageIntensity = "damage_intensity";

// The material's sound handle; the sounds' material switch is "mat_" and the handle.
const char* HandleOf(BlockMaterial material) {
    // Metal answers to the handle "stone", and a material without a case here falls back to "gen".
    switch (material) {
        case BlockMaterial::Metal: return "stone";
        case BlockMaterial::Wood: return "wood";
        case BlockMaterial::Glass: return "glass";
        case BlockMaterial::Jelly: return "jelly";
        default: return "gen";
    }
}

} // namespace

DESCRIBE(AudioComponent) {
    FIELD(m_destroySoundTrigger).Sound();
    FIELD(m_spawnSoundTrigger).Sound();
    FIELD(m_collisionSoundTrigger).Sound();
    FIELD(IdleSoundTrigger).Sound();
    FIELD(m_hitSoundTrigger).Sound();
    FIELD(m_activationSoundTrigger).Sound();
    FIELD(m_customSoundTrigger).Sound();
    INJECTS(m_materialComponent, m_physicsComponent, m_gameParameters, m_gameManager, m_cameraController);
    METHODS(OnHit, OnActivation, OnCustomTrigger);
}

void AudioComponent::StopSound(const std::string& eventName) {
    if (!eventName.empty()) AudioWrapper::Instance().StopPlayingEvent(eventName, GetSceneObject());
}

void AudioComponent::PlayBasicSoundEvent(const std::string& trigger) {
    // An object without this trigger keeps its idle and collision sounds, since the return comes
    // before the stops.
    if (trigger.empty()) return;
    AudioWrapper::Instance().PostEvent(trigger, GetSceneObject());
    StopSound(IdleSoundTrigger);
    StopSound(m_collisionSoundTrigger);
}

void AudioComponent::OnHit() {
    PlayBasicSoundEvent(m_hitSoundTrigger);
}

void AudioComponent::OnActivation() {
    PlayBasicSoundEvent(m_activationSoundTrigger);
}

void AudioComponent::OnCustomTrigger() {
    PlayBasicSoundEvent(m_customSoundTrigger);
}

void AudioComponent::Initialize() {
    OnMaterialPropertiesChanged();
    if (!m_spawnSoundTrigger.empty()) AudioWrapper::Instance().PostEvent(m_spawnSoundTrigger, GetSceneObject());
}

void AudioComponent::OnMaterialPropertiesChanged() {
    // Without a material sibling the object does not count as a block and keeps to its own
    // triggers.
    if (m_materialComponent) SetBlockMaterialType();
}

void AudioComponent::SetBlockMaterialType() {
    m_materialHandle = HandleOf(m_materialComponent->BlockMaterial());
    m_isBlockMaterial = true;
}

bool AudioComponent::IsOnScreen() const {
    return !GameUtils::IsOutOfScreen(*m_cameraController->CurrentCamera(), GetTransform()->Position());
}

void AudioComponent::PlayIdleSound() {
    if (IdleSoundTrigger.empty() || m_gameManager->GameState() != GameState::PlayerTurn || !IsOnScreen()) return;
    AudioWrapper::Instance().PostEvent(IdleSoundTrigger, GetSceneObject());
}

// Only a block's or a destroy trigger's sound follows the damage.
void AudioComponent::OnDamageReceived(float damage) {
    if (!m_isBlockMaterial && m_destroySoundTrigger.empty()) return;
    const CoreGameParameterData& tuning = m_gameParameters->Data();
    // With thresholds of 10 and 30, for example, a damage of 15 is stored as 0.25. Each call
    // replaces the value, so the destroy sound follows the last damage, not the strongest or the
    // sum.
    m_lastDamageValue = Math::InverseLerp(tuning.DamageThresholdMin, tuning.DamageThresholdMax, damage);
}

void AudioComponent::OnCollision(SceneObject*, const std::vector<ContactPoint>&) {
    // A collision ignored here stops nothing, so the idle sound plays on.
    if (!m_gameManager->FirstBirdHit() || m_gameManager->GameState() == GameState::CameraMove || !IsOnScreen()) return;
    // The idle sound ends even when the collision then proves too slow to be heard.
    StopSound(IdleSoundTrigger);
    if (!m_physicsComponent) return;

    // The thresholds are for the square of the speed.
    const CoreGameParameterData& tuning = m_gameParameters->Data();
    // A velocity of (3, 4) gives 25 here, not 5. A value equal to CollisionVelocityMin still
    // counts as too slow.
    const float speed = Math::LengthSquared(m_physicsComponent->LastVelocity());
    if (speed <= tuning.CollisionVelocityMin) return;

    const float bySpeed = Math::InverseLerp(tuning.CollisionVelocityMin, tuning.CollisionVelocityMax, speed);
    const float byFall =
        Math::InverseLerp(tuning.CollisionHeightMin, tuning.CollisionHeightMax, m_physicsComponent->PositionDelta().y);
    const float speedWeight = tuning.CollisionVelocityAverageWeight;
    const float fallWeight = tuning.CollisionHeightAverageWeight;
    // The intensity is a weighted mean: with bySpeed 0.5 at weight 3 and byFall 1 at weight 1, it
    // is (1.5 + 1) / 4 = 0.625. Dividing by the sum means that only the ratio of the weights
    // matters; the sum must not be 0.
    PlayWithIntensity(BlockCollisionSound, m_collisionSoundTrigger, CollisionIntensity,
                      (bySpeed * speedWeight + byFall * fallWeight) / (speedWeight + fallWeight));
}

void AudioComponent::OnDestroyed() {
    StopSound(IdleSoundTrigger);
    StopSound(m_collisionSoundTrigger);
    StopSound(m_activationSoundTrigger);
    // If no damage was recorded, the value is still 0 and the sound is posted with that intensity.
    PlayWithIntensity(BlockDestroySound, m_destroySoundTrigger, DamageIntensity, m_lastDamageValue);
}

void AudioComponent::PlayWithIntensity(const std::string& blockEvent, const std::string& ownEvent,
                                       const std::string& parameter, float intensity) {
    // A block ignores its own trigger even when one is set; any other object with an empty trigger
    // plays nothing.
    const std::string& event = m_isBlockMaterial ? blockEvent : ownEvent;
    if (event.empty()) return;
    IAudioWrapper& audio = AudioWrapper::Instance();
    // The switch and the parameter are set on the object before the event is posted, so that the
    // sound starts with this material and intensity rather than those of an earlier one.
    if (m_isBlockMaterial) audio.SetSwitch(MaterialSwitch, "mat_" + m_materialHandle, GetSceneObject());
    audio.SetParameter(parameter, intensity, GetSceneObject());
    audio.PostEvent(event, GetSceneObject());
}
