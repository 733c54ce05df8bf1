#pragma once

#include <optional>
#include <span>

#include "engine/ui/Widget.h"

class Material;
struct Vertex;

// For a component beside a graphic that changes its vertices, four to a quad and in world space, as they are drawn.
class IMeshEffect {
public:
    virtual ~IMeshEffect() = default;
    virtual void ModifyMesh(std::span<Vertex> vertices) = 0;
};

// Something that is painted in its object's rectangle.
class Graphic : public Widget {
    DESCRIBED(Graphic, Widget)

public:
    Color GetColor() const { return m_color ? *m_color : DefaultColor(); }
    void SetColor(Color color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    // A second colour that multiplies the first, for controls to show their state. It moves in game time unless told.
    Color FadeColor() const;
    void CrossFadeColor(Color target, float seconds, bool unscaled = false);
    void CrossFadeAlpha(float alpha, float seconds, bool unscaled = false);

    // Whether the pointer stops at it.
    bool TakesHits() const { return m_hit; }
    void SetTakesHits(bool takesHits) { m_hit = takesHits; }

    const Ref<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material);

protected:
    virtual Color DefaultColor() const { return Color::White; }
    // In the object's own space.
    virtual void AddGeometry(DrawList& list, Color color) = 0;

    void Paint(DrawList& list) override;
    bool TakesHit(Vector2 point) const override;

private:
    friend class Mask;

    struct Fade {
        Color from;
        Color to;
        double start = 0;
        float seconds = 0;
        bool unscaled = false;
    };

    std::optional<Color> m_color;
    bool m_hit = true;
    Ref<Material> m_material;
    Fade m_fade;
};

// Catches the pointer and shows nothing: a blocker, or a larger target for a small button.
class HitArea : public Graphic {
    DESCRIBED(HitArea, Graphic)

protected:
    void AddGeometry(DrawList&, Color) override {}
};
