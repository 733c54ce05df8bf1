#pragma once

#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"

// An image that shows only outside the mask that it sits in.
class InvertedMaskImage : public Image {
    DESCRIBED(InvertedMaskImage, Image)

    void OnAwake() override;

    std::unique_ptr<Material> m_invertedMaterial;
};
