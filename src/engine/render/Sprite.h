#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <memory>
#include <string>

class Texture;

// Where a sprite lies in its texture, and how large it is.
struct SpriteLayout {
    static constexpr float DefaultPixelsPerUnit = 80;

    // In the texture's pixels, from its top left corner.
    Rect region;
    // In art pixels, with the transparent margin that the atlas leaves out.
    Vector2 size{0, 0};
    // The part of `size` that `region` shows, from the lower left.
    Rect content;
    // As a fraction of `size`, from the lower left.
    Vector2 pivot{0.5f, 0.5f};
    // The edges that do not stretch when it is sliced: left, bottom, right and top, in art pixels.
    Vector4 border{0, 0, 0, 0};
    float pixelsPerUnit = DefaultPixelsPerUnit;
    // Where the pivot lies in the sheet's drawing, in art pixels with y up. Parts drawn together line up by it.
    Vector2 drawnAt{0, 0};
    // Whether the pixels along the edge of `region` are all transparent, so that the sprite's own quad needs no
    // softening where it lies aslant.
    bool clearEdge = false;
    // How many of the lowest rows of `region` are opaque from edge to edge.
    int opaqueRows = 0;
    // The largest box of `region` that is opaque all over, in its pixels from its lower left; empty when it has none
    // worth knowing.
    Rect opaqueBox;
};

// A named part of a texture, with a pivot and a size in the world.
class Sprite : public Object {
public:
    Sprite(std::string name, Ref<Texture> texture, const SpriteLayout& layout);
    // The whole of a texture.
    explicit Sprite(Ref<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = SpriteLayout::DefaultPixelsPerUnit);

    const std::string& Name() const { return m_name; }
    const Ref<Texture>& GetTexture() const { return m_texture; }
    const SpriteLayout& Layout() const { return m_layout; }
    Vector2 PixelSize() const { return m_layout.size; }
    Vector2 Pivot() const { return m_layout.pivot; }
    Vector4 Border() const { return m_layout.border; }
    float PixelsPerUnit() const { return m_layout.pixelsPerUnit; }

    // These three are in world units, the rectangles around the pivot.
    Vector2 Size() const { return m_layout.size / m_layout.pixelsPerUnit; }
    Rect Bounds() const;
    Rect ContentBounds() const;

    // The texture coordinates of the content.
    const Rect& Uv() const { return m_uv; }
    // The texture coordinate of a point given in art pixels from the lower left.
    Vector2 UvAt(Vector2 pixel) const;

private:
    std::string m_name;
    Ref<Texture> m_texture;
    SpriteLayout m_layout;
    Rect m_uv;
};
