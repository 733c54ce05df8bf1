#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/DataAsset.h"

class Font;
class Sprite;

// The pictures that rich text can show. A key is what the tag asks for ("16", "Check") or a character that the picture
// replaces.
class InlineSprites : public DataAsset {
    DESCRIBED(InlineSprites, DataAsset)

public:
    // These search the fallback sets too.
    Ref<Sprite> Find(const std::string& key) const;
    Ref<Sprite> FindByCodePoint(char32_t character) const;

private:
    std::map<std::string, Ref<Sprite>> m_sprites;
    std::vector<Ref<InlineSprites>> m_fallbacks;
};

// How a kind of text looks. The outline's width and the shadow's offset are in ems, so they shrink with the text.
struct TextStyle {
    DESCRIBED(TextStyle)

    Ref<Font> font;
    float size = 27;
    Color color;
    float lineHeight = 1.25f;
    float outline = 0;
    Color outlineColor = Color::Black;
    Vector2 shadow{0};
    Color shadowColor = Color::Black;
};

// The game's named text styles, authored in TextStyles.data.json.
class TextStyles : public DataAsset {
    DESCRIBED(TextStyles, DataAsset)

public:
    static constexpr const char* DefaultStyle = "body";

    static const TextStyles& Current();

    // Throws for an unknown name.
    const TextStyle& Style(const std::string& name) const;
    bool Has(const std::string& name) const { return m_styles.contains(name); }
    // For labels that name no set of their own.
    const Ref<InlineSprites>& Sprites() const { return m_sprites; }

private:
    std::map<std::string, TextStyle> m_styles;
    Ref<InlineSprites> m_sprites;
};
