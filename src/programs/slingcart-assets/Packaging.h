#pragma once

#include <string>
#include <vector>

class Json;

// How a folder's assets are packaged. A folder says so in its packaging.json, and its sub-folders inherit it.
struct Packaging {
    static constexpr const char* FileName = "packaging.json";

    // Empty for assets that ship as plain files and can always be loaded by name.
    std::string bundle;
    // Whether the bundle is only served. Other bundles are both shipped and served.
    bool remote = false;
    // The provider that fetches the bundle; empty for the engine's own, which opens the shipped copy.
    std::string provider;
    // Other bundles whose assets this bundle's refer to.
    std::vector<std::string> needs;
    // The served catalog that lists the assets, without ".json". The root folder's is shipped too.
    std::string catalog = "catalog";
    std::vector<std::string> labels;
    // Empty to name the atlas after the first two folders.
    std::string atlas;
    // Whether an atlas's pages are small and each sheet's sprites have pages of their own, for a screen that shows a
    // few sheets of it at once: the graphics device then holds only their pages. Otherwise pages are large and shared,
    // which costs fewer draw calls where most of an atlas is on show.
    bool smallPages = false;

    // These settings changed by a sub-folder's file. Labels add up.
    Packaging With(const Json& settings) const;
};
