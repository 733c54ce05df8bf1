#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DataAsset.h"
#include "level/presentation/scenery/biomes/BiomeManager.h"
#include "level/presentation/scenery/biomes/BiomeSettings.h"

// What those who lay out a biome's scenery measure it against, and the colours of the boxes that show them where its
// items go. Play has none: the boxes are drawn only where a layout scene gives its previews a tool.
class BiomeEditorTool : public DataAsset {
    DESCRIBED(BiomeEditorTool, DataAsset)
public:
    struct BiomeEditorItemColor {
        DESCRIBED(BiomeEditorItemColor)

        BiomeBackgroundLayer BackgroundLayer() const { return m_BackgroundLayer; }
        ::Color Color() const { return m_color; }

        BiomeBackgroundLayer m_BackgroundLayer = BiomeBackgroundLayer::None;
        ::Color m_color = ::Color::Blue;
    };

    struct BiomeForegroundEditorItem {
        DESCRIBED(BiomeForegroundEditorItem)

        BiomeForegroundPlacement ForegroundPlacement() const { return m_foregroundPlacement; }

        BiomeForegroundPlacement m_foregroundPlacement = BiomeForegroundPlacement::None;
        ::Color m_color = ::Color::Blue;
    };

    bool ShowDebug() const { return m_showDebug; }
    float ReferenceWidthBetweenCheckpoints() const { return m_referenceWidthBetweenCheckpoints; }
    // The width and height of the view that a layout is made for.
    Vector2 ReferenceCameraSize() const { return m_referenceCameraSize; }
    int ReferenceCheckpointAmount() const { return m_referenceCheckpointAmount; }

    // The first listed, else blue.
    ::Color GetBackgroundGizmoColor(BiomeBackgroundLayer layer) const;
    ::Color GetForegroundGizmoColor(BiomeForegroundPlacement placement) const;

private:
    bool m_showDebug = false;
    float m_referenceWidthBetweenCheckpoints = 0;
    Vector2 m_referenceCameraSize{0};
    int m_referenceCheckpointAmount = 0;
    std::vector<BiomeEditorItemColor> m_backgroundGizmoColors;
    std::vector<BiomeForegroundEditorItem> m_foregroundGizmoColors;
};

// A box in a layout scene where an item of a biome will stand.
class IBiomeElementEditorPreview {
public:
    virtual ~IBiomeElementEditorPreview() = default;
    virtual void DrawPreview() = 0;
};

// The previews draw only with a tool that shows them, and a foreground box only with the rules of the biomes.
class BiomeEditorPreview : public Behaviour, public IBiomeElementEditorPreview {
    DESCRIBED(BiomeEditorPreview, Behaviour)

protected:
    bool Shows() const { return m_tool && m_tool->ShowDebug(); }
    // A wire box, and a ring where the component stands.
    void DrawBox(Vector2 center, Vector2 size, Color color) const;

    Ref<BiomeEditorTool> m_tool;
    Ref<BiomeManager> m_biomeManager;
};

// Names a background layer of a biome; it draws nothing.
class BiomeBackgroundEditorPreview : public BiomeEditorPreview {
    DESCRIBED(BiomeBackgroundEditorPreview, BiomeEditorPreview)
public:
    BiomeBackgroundLayer BackgroundLayer() const { return m_layer; }
    void SetBackgroundLayer(BiomeBackgroundLayer layer) { m_layer = layer; }
    BiomeType Biome() const { return m_biome; }
    void SetBiome(BiomeType biome) { m_biome = biome; }
    void DrawPreview() override {}

private:
    BiomeBackgroundLayer m_layer = BiomeBackgroundLayer::None;
    BiomeType m_biome = BiomeType::None;
};

// Names a dynamic item of a biome; it draws nothing.
class BiomeForegroundDynamicEditorPreview : public BiomeEditorPreview {
    DESCRIBED(BiomeForegroundDynamicEditorPreview, BiomeEditorPreview)
public:
    // A box of that size that hangs up and to the left of the component.
    Vector2 GetCenterPosition(Vector2 size) const;
    void DrawPreview() override {}

private:
    std::string m_id;
    BiomeType m_biome = BiomeType::None;
};

// The reference view, hanging down and to the right of the component.
class BiomeCameraFollowEditorPreview : public BiomeEditorPreview {
    DESCRIBED(BiomeCameraFollowEditorPreview, BiomeEditorPreview)
public:
    Vector2 GetCenterPosition(Vector2 size) const;
    void DrawPreview() override;
};

// The room that the placement rule of its placement gives.
class BiomeForegroundEditorPreview : public BiomeEditorPreview {
    DESCRIBED(BiomeForegroundEditorPreview, BiomeEditorPreview)
public:
    BiomeForegroundPlacement Placement() const { return m_placement; }
    void SetPlacement(BiomeForegroundPlacement placement) { m_placement = placement; }
    static Vector2 GetSize(const BiomeManager::BiomePlacementConfig& rule);
    Vector2 GetCenterPosition(const BiomeManager::BiomePlacementConfig& rule, BiomeForegroundPlacement placement) const;
    void DrawPreview() override;

private:
    BiomeForegroundPlacement m_placement = BiomeForegroundPlacement::None;
};
