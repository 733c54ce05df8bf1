#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"

// The file "levels_manifest.json": a set of levels, as the names of its packs in play order.
struct LevelPackManifest {
    DESCRIBED(LevelPackManifest)

    std::string tag;
    std::vector<std::string> levelpacks;
};

namespace Core {

// The entry "manifest.json" of a pack, which is a zip archive with one further entry for each level.
struct LevelPack {
    DESCRIBED(LevelPack)

    static constexpr const char* EntryName = "manifest.json";

    bool operator==(const LevelPack&) const = default;

    std::vector<std::string> levels;
    std::string tag;
};

} // namespace Core
