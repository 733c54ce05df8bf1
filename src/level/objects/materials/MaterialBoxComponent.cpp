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

DESCRIBE(MaterialBoxComponent::Face) {
    FIELDS(effect, renderer, destructionParticle, soundName);
}

DESCRIBE(MaterialBoxComponent) {
    FIELDS(m_destroyParticles, m_faces, m_effectType, m_effectRadius);
    STATE(m_selectedEffect);
    INJECTS(m_fxManager, m_rendererComponent);
}

BlockMaterial MaterialBoxComponent::EffectToMaterial(EffectType type) {
    switch (type) {
        case EffectType::WoodConversion: return BlockMaterial::Wood;
        case EffectType::GlassConversion: return BlockMaterial::Glass;
        case EffectType::JellyConversion: return BlockMaterial::Jelly;
        case EffectType::StoneConversion: return BlockMaterial::Metal;
        default: return BlockMaterial::None;
    }
}

void MaterialBoxComponent::Initialize() {
    std::vector<EffectType> candidates;
    for (const EffectType effect : EnumValues<EffectType>()) {
        if ((static_cast<int>(effect) & static_cast<int>(m_effectType)) != 0) {
            candidates.push_back(effect);
        }
    }
    if (candidates.empty()) {
        candidates.push_back(EffectType::None);
    }
    SetFace(EnumExt::TakeRandom(candidates));
}

void MaterialBoxComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

Observable<> MaterialBoxComponent::From(DuplicatorComponent*, LevelObject* source) {
    if (const auto original = source->GetLevelComponent<MaterialBoxComponent>()) {
        SetFace(original->m_selectedEffect);
    }
    return Streams::Just(Unit{});
}

void MaterialBoxComponent::SetFace(EffectType face) {
    m_selectedEffect = face;
    for (const Face& candidate : m_faces) {
        candidate.renderer->GetSceneObject()->SetActive(candidate.effect == face);
        if (candidate.effect == face && m_rendererComponent) {
            m_rendererComponent->SetRenderer(candidate.renderer);
        }
    }
}

void MaterialBoxComponent::Effect() {
    const Vector3 position = GetTransform()->Position();
    m_fxManager->SpawnOptimizedFX(m_destroyParticles, position);
    std::string sound = "mat_";
    if (const auto face = std::ranges::find(m_faces, m_selectedEffect, &Face::effect); face != m_faces.end()) {
        m_fxManager->SpawnOptimizedFX(face->destructionParticle, position);
        sound += face->soundName;
    }
    AudioWrapper::Instance().SetSwitch("Material_Type", sound, GetSceneObject());
    for (const Ref<LevelObject>& block : BlockSearch::Around(Vector2(position), m_effectRadius)) {
        const auto material = block->GetLevelComponent<MaterialComponent>();
        if (material && block->HasLevelComponent<BlockComponent>() && BlockSearch::IsConvertible(*block)) {
            material->SetMaterial(EffectToMaterial(m_selectedEffect));
        }
    }
}
