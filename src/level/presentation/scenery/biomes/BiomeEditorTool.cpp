/*
 * Draws boxes in a layout scene that show where a biome's items will stand. A drawing preview
 * first checks for a tool that allows it, takes its size from the tool or from the biome manager's
 * placement rule, and turns its own position, a corner of the box, into the centre that the box is
 * drawn around.
 */
#include "level/presentation/scenery/biomes/BiomeEditorTool.h"

#include <algorithm>

#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(BiomeEditorTool) {
    FIELDS(m_showDebug, m_referenceWidthBetweenCheckpoints, m_referenceCameraSize, m_referenceCheckpointAmount,
           m_backgroundGizmoColors, m_foregroundGizmoColors);
}

DESCRIBE(BiomeEditorTool::BiomeEditorItemColor) {
    FIELDS(m_BackgroundLayer, m_color);
}

DESCRIBE(BiomeEditorTool::BiomeForegroundEditorItem) {
    FIELDS(m_foregroundPlacement, m_color);
}

DESCRIBE(BiomeEditorPreview) {
    // Both may be unset, so the drawing previews test what they need before use.
    OPTIONAL_FIELDS(m_tool, m_biomeManager);
}

DESCRIBE(BiomeBackgroundEditorPreview) {
    FIELDS(m_layer, m_biome);
}

DESCRIBE(BiomeForegroundDynamicEditorPreview) {
    FIELDS(m_id, m_biome);
}

DESCRIBE(BiomeCameraFollowEditorPreview) {}

DESCRIBE(BiomeForegroundEditorPreview) {
    FIELDS(m_placement);
}

namespace {

constexpr Color CameraBoxColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float MarkRadius = 1;

} // namespace

Color BiomeEditorTool::GetBackgroundGizmoColor(BiomeBackgroundLayer layer) const {
    const auto found = std::ranges::find(m_backgroundGizmoColors, layer, &BiomeEditorItemColor::m_BackgroundLayer);
    return found == m_backgroundGizmoColors.end() ? Color::Blue : found->m_color;
}

Color BiomeEditorTool::GetForegroundGizmoColor(BiomeForegroundPlacement placement) const {
    const auto found =
        std::ranges::find(m_foregroundGizmoColors, placement, &BiomeForegroundEditorItem::m_foregroundPlacement);
    return found == m_foregroundGizmoColors.end() ? Color::Blue : found->m_color;
}

void BiomeEditorPreview::DrawBox(Vector2 center, Vector2 size, Color color) const {
    // The box lies at depth 0, while the ring is drawn at the component's full position.
    Debug::Draw2DBox(Vector3(center, 0), size, color);
    Debug::DrawCircle(GetTransform()->Position(), MarkRadius, color);
}

// The component is the lower right corner: at (10, 5) with a size of 4 by 2 the centre is (8, 6).
Vector2 BiomeForegroundDynamicEditorPreview::GetCenterPosition(Vector2 size) const {
    const Vector2 at = GetTransform()->Position2D();
    return {at.x - size.x / 2, at.y + size.y / 2};
}

// The component is the upper left corner: at (10, 5) with a size of 4 by 2 the centre is (12, 4).
Vector2 BiomeCameraFollowEditorPreview::GetCenterPosition(Vector2 size) const {
    const Vector2 at = GetTransform()->Position2D();
    return {at.x + size.x / 2, at.y - size.y / 2};
}

void BiomeCameraFollowEditorPreview::DrawPreview() {
    if (!Shows()) return;
    const Vector2 size = m_tool->ReferenceCameraSize();
    DrawBox(GetCenterPosition(size), size, CameraBoxColor);
}

Vector2 BiomeForegroundEditorPreview::GetSize(const BiomeManager::BiomePlacementConfig& rule) {
    return {rule.m_width, rule.m_height};
}

Vector2 BiomeForegroundEditorPreview::GetCenterPosition(const BiomeManager::BiomePlacementConfig& rule,
                                                        BiomeForegroundPlacement placement) const {
    const Vector2 at = GetTransform()->Position2D();
    const Vector2 half = GetSize(rule) / 2.f;
    // The component is the box's upper right corner for TopLeft, its upper left for TopRight and
    // its lower right otherwise. From (10, 5) with a rule of 4 by 2 the centres are (8, 4), (12,
    // 4) and (8, 6).
    switch (placement) {
        case BiomeForegroundPlacement::TopLeft: return {at.x - half.x, at.y - half.y};
        case BiomeForegroundPlacement::TopRight: return {at.x + half.x, at.y - half.y};
        default: return {at.x - half.x, at.y + half.y};
    }
}

void BiomeForegroundEditorPreview::DrawPreview() {
    // Shows also establishes that the tool is set, which the colour lookup below relies on.
    if (!Shows() || !m_biomeManager) return;
    const BiomeManager::BiomePlacementConfig* rule = m_biomeManager->GetBiomePlacementItem(m_placement);
    if (!rule) return;
    DrawBox(GetCenterPosition(*rule, m_placement), GetSize(*rule), m_tool->GetForegroundGizmoColor(m_placement));
}
