#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/GlyphEffects.h"

class Font;
class InlineSprites;
class Sprite;
struct TextBox;
struct TextLayout;
struct TextStyle;

// Text in a named style, shown exactly as it is given. It wraps at the rectangle's width, and shrinks when it would not
// fit. Right-to-left scripts are joined and ordered here: give it every text in reading order.
class Label : public Graphic {
    DESCRIBED(Label, Graphic)

public:
    Label();
    ~Label() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // Without its tags.
    std::string ShownText() const;

    // Whether tags in the text are obeyed. Keep it off for what a player typed.
    bool IsRich() const { return m_rich; }
    void SetRich(bool rich);

    const std::string& StyleName() const { return m_style; }
    void SetStyle(std::string name);
    Ref<Font> GetFont() const;
    void SetFont(Ref<Font> font);
    float FontSize() const;
    void SetFontSize(float size);
    Ref<InlineSprites> Sprites() const;

    Align Alignment() const { return m_align; }
    void SetAlignment(Align alignment);
    // Off, each paragraph runs the way of its first letter.
    bool IsRightToLeft() const { return m_rightToLeft; }
    void SetRightToLeft(bool rightToLeft);
    void SetWraps(bool wraps);

    // At the full font size: the width on unbroken lines, and the height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The size after shrinking.
    float ShownFontSize() const;
    int LineCount() const;
    // False when even its smallest size is too large for the rectangle.
    bool Fits() const;

    // The id of the <link> under a point of the screen.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;
    // The foot of the caret that has that many characters before it, and the caret nearest to a point, in local space.
    Vector2 CaretPosition(int caret) const;
    int CaretAt(Vector2 localPoint) const;

    // Each glyph's advance by its font size, standing on the baseline, in local space and from left to right.
    std::vector<Rect> GlyphBoxes() const;
    // One for each glyph box, to bend the text. They last until they are set again.
    void SetGlyphPoses(std::vector<GlyphPose> poses);
    const TextShine& Shine() const { return m_shine; }
    void SetShine(const TextShine& shine);

protected:
    Color DefaultColor() const override;
    void UpdateLayout() override;
    void OnResized() override;
    void AddGeometry(DrawList& list, Color color) override;

private:
    struct Cache;

    TextStyle Style() const;
    TextBox Box() const;
    const Cache& Shaped() const;
    const TextLayout& Placed() const;
    Vector2 Measure(float width) const;
    void Reshape();

    std::string m_text;
    std::string m_style;
    Align m_align;
    // These override the style.
    std::optional<float> m_size;
    Ref<Font> m_font;
    std::optional<float> m_lineHeight;
    std::optional<float> m_outline;
    std::optional<Color> m_outlineColor;
    std::optional<Vector2> m_shadow;
    // Half the font size unless set.
    std::optional<float> m_minSize;
    // A label whose width follows its text wraps at this.
    std::optional<float> m_maxWidth;
    bool m_wrap = true;
    bool m_rich = false;
    bool m_rightToLeft = false;
    Ref<InlineSprites> m_sprites;

    std::vector<GlyphPose> m_poses;
    TextShine m_shine;
    mutable std::unique_ptr<Cache> m_cache;
};

// A label that obeys the tags in its text; see Markup.
class RichText : public Label {
    DESCRIBED(RichText, Label)

public:
    RichText() { SetRich(true); }
};
