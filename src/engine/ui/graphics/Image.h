#pragma once

#include "engine/reflect/Enum.h"
#include "engine/ui/graphics/Graphic.h"

class Sprite;

// How a partly filled image grows: towards an edge, or round its centre from the top.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };
ENUM_NAMES(ImageFill, None, Right, Left, Up, Down, Clockwise, CounterClockwise)

// A sprite, or without one a block of colour. A sprite with a border is sliced. One without keeps its proportions
// within a rectangle of fixed size, and fills one that stretches.
class Image : public Graphic {
    DESCRIBED(Image, Graphic)

public:
    const Ref<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite);
    // Shown in place of the sprite while it is set.
    void SetOverrideSprite(Ref<Sprite> sprite);

    float FillAmount() const { return m_amount; }
    void SetFillAmount(float amount);
    ImageFill Fill() const { return m_fill; }
    void SetFill(ImageFill fill);

    bool KeepsAspect() const;
    void SetKeepsAspect(bool keeps);

    // Makes the rectangle as large as the sprite was drawn.
    void SetNativeSize();

protected:
    void UpdateLayout() override;
    void OnResized() override;
    void AddGeometry(DrawList& list, Color color) override;

private:
    Rect PictureRect(const Sprite* sprite) const;
    void AddWhole(DrawList& list, const Sprite* sprite, const Rect& rect, Color color) const;

    Ref<Sprite> m_sprite;
    ImageFill m_fill = ImageFill::None;
    float m_amount = 1;
    std::optional<bool> m_keepAspect;
    bool m_tiled = false;
    // Scales a sliced sprite's border, and a tiled one's tiles.
    float m_borderScale = 1;
    Ref<Sprite> m_override;
};
