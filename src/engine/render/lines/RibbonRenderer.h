#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/render/Renderer.h"

class Sprite;

// What lines and trails share: a band along points, whose width and colour may change from its start (0) to its end
// (1). Widths are in world units, whatever the object's scale.
class RibbonRenderer : public Renderer {
    DESCRIBED(RibbonRenderer, Renderer)

public:
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    // Multiplies the width.
    const Curve& WidthCurve() const { return m_widthCurve; }
    void SetWidthCurve(Curve curve) { m_widthCurve = std::move(curve); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    // Multiplies the colour.
    const Gradient& GetGradient() const { return m_gradient; }
    void SetGradient(Gradient gradient) { m_gradient = std::move(gradient); }
    // Without a sprite the band shows the material's texture, which can scroll, or plain colour.
    void SetSprite(Ref<Sprite> sprite) { m_sprite = std::move(sprite); }
    // The length that the picture covers before it repeats; 0 stretches it over the whole band.
    void SetTileLength(float length) { m_tileLength = length; }

    Rect Bounds() const override;

protected:
    virtual std::vector<Vector2> WorldPoints() const = 0;
    virtual bool IsClosed() const { return false; }
    void Draw(DrawList& list) override;

private:
    float m_width = 0.1f;
    Curve m_widthCurve;
    Color m_color;
    Gradient m_gradient;
    Ref<Sprite> m_sprite;
    float m_tileLength = 0;
};
