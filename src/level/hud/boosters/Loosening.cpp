/*
 * Frees level objects from what holds them in place, for the boosters whose parts touch them. An
 * object that lacks the component in question is left alone.
 */
#include "level/hud/boosters/Loosening.h"

#include "level/model/LevelObject.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/sticky/StickyComponent.h"

#include "core/util/rules/BlockKinds.h"

void Loosening::SetFree(const LevelObject& object) {
    const auto physics = object.GetLevelComponent<PhysicsComponent>();
    // A body that can already move is not touched.
    if (physics && (physics->IsImmovable() || physics->IsHinged()) && !IsIndestructible(object))
        physics->SetImmovable(false, true);
}

void Loosening::Unstick(const LevelObject& object) {
    if (const auto sticky = object.GetLevelComponent<StickyComponent>())
        sticky->RemoveStickyState(object.GetSceneObject());
}

bool Loosening::IsIndestructible(const LevelObject& object) {
    const auto material = object.GetLevelComponent<MaterialComponent>();
    // Without a material component the object counts as destructible.
    return material && material->BlockMaterial() == BlockMaterial::Indestructible;
}
