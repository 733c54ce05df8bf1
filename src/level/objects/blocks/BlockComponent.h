/*
 * Adds a material-dependent look, cracks and first-damage chips to a hinged block, and answers
 * what it looks like when it is sticky or floats. Those answers come from the view data that the
 * base class holds. Its saved data consists of the connection point preset alone.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "level/model/components/RendererComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/blocks/HingedBlock.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/floating/FloatingComponent.h"

#include <utility>

class BlockDebrisEmitersSetter;
class Sprite;
class SpriteRenderer;

// An ordinary block: it shows its material, cracks when it is badly hurt, and sheds chips at the first damage.
class BlockComponent : public HingedBlock,
                       public IDamageable,
                       public IFloatingStateOverride,
                       public DataProvider<BlockComponentData> {
    DESCRIBED(BlockComponent, HingedBlock)

public:
    bool ShowCrack() const;
    std::pair<Ref<Sprite>, Ref<Sprite>> GetStickySprites() const;
    bool UseStickySpriteRandomFlipping() const;
    Ref<Sprite> GetFloatingSprite() const override;
    Ref<SceneObject> GetFloatingParticles() const override;

    void Setup() override;
    void OnDamageReceived(float damage) override;

private:
    // This stores the preset without redrawing the hinges. SetupImmovable does that later, and
    // replaces the preset with Both if the block is immovable.
    void ApplyData(const BlockComponentData& data) override { SetConnectionPointPreset(data.connectionPoint); }
    // Gives the preset in force now, which can differ from the one applied, since a change of the
    // immovable state overwrites it.
    void FillData(BlockComponentData& data) override { data.connectionPoint = selectedConnectionPointPreset; }
    void SetupMaterial() override;
    void UpdateSprite();

    // May be left empty, in which case the first damage sheds nothing.
    Ref<BlockDebrisEmitersSetter> debrisCrackParticle;
    Ref<SpriteRenderer> blockOutlineSpriteRenderer;
    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<RendererComponent> m_rendererComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    bool m_wasCrashShown = false;
};
