#pragma once

#include <functional>
#include <string>
#include <vector>

class Object;

// Teaches the asset check one kind of name (TypeBuilder::Names): "text", "sound", "animation" and so on. `source` is
// what the field's source field points at, or else the component or asset that holds the field. A static:
//
//     const NameCheck s_check("sound", [](const std::string& name, Object*) { return HasEvent(name); });
struct NameCheck {
    NameCheck(const char* kind, bool (*exists)(const std::string& name, Object* source));

    // For a name that no field holds, so it has no source. False for a kind that nothing checks.
    static bool Exists(const std::string& kind, const std::string& name);
};

// Loads every template, data asset and scene without running any scene hook, and looks up the names in their fields.
// Gives one line per fault, with file and path. Needs a running Engine. A filter picks the assets by name.
using AssetNameFilter = std::function<bool(const std::string& name)>;
std::vector<std::string> CheckAuthoredAssets(const AssetNameFilter& isWanted = {});
