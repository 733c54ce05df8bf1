#pragma once

#include "engine/reflect/Described.h"

#include <string>

// Authored references that name an asset by its path instead of loading it.

struct TemplateField {
    DESCRIBED(TemplateField)

    const std::string& AssetPath() const { return assetPath; }
    operator const std::string&() const { return assetPath; }

    std::string assetPath;
};

struct SceneField {
    DESCRIBED(SceneField)

    const std::string& ScenePath() const { return scenePath; }
    operator const std::string&() const { return scenePath; }

    std::string scenePath;
};

struct TextAssetField {
    DESCRIBED(TextAssetField)

    const std::string& AssetPath() const { return assetPath; }
    const std::string& Name() const { return name; }
    // The file's name, with its extension.
    std::string FullName() const { return assetPath.substr(assetPath.rfind('/') + 1); }
    operator const std::string&() const { return assetPath; }

    std::string assetPath;
    std::string name;
};
