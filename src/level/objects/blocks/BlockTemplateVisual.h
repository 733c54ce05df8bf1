/*
 * Holds the look of one block shape as an asset: a list with one entry for each material, and the
 * floating and sticky sprites that do not depend on the material. Getters that take a material
 * read from the entry that Look finds. The two setters let shared values be written over those in
 * the asset.
 */
#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Color.h"
#include "engine/scene/DataAsset.h"

#include <utility>
#include <vector>

class Material;
class SceneObject;
class Sprite;

// How one shape of block looks in each material, and when it floats or is sticky.
class BlockTemplateVisual : public DataAsset {
    DESCRIBED(BlockTemplateVisual, DataAsset)

public:
    struct Data {
        DESCRIBED(Data)

        BlockMaterial m_material = BlockMaterial::None;
        Ref<Sprite> m_spriteNormal;
        // May be empty; GetSprite then uses the normal one.
        Ref<Sprite> m_spriteDamaged;
        Ref<Sprite> m_spriteScrew;
        Color m_selfShadowColor;
        Color m_outlineColor;
        Color m_debrisColor = Color::Gray;
    };

    // A material that is not listed has no sprites and plain colours.
    Ref<Sprite> GetSprite(BlockMaterial material, bool damaged) const;
    Ref<Sprite> GetSkrewSprite(BlockMaterial material) const { return Look(material).m_spriteScrew; }
    Color GetSelfshadowColor(BlockMaterial material) const { return Look(material).m_selfShadowColor; }
    Color GetOutlineColor(BlockMaterial material) const { return Look(material).m_outlineColor; }
    Color GetDebrisColor(BlockMaterial material) const { return Look(material).m_debrisColor; }
    // The same render material for every listed block material, and null for one that is not
    // listed.
    Ref<Material> GetElementMaterial(BlockMaterial material) const;
    // What all shapes share comes from BlocksCommonVisualSetup.
    void SetElementMaterial(Ref<Material> material) { elementMaterial = std::move(material); }
    void SetColors(BlockMaterial material, Color selfShadow, Color outline, Color debris);

    Ref<Sprite> SpriteFloating() const { return m_spriteFloating; }
    // Optional, so this can be null.
    Ref<SceneObject> ParticlesFloating() const { return m_particlesFloating; }
    // The overlay and its outline.
    std::pair<Ref<Sprite>, Ref<Sprite>> StickySprites() const { return {m_spriteSticky, m_spriteOutline}; }
    bool UseStickySpriteRandomFlipping() const { return m_useRandomSpriteFlipping; }

private:
    // The reference points into viewList or to m_unlisted, so it must not be kept across a change
    // of the list.
    const Data& Look(BlockMaterial material) const;

    Ref<Material> elementMaterial;
    // Searched from the front on each lookup, so its order matters only if a material appears
    // twice.
    std::vector<Data> viewList;
    Ref<Sprite> m_spriteFloating;
    Ref<SceneObject> m_particlesFloating;
    Ref<Sprite> m_spriteSticky;
    Ref<Sprite> m_spriteOutline;
    bool m_useRandomSpriteFlipping = false;
    // Stands in for materials that are not listed. It is no reflected field and is not written to,
    // so it keeps its defaults, such as grey debris and no sprites.
    Data m_unlisted;
};
