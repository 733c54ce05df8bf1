#include "level/flow/collectables/TrapComponent.h"

#include "level/flow/collectables/ITrappable.h"
#include "level/model/LevelObject.h"
#include "level/objects/physics/PhysicsComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(TrapComponent) {
    FIELDS(itemTrapped);
}

void TrapComponent::Setup() {
    Super::Setup();
    trappedItemInstance = itemTrapped->GetComponent<ITrappable>();
    // In this order: once it is controlled, it can no longer be switched off.
    trappedItemInstance->Trap();
    ControlItem(true);
}

void TrapComponent::StartLevelObject() {
    Super::StartLevelObject();
    if (trappedItemInstance) trappedItemInstance->Trap();
}

void TrapComponent::OnDestroyed() {
    if (!trappedItemInstance) return;
    // The item must not go with the trap.
    itemTrapped->GetTransform()->SetParent(GetTransform()->Parent());
    ControlItem(false);
    trappedItemInstance->ReleaseWhenTrapped();
}

void TrapComponent::ControlItem(bool control) {
    if (const auto physics = itemTrapped->GetLevelComponent<PhysicsComponent>()) physics->SetControlOverride(control);
}
