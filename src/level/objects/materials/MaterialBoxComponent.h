/*
 * Declares a breakable box that holds a set effect and a selected one, and spreads a material when
 * it goes. The set effect travels to and from the level data through ApplyData and FillData, while
 * SelectedEffect gives out the other. Being destroyed leads straight to Effect, and being killed
 * has its own handler.
 */
#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/RendererComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include <string>
#include <vector>

// These types appear here only behind pointers and handles, so a source file that uses their
// members has to include their headers itself.
class DuplicatorComponent;
class FXManager;
class LevelObject;
class SpriteRenderer;

// A box that turns the blocks around it into the material on its face when it breaks. It picks that from those that the
// level allows. Goals and indestructible blocks stay as they are.
class MaterialBoxComponent : public LevelObjectComponent,
                             public IDestroyable,
                             public ICloneableComponent,
                             public DataProvider<MaterialBoxComponentData> {
    DESCRIBED(MaterialBoxComponent, LevelObjectComponent)

public:
    using EffectType = MaterialBoxEffectType;

    EffectType SelectedEffect() const { return m_selectedEffect; }
    static BlockMaterial EffectToMaterial(EffectType type);

    void Initialize() override;
    void OnDestroyed() override { Effect(); }
    void OnKilled() override;
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;

private:
    // Only the set effect is part of the data; m_selectedEffect is neither read from it nor
    // written to it.
    void ApplyData(const MaterialBoxComponentData& data) override { m_effectType = data.m_effectType; }
    void FillData(MaterialBoxComponentData& data) override { data.m_effectType = m_effectType; }
    void SetFace(EffectType face);
    void Effect();

    // Each of the four materials has a face object, a renderer and a destruction particle, so a
    // new material needs one of each.
    Ref<SceneObject> m_destroyParticles;
    Ref<SceneObject> m_glassFace;
    Ref<SceneObject> m_woodFace;
    Ref<SceneObject> m_jellyFace;
    Ref<SceneObject> m_stoneFace;
    Ref<SpriteRenderer> m_glassFaceRenderer;
    Ref<SpriteRenderer> m_woodFaceRenderer;
    Ref<SpriteRenderer> m_jellyFaceRenderer;
    Ref<SpriteRenderer> m_stoneFaceRenderer;
    EffectType m_effectType = EffectType::None;
    float m_effectRadius = 0;
    Ref<SceneObject> m_destructionParticleJelly;
    Ref<SceneObject> m_destructionParticleStone;
    Ref<SceneObject> m_destructionParticleWood;
    Ref<SceneObject> m_destructionParticleGlass;
    Inject<FXManager> m_fxManager;
    InjectSibling<RendererComponent> m_rendererComponent;
    // Kept apart from m_effectType, so that choosing an effect need not change what FillData
    // writes.
    EffectType m_selectedEffect = EffectType::None;
};
