/*
 * Gives a box one conversion effect, shows it as one of four faces and, when Effect is called,
 * turns the blocks nearby into that material. The choice is drawn at random in Initialize, or
 * taken from the original when a duplicator makes a copy. Both ways go through SetFace, which
 * keeps m_selectedEffect and the visible face in agreement, and Effect relies on that stored
 * choice for its particles, its sound and the new material.
 */
#include "level/objects/materials/MaterialBoxComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/collections/EnumExt.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/blocks/BlockSearch.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

#include <algorithm>

DESCRIBE(MaterialBoxComponent) {
    FIELDS(m_destroyParticles, m_glassFace, m_woodFace, m_jellyFace, m_stoneFace, m_glassFaceRenderer,
           m_woodFaceRenderer, m_jellyFaceRenderer, m_stoneFaceRenderer, m_effectType, m_effectRadius,
           m_destructionParticleJelly, m_destructionParticleStone, m_destructionParticleWood,
           m_destructionParticleGlass);
    STATE(m_selectedEffect);
    INJECTS(m_fxManager, m_rendererComponent);
}

BlockMaterial MaterialBoxComponent::EffectToMaterial(EffectType type) {
    switch (type) {
        case EffectType::WoodConversion: return BlockMaterial::Wood;
        case EffectType::GlassConversion: return BlockMaterial::Glass;
        case EffectType::JellyConversion: return BlockMaterial::Jelly;
        // What the effects and faces call stone is metal among the block materials.
        case EffectType::StoneConversion: return BlockMaterial::Metal;
        default: return BlockMaterial::None;
    }
}

void MaterialBoxComponent::Initialize() {
    std::vector<EffectType> candidates;
    for (const EffectType effect : EnumValues<EffectType>()) {
        // The setting is a mask of flags. With a mask of 5, an effect of value 4 passes, since 4 &
        // 5 is 4, and one of value 2 does not. An effect of value 0 never passes.
        if ((static_cast<int>(effect) & static_cast<int>(m_effectType)) != 0) {
            candidates.push_back(effect);
        }
    }
    if (candidates.empty()) {
        // Spares TakeRandom an empty list. None switches all four faces off.
        candidates.push_back(EffectType::None);
    }
    SetFace(EnumExt::TakeRandom(candidates));
}

void MaterialBoxComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

Observable<> MaterialBoxComponent::From(DuplicatorComponent*, LevelObject* source) {
    if (const auto original = source->GetLevelComponent<MaterialBoxComponent>()) {
        // The copy takes the effect that the source shows, not a draw of its own. A source without
        // this component changes nothing.
        SetFace(original->m_selectedEffect);
    }
    // There is nothing to wait for, so the stream gives its single value and ends.
    return Streams::Just(Unit{});
}

void MaterialBoxComponent::SetFace(EffectType face) {
    m_selectedEffect = face;
    m_glassFace->SetActive(face == EffectType::GlassConversion);
    m_woodFace->SetActive(face == EffectType::WoodConversion);
    m_jellyFace->SetActive(face == EffectType::JellyConversion);
    m_stoneFace->SetActive(face == EffectType::StoneConversion);
    // Without a renderer component the faces above have still been switched; just the step below
    // is left out.
    if (!m_rendererComponent) {
        return;
    }
    // Points the shared renderer component at the face now visible, so that code which goes
    // through it reaches the sprite on screen. For None it keeps the renderer it had.
    switch (face) {
        case EffectType::GlassConversion: m_rendererComponent->SetRenderer(m_glassFaceRenderer); break;
        case EffectType::WoodConversion: m_rendererComponent->SetRenderer(m_woodFaceRenderer); break;
        case EffectType::JellyConversion: m_rendererComponent->SetRenderer(m_jellyFaceRenderer); break;
        case EffectType::StoneConversion: m_rendererComponent->SetRenderer(m_stoneFaceRenderer); break;
        default: break;
    }
}

void MaterialBoxComponent::Effect() {
    const Vector3 position = GetTransform()->Position();
    m_fxManager->SpawnOptimizedFX(m_destroyParticles, position);
    std::string name;
    // Stays null when the effect is None or its particle is not set, and then the general burst
    // above is the only one.
    const SceneObject* particle = nullptr;
    switch (m_selectedEffect) {
        case EffectType::WoodConversion: name = "wood", particle = m_destructionParticleWood; break;
        case EffectType::GlassConversion: name = "glass", particle = m_destructionParticleGlass; break;
        case EffectType::JellyConversion: name = "jelly", particle = m_destructionParticleJelly; break;
        case EffectType::StoneConversion: name = "stone", particle = m_destructionParticleStone; break;
        default: break;
    }
    if (particle) {
        m_fxManager->SpawnOptimizedFX(particle, position);
    }
    // Set on this object so that its sounds follow the material: jelly gives mat_jelly. The metal
    // conversion goes by mat_stone here.
    AudioWrapper::Instance().SetSwitch("Material_Type", "mat_" + name, GetSceneObject());
    for (const Ref<LevelObject>& block : BlockSearch::Around(Vector2(position), m_effectRadius)) {
        const auto material = block->GetLevelComponent<MaterialComponent>();
        // Being within the radius is not enough: the object needs a material and a block
        // component, and BlockSearch must allow the conversion.
        if (material && block->HasLevelComponent<BlockComponent>() && BlockSearch::IsConvertible(*block)) {
            material->SetMaterial(EffectToMaterial(m_selectedEffect));
        }
    }
}
