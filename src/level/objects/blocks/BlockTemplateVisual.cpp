/*
 * Looks up a block's sprites, colours and render material by its block material. The lookups go
 * through Look, which falls back to a default entry, so callers need no check for a material that
 * is not listed.
 */
#include "level/objects/blocks/BlockTemplateVisual.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

DESCRIBE(BlockTemplateVisual::Data) {
    FIELDS(m_material, m_spriteNormal);
    OPTIONAL_FIELDS(m_spriteDamaged);
    FIELDS(m_spriteScrew, m_outlineColor, m_selfShadowColor, m_debrisColor);
}

DESCRIBE(BlockTemplateVisual) {
    FIELDS(viewList, m_spriteFloating, m_spriteSticky, m_spriteOutline, m_useRandomSpriteFlipping);
    OPTIONAL_FIELDS(elementMaterial, m_particlesFloating);
}

Ref<Sprite> BlockTemplateVisual::GetSprite(BlockMaterial material, bool damaged) const {
    const Data& look = Look(material);
    // The damaged sprite is optional; without one the block goes on showing its normal sprite.
    return damaged && look.m_spriteDamaged ? look.m_spriteDamaged : look.m_spriteNormal;
}

Ref<Material> BlockTemplateVisual::GetElementMaterial(BlockMaterial material) const {
    // The fallback entry is recognised by its address, so Look must go on returning references and
    // not copies.
    return &Look(material) == &m_unlisted ? nullptr : elementMaterial;
}

void BlockTemplateVisual::SetColors(BlockMaterial material, Color selfShadow, Color outline, Color debris) {
    const auto look = std::ranges::find(viewList, material, &Data::m_material);
    // Colours for a material that is not listed are dropped; no entry is added for it.
    if (look == viewList.end()) return;
    look->m_selfShadowColor = selfShadow;
    look->m_outlineColor = outline;
    look->m_debrisColor = debris;
}

const BlockTemplateVisual::Data& BlockTemplateVisual::Look(BlockMaterial material) const {
    // If a material is listed twice, the first entry wins.
    const auto found = std::ranges::find(viewList, material, &Data::m_material);
    return found == viewList.end() ? m_unlisted : *found;
}
