/*
 * Finds the device's fonts by part of their path, loads one when it is first asked for and keeps
 * it until Dispose. The list of paths is read once, at context start, before the instance becomes
 * reachable. Without an instance or a matching file, SansSerif falls back to the game's own font.
 */
#include "ui/localization/fonts/FontManager.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyles.h"

namespace {

// Part of the name of the file that stands for "sans-serif" on the devices we run on.
constexpr const char* SansSerifFile = "NotoSans-Regular";

PerRun<Ref<FontManager>> s_instance;

} // namespace

DESCRIBE(FontManager) {}

Ref<FontManager> FontManager::Instance() {
    return *s_instance;
}

Ref<Font> FontManager::SansSerif() {
    const Ref<Font> gameFont = TextStyles::Current().Style(TextStyles::DefaultStyle).font;
    const Ref<Font> font = Instance() ? Instance()->GetOrCreateFontAsset(SansSerifFile) : nullptr;
    // The font is cached and shared, so its fallback is set the first time and then left alone.
    if (font && font->Fallbacks().empty()) {
        font->SetFallbacks({gameFont});
    }
    return font ? font : gameFont;
}

void FontManager::OnContextStart() {
    m_availableFontPaths = Font::SystemFontPaths();
    *s_instance = this;
}

Ref<Font> FontManager::GetOrCreateFontAsset(const std::string& name) {
    const auto path =
        std::ranges::find_if(m_availableFontPaths, [&](const auto& file) { return Strings::Contains(file, name); });
    if (path == m_availableFontPaths.end()) {
        return nullptr;
    }
    // Keyed by path, not by name, so two names that match the same file share one font.
    Ref<Font>& font = m_cachedFonts[*path];
    if (!font) {
        font = Font::FromFile(*path);
    }
    return font;
}

void FontManager::Dispose() {
    // The cache is emptied before its fonts are destroyed, so it never holds a destroyed one.
    for (const auto& [path, font] : std::exchange(m_cachedFonts, {})) {
        Destroy(font);
    }
    *s_instance = nullptr;
}
