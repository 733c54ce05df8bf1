/*
 * Changes the mask comparison on a copy of the material, so that other graphics with the same
 * material keep theirs.
 */
#include "ui/widgets/InvertedMaskImage.h"

#include "engine/reflect/Describe.h"

DESCRIBE(InvertedMaskImage) {}

void InvertedMaskImage::OnAwake() {
    m_invertedMaterial = GetMaterial() ? GetMaterial()->Copy() : Material::Default().Copy();
    m_invertedMaterial->SetInt(Material::MaskComparison, Material::OutsideMask);
    SetMaterial(m_invertedMaterial.get());
}
