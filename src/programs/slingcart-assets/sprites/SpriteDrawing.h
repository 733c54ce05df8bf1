#pragma once

#include "programs/slingcart-assets/SourceFile.h"

#include <map>
#include <string>

// One sprite as its sheet gives it, with everything that it takes from elsewhere.
struct SpriteDrawing {
    const SourceFile* source = nullptr;
    std::string name;
    // The inside of an SVG document that draws just this sprite.
    std::string markup;
    // Its data-* attributes, without that prefix.
    std::map<std::string, std::string> settings;

    // Empty when it is not set.
    std::string Setting(const std::string& key) const {
        const auto setting = settings.find(key);
        return setting == settings.end() ? "" : setting->second;
    }
    bool IsTexture() const { return settings.contains("texture"); }
};
