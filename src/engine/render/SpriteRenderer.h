#pragma once

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstdint>
#include <memory>

class Sprite;

// Paints a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
    DESCRIBED(SpriteRenderer, Renderer)

public:
    const Ref<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    // A colour that the material may paint with beside the sprite's own, as for a shadow; clear unless set. A sliced
    // sprite leaves it out.
    Color SecondColor() const { return m_secondColor; }
    void SetSecondColor(Color color);
    // Mirrored about the pivot.
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // The sprite's own size unless one is set. Then its border stays as it is, and its middle is stretched or tiled.
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_size = size; }
    bool IsTiled() const { return m_tiled; }
    void SetTiled(bool tiled) { m_tiled = tiled; }

    Rect Bounds() const override;
    bool IsBlank() const override { return !m_sprite || m_color.a <= 0; }
    // The rows at the foot of its picture that are opaque all across, painted by the default material at the
    // picture's own height.
    std::optional<Rect> OpaqueBand(const Rect& view, float pixelSize) const override;
    // The opaque box of its picture, painted by the default material upright or turned by quarters.
    std::optional<Rect> OpaqueBox(float pixelSize) const override;

protected:
    void Draw(DrawList& list) override;

private:
    static constexpr Vector2 OwnSize{-1, -1};

    Rect LocalRect() const;
    Matrix Placement() const;
    void DrawSliced(DrawList& list);

    Ref<Sprite> m_sprite;
    Color m_color;
    Color m_secondColor = Color::Clear;
    // As the vertices carry it, kept since it is painted in every frame.
    std::array<uint8_t, 4> m_secondColorBytes{0, 0, 0, 0};
    bool m_flipX = false;
    bool m_flipY = false;
    Vector2 m_size = OwnSize;
    bool m_tiled = false;

    // A sliced sprite as it was last drawn, and what it was drawn from, for the frames in which none of that changes:
    // its slices cost far more than a quad.
    struct DrawnSlices {
        struct From {
            Matrix transform;
            float pixelSize;
            Color tint, color;
            Ref<Sprite> sprite;
            Rect rect;
            bool tiled;

            bool operator==(const From&) const = default;
        };
        std::optional<From> from;
        DrawList::Recording triangles;
    };
    std::unique_ptr<DrawnSlices> m_drawnSlices;
};
