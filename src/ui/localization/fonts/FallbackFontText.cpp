/*
 * Picks a label's font by its text: a single character past U+017F moves the whole text to the
 * device's font.
 */
#include "ui/localization/fonts/FallbackFontText.h"

#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/fonts/FontManager.h"

namespace {

constexpr char32_t LastLatinCharacter = 0x17F;

} // namespace

DESCRIBE(FallbackFontText) {}

DESCRIBE(SystemFont) {}

void FallbackFontText::SetText(std::string text) {
    const bool isLatin =
        std::ranges::all_of(Utf8::Decode(text), [](char32_t letter) { return letter <= LastLatinCharacter; });
    // Remembered before the first SetFont, because afterwards GetFont could return the device's
    // font instead of the authored one.
    if (!m_preferredFont) {
        m_preferredFont = GetFont();
    }
    SetFont(isLatin ? m_preferredFont : FontManager::SansSerif());
    Label::SetText(std::move(text));
}

void SystemFont::OnAwake() {
    GetComponent<Label>()->SetFont(FontManager::SansSerif());
}
