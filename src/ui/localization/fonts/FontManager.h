#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <map>
#include <string>
#include <vector>

class Font;

// Gives the fonts that are installed on the device.
class FontManager : public Object, public IStartable, public IDisposable {
    DESCRIBED(FontManager, Object)

public:
    static Ref<FontManager> Instance();
    // The device's sans-serif font, with the game's default text font behind it.
    static Ref<Font> SansSerif();

    // The first whose path contains the name; empty when there is none.
    Ref<Font> GetOrCreateFontAsset(const std::string& name);

    void OnContextStart() override;
    void Dispose() override;

private:
    std::vector<std::string> m_availableFontPaths;
    std::map<std::string, Ref<Font>> m_cachedFonts;
};
