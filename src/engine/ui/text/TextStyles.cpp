/*
 * Loads the shared style set on first use and answers lookups by name. Styles must exist, while a
 * missing sprite is an ordinary null result.
 */
#include "engine/ui/text/TextStyles.h"

#include "engine/base/PerRun.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/ui/text/Font.h"

namespace {

PerRun<Ref<TextStyles>> s_current;

// Asks for the current styles only when a name is checked, not when this constant is built.
const NameCheck s_styleCheck("text style",
                             [](const std::string& name, Object*) { return TextStyles::Current().Has(name); });

} // namespace

DESCRIBE(InlineSprites) {
    FIELDS(m_sprites, m_fallbacks);
}

DESCRIBE(TextStyle) {
    FIELDS(font, size, color, lineHeight, outline, outlineColor, shadow, shadowColor);
}

DESCRIBE(TextStyles) {
    FIELDS(m_styles);
    FIELD(m_sprites).Optional();
}

// The set's own entry wins, even a null one. The fallbacks are then searched in order, each with
// its own fallbacks first, so sets must not refer back to each other.
Ref<Sprite> InlineSprites::Find(const std::string& key) const {
    if (const auto own = m_sprites.find(key); own != m_sprites.end()) {
        return own->second;
    }
    for (const Ref<InlineSprites>& fallback : m_fallbacks) {
        if (Ref<Sprite> sprite = fallback->Find(key)) {
            return sprite;
        }
    }
    return nullptr;
}

Ref<Sprite> InlineSprites::FindByCodePoint(char32_t character) const {
    // Plain digits and letters are the keys of tags.
    return character < 0x80 ? nullptr : Find(Utf8::Encode(character));
}

const TextStyles& TextStyles::Current() {
    if (!*s_current) {
        *s_current = AssetLibrary::Load<TextStyles>("TextStyles");
    }
    return **s_current;
}

// The reference points into the map, so it lasts only as long as this set.
const TextStyle& TextStyles::Style(const std::string& name) const {
    const auto style = m_styles.find(name);
    if (style == m_styles.end()) {
        throw std::invalid_argument("TextStyles.data.json has no style named " + name);
    }
    return style->second;
}
