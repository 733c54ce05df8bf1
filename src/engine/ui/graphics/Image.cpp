/*
 * Draws a sprite or a plain block, whole or partly filled, and sizes its rectangle from the sprite
 * where the rectangle fits its content. AddGeometry picks the sprite and the area, then limits
 * AddWhole by a clip for straight fills or by a mask for round ones. Layout uses m_sprite alone,
 * while drawing prefers the override, so an override never changes the object's size.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace {

constexpr float FullTurn = 360;
constexpr float Octant = 45;

bool IsSliced(const Sprite& sprite) {
    return sprite.Border() != Vector4(0);
}

// Under this, in the rectangle's units, the stretch between the top and bottom corners is left out: squeezed into a
// few pixels, it drew the sides' straight edges as slivers beside round ends.
constexpr float ShortestMiddle = 8;

// Corners that are too large for the rectangle's height shrink both ways, so that round ends stay round, and those that
// nearly fill it grow to meet.
float FittingBorderScale(const Sprite& sprite, const Rect& rect, float wanted) {
    const float bordersHeight = sprite.Border().y + sprite.Border().w;
    if (bordersHeight <= 0) {
        return wanted;
    }
    const float fitting = rect.height / bordersHeight;
    // With borders of 20 and 20 and a wanted scale of 1, a height of 30 gives 0.75 and a height of
    // 44, which is under 48, gives 1.1 so that the corners meet. A height of 60 keeps 1.
    return rect.height < bordersHeight * wanted + ShortestMiddle ? fitting : wanted;
}

// Each fill starts at the edge opposite its name: Right at 0.25 keeps the left quarter. The
// default stands for Down, as AddGeometry handles None and the round fills itself.
Rect FilledPart(const Rect& rect, ImageFill fill, float amount) {
    switch (fill) {
        case ImageFill::Right: return Rect::FromMinMax(rect.Min(), rect.PointAt({amount, 1}));
        case ImageFill::Left: return Rect::FromMinMax(rect.PointAt({1 - amount, 0}), rect.Max());
        case ImageFill::Up: return Rect::FromMinMax(rect.Min(), rect.PointAt({1, amount}));
        default: return Rect::FromMinMax(rect.PointAt({0, 1 - amount}), rect.Max());
    }
}

// Where a ray from the centre leaves the unit square, that many degrees from the top.
Vector2 RimPoint(float degrees, ImageFill fill) {
    const Vector2 direction = Math::Direction(90 + (fill == ImageFill::Clockwise ? -degrees : degrees));
    // Dividing by the larger part stretches the direction to the square's edge. At 45 degrees
    // clockwise both parts are about 0.707, which gives the corner (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

void AddSector(DrawList& list, const Rect& rect, ImageFill fill, float amount) {
    const auto vertexAt = [&](Vector2 fraction) { return Vertex{rect.PointAt(fraction)}; };
    const Vertex centre = vertexAt(Vector2(0.5f));
    const float end = amount * FullTurn;
    // Steps of 45 degrees end at the corners and the middles of the sides, so the line between two
    // rim points never cuts across a corner. An amount of 0.3 ends at 108 degrees and takes three
    // steps: to 45, 90 and 108.
    for (int octant = 0; float(octant) * Octant < end; ++octant) {
        const float from = float(octant) * Octant;
        const float to = std::min(from + Octant, end);
        // The centre is given twice, which makes the quad a triangle.
        list.AddQuad(nullptr, {centre, vertexAt(RimPoint(from, fill)), vertexAt(RimPoint(to, fill)), centre});
    }
}

} // namespace

DESCRIBE(Image) {
    FIELD(m_sprite).Optional();
    FIELDS(m_fill, m_amount, m_keepAspect, m_tiled, m_borderScale);
    METHODS(SetFillAmount, SetNativeSize);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    if (m_sprite != sprite) {
        m_sprite = std::move(sprite);
        InvalidateLayout();
        Canvas::Repaint();
    }
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
    if (m_override != sprite) {
        m_override = std::move(sprite);
        Canvas::Repaint();
    }
}

void Image::SetFillAmount(float amount) {
    // NaN counts as empty, since it would otherwise differ from itself and repaint at each call.
    const float clamped = std::isnan(amount) ? 0 : Math::Clamp01(amount);
    if (std::exchange(m_amount, clamped) != clamped) {
        Canvas::Repaint();
    }
}

void Image::SetFill(ImageFill fill) {
    m_fill = fill;
    Canvas::Repaint();
}

void Image::SetKeepsAspect(bool keeps) {
    m_keepAspect = keeps;
    Canvas::Repaint();
}

bool Image::KeepsAspect() const {
    const bool isPlain = m_sprite && !IsSliced(*m_sprite) && !m_tiled;
    // An explicit choice wins. Otherwise only a plain sprite whose anchors coincide, and so do not
    // stretch it with the parent, keeps its proportions.
    return m_keepAspect.value_or(isPlain && GetRect()->AnchorMin() == GetRect()->AnchorMax());
}

void Image::SetNativeSize() {
    if (m_sprite) {
        RectTransform& rect = *GetRect();
        rect.SetAnchorMax(rect.AnchorMin());
        rect.SetSizeDelta(m_sprite->PixelSize());
    }
}

void Image::UpdateLayout() {
    RectTransform& rect = *GetRect();
    // A layout group on the same object is left to decide the size.
    if (!m_sprite || GetComponent<LayoutGroup>()) {
        return;
    }
    Vector2 size = m_sprite->PixelSize();
    if (KeepsAspect() && rect.FitsContent(0) != rect.FitsContent(1)) {
        // The axis that does not fit its content sets the scale for the other. A sprite of 200 by
        // 100 with a given width of 50 is scaled by 0.25 and asks for a height of 25.
        const int given = rect.FitsContent(0) ? 1 : 0;
        size *= rect.Size()[given] / size[given];
    }
    rect.FitTo(size);
}

void Image::OnResized() {
    // With one fitted axis, its size depends on the other, so a resize needs a new layout.
    if (GetRect()->FitsContent(0) != GetRect()->FitsContent(1)) {
        InvalidateLayout();
    }
}

Rect Image::PictureRect(const Sprite* sprite) const {
    const Rect rect = GetRect()->LocalRect();
    if (!sprite || !KeepsAspect()) {
        return rect;
    }
    const Vector2 scale = rect.Size() / sprite->PixelSize();
    // The smaller scale keeps the whole picture inside: 200 by 100 in a square of 100 becomes 100
    // by 50, centred.
    return Rect::FromCenter(rect.Center(), sprite->PixelSize() * std::min(scale.x, scale.y));
}

void Image::AddGeometry(DrawList& list, Color color) {
    const Sprite* sprite = m_override ? m_override.Get() : m_sprite.Get();
    const Rect rect = PictureRect(sprite);
    if (rect.width <= 0 || rect.height <= 0 || !list.Sees(rect)) {
        return;
    }

    if (m_fill == ImageFill::None || m_amount >= 1) {
        AddWhole(list, sprite, rect, color);
    } else if (m_fill == ImageFill::Clockwise || m_fill == ImageFill::CounterClockwise) {
        const Color tint = list.Tint();
        // The mask is drawn untinted, and the tint must be back before the picture itself is
        // drawn.
        list.SetTint(Color::White);
        list.BeginMask();
        AddSector(list, rect, m_fill, m_amount);
        list.EndMask();
        list.SetTint(tint);
        AddWhole(list, sprite, rect, color);
        list.PopMask();
    } else if (m_amount > 0) {
        list.PushClip(FilledPart(rect, m_fill, m_amount));
        AddWhole(list, sprite, rect, color);
        list.PopClip();
    }
}

void Image::AddWhole(DrawList& list, const Sprite* sprite, const Rect& rect, Color color) const {
    if (!sprite) {
        list.AddRect(nullptr, rect, {0, 0, 1, 1}, color);
    } else if (m_tiled || IsSliced(*sprite)) {
        list.AddSlicedSprite(*sprite, rect, FittingBorderScale(*sprite, rect, m_borderScale), color, m_tiled);
    } else {
        list.AddSprite(*sprite, rect, color);
    }
}
