/*
 * Pushes one set of lighting values and colours into the shared block material and the looks of
 * the block shapes. Apply writes the lighting into blockMat first, then gives each look that same
 * material and one colour triple per kind of block. The values are copied as they stand, so a
 * changed field reaches them only when Apply runs again.
 */
#include "level/presentation/visuals/BlocksCommonVisualSetup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "level/objects/blocks/BlockTemplateVisual.h"

DESCRIBE(BlocksCommonVisualSetup) {
    FIELDS(blockMat);
    // May be left unset, and Apply does not light it.
    OPTIONAL_FIELDS(rivetMat);
    FIELDS(NormalIntensity, LightDirectionX, LightDirectionY, LightDirectionZ, LightDistance, LightBalance,
           ShadowBalance);
    FIELDS(metalSelfshadow, metalOutline, metalDebris);
    FIELDS(woodSelfshadow, woodOutline, woodDebris);
    FIELDS(glassSelfshadow, glassOutline, glassDebris);
    FIELDS(jellySelfshadow, jellyOutline, jellyDebris);
    FIELDS(unbreakableSelfshadow, unbreakableOutline, unbreakableDebris);
    FIELDS(blockTemplateVisuals);
}

void BlocksCommonVisualSetup::Apply() const {
    // blockMat must be set by now, as it is dereferenced here.
    SetupMaterial(*blockMat);
    for (const Ref<BlockTemplateVisual>& look : blockTemplateVisuals) {
        look->SetElementMaterial(blockMat);
        look->SetColors(BlockMaterial::Metal, metalSelfshadow, metalOutline, metalDebris);
        look->SetColors(BlockMaterial::Wood, woodSelfshadow, woodOutline, woodDebris);
        look->SetColors(BlockMaterial::Glass, glassSelfshadow, glassOutline, glassDebris);
        look->SetColors(BlockMaterial::Jelly, jellySelfshadow, jellyOutline, jellyDebris);
        // The fields say unbreakable where the enum says Indestructible; both are the same kind of
        // block.
        look->SetColors(BlockMaterial::Indestructible, unbreakableSelfshadow, unbreakableOutline, unbreakableDebris);
    }
}

void BlocksCommonVisualSetup::SetupMaterial(Material& material) const {
    // These strings have to match the property names in the material's shader, and the compiler
    // cannot catch a mismatch.
    material.SetFloat("_NormInt", NormalIntensity);
    material.SetFloat("_LightDirX", LightDirectionX);
    material.SetFloat("_LightDirY", LightDirectionY);
    material.SetFloat("_LightDirZ", LightDirectionZ);
    material.SetFloat("_LightDist", LightDistance);
    material.SetFloat("_LightBal", LightBalance);
    material.SetFloat("_ShadowBal", ShadowBalance);
}
