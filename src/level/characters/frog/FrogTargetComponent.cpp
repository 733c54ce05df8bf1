/*
 * Carries a target through being caught, swallowed and released by a frog. AttachTongue and
 * Swallow both save the indestructible flag before they change how the target takes damage, and
 * ReleaseTarget puts that flag back. A firefly also has its body taken out of the simulation from
 * the catch until the release.
 */
#include "level/characters/frog/FrogTargetComponent.h"

#include <optional>

#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/characters/magician/MagicianPigComponent.h"
#include "level/objects/pigs/HelmetPigComponent.h"

DESCRIBE(FrogTargetComponent) {
    INJECTS(m_spriteConfig);
}

void FrogTargetComponent::AttachTongue() {
    m_isTongueAttached = true;
    if (const auto damage = DamageComponent()) {
        m_indestructibleState = damage->Indestructible();
        damage->EnableDamage(false);
    }
    SimulateFirefly(false);
}

void FrogTargetComponent::Swallow() {
    if (const auto damage = DamageComponent()) {
        // A flag saved at the catch wins; only a target swallowed without one has its flag read
        // here.
        m_indestructibleState = m_indestructibleState.value_or(damage->Indestructible());
        damage->SetIndestructible(true);
    }
    GetSceneObject()->SetActive(false);
}

void FrogTargetComponent::ReleaseTarget() {
    m_isTongueAttached = false;
    EnableCollision(true);
    // The exchange empties the saved flag, so a second release writes nothing. A saved value also
    // implies that there was a damage component to read it from.
    if (const std::optional<bool> before = std::exchange(m_indestructibleState, std::nullopt))
        DamageComponent()->SetIndestructible(*before);
    SimulateFirefly(true);
}

void FrogTargetComponent::SimulateFirefly(bool simulate) const {
    if (TargetType() != ::TargetType::Firefly) return;
    if (const Ref<FireflyComponent> firefly = GetComponent<FireflyComponent>()) {
        firefly->Rigidbody2D()->SetSimulated(simulate);
    } else {
        DEBUG_LOG("[FrogTarget] Tried to get firefly component, but it's missing");
    }
}

FrogTargetSpriteConfig::SpriteItem FrogTargetComponent::GetSprites() const {
    if (TargetType() == ::TargetType::Firefly && !GetComponent<FireflyComponent>())
        DEBUG_LOG("[FrogTarget] Tried to get firefly component and it's color index, but it's missing");
    const Ref<HelmetPigComponent> helmet = GetComponent<HelmetPigComponent>();
    const Ref<MagicianPigComponent> magician = GetComponent<MagicianPigComponent>();
    const auto sprites =
        m_spriteConfig->GetSprites(helmet && helmet->IsHelmetDropped() ? ::TargetType::Pig : TargetType());
    // The second sprite is for a magician that has begun its teleport, the first for every other
    // target.
    return sprites.at(magician && magician->State().Value() != TeleportState::NotStarted ? 1 : 0);
}
