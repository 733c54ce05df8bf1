#pragma once

#include "engine/base/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/spline/ShapeSpline.h"

#include <optional>
#include <vector>

class Sprite;

// Terrain along a spline: a filled outline with a band of sprites round it, or, when the spline is open, the band
// alone. The renderer's own material is the fill's. Its geometry follows the spline by the end of the frame, on screen
// or not, and a polygon collider on the same object is given the outline.
class SplineShape : public Renderer {
    DESCRIBED(SplineShape, Renderer)

public:
    const ShapeSpline& GetSpline() const { return m_spline; }
    // Call it anew for each change: it is what marks the geometry as out of date.
    ShapeSpline& EditSpline();
    // Pieces to a curved segment: 4, 8 or 16.
    int Detail() const { return m_detail; }
    void SetDetail(int detail);
    bool UpdatesCollider() const { return m_updateCollider; }
    void SetUpdatesCollider(bool updates) { m_updateCollider = updates; }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetFillTexture(Ref<Texture> texture) { m_fill = std::move(texture); }
    void SetBorderSprites(std::vector<Ref<Sprite>> sprites) { m_borders = std::move(sprites); }
    const Ref<Material>& BorderMaterial() const { return m_borderMaterial; }
    void SetBorderMaterial(Ref<Material> material) { m_borderMaterial = std::move(material); }

    // Brings the geometry and the collider up to date now.
    void Bake();
    bool IsBaked() const { return m_isBaked; }
    // These bake if need be, and are in the object's space. The fill's triangles share the outline's points.
    const Mesh& FillMesh();
    const std::vector<Vector2>& Outline();

    Rect Bounds() const override;
    // Across the view, from its foot up to where the outline first comes into it, while the fill is opaque there.
    std::optional<Rect> OpaqueBand(const Rect& view, float pixelSize) const override;

    Signal<> Baked;

protected:
    void OnFixedStep() override { Bake(); }
    void OnLateFrame() override { Bake(); }
    void Draw(DrawList& list) override;

private:
    void UseOutline(std::vector<Vector2> corners);
    void UseCurve(std::vector<Vector2> points);

    bool HasOpaqueFill() const;
    void DrawFill(DrawList& list) const;
    void DrawFillRim(DrawList& list) const;
    void DrawBorder(DrawList& list) const;
    const Sprite* BorderSpriteBetween(const SplineSample& from, const SplineSample& to) const;
    Vector2 FillUv(Vector2 point) const;

    ShapeSpline m_spline;
    int m_detail = 16;
    bool m_updateCollider = true;
    Color m_color;
    Ref<Texture> m_fill;
    Color m_fillColor;
    // World units that one repeat of the fill texture covers.
    float m_fillTile = 4;
    // Indexed by the points' sprite index. The pivot's height lies on the outline, and the top faces outward.
    std::vector<Ref<Sprite>> m_borders;
    // Where the outline faces further from straight up than this, it has the side border, if any.
    float m_maxSlope = 180;
    // The border stands and hangs plumb, like grass and icicles, and does not turn with the outline.
    bool m_upright = false;
    Ref<Sprite> m_sideBorder;
    Ref<Material> m_borderMaterial;

    // The border as it was last drawn, and what it was drawn from, for the frames in which none of that changes.
    struct DrawnBorder {
        Matrix transform;
        Rect view;
        float pixelSize;
        Color tint, color;
        int bakes;
        std::vector<Ref<Sprite>> borders;
        Ref<Sprite> sideBorder;
        float maxSlope;
        bool upright, isOpen;

        bool operator==(const DrawnBorder&) const = default;
    };

    // The fill and its rim as they were last drawn, likewise.
    struct DrawnFill {
        Matrix transform;
        float pixelSize;
        Color tint, color, fillColor;
        int bakes;
        Ref<Texture> fill;
        float fillTile;

        bool operator==(const DrawnFill&) const = default;
    };

    bool m_isBaked = false;
    int m_bakes = 0;
    std::optional<DrawnBorder> m_drawnFrom;
    DrawList::Recording m_drawnBorder;
    std::optional<DrawnFill> m_fillDrawnFrom;
    DrawList::Recording m_drawnFill;
    // Clockwise when closed.
    std::vector<SplineSample> m_samples;
    std::vector<Vector2> m_outline;
    Mesh m_mesh;
};
