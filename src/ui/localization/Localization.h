#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/reflect/Described.h"

#include <optional>
#include <string>
#include <vector>

// One locale's file. Its texts lie in a tree of groups, and a text id is the path to one: "SHOP/processing".
struct Localization {
    DESCRIBED(Localization)

    std::optional<std::string> GetString(std::string_view id) const;
    // Null when there is none. A blank id names the whole tree.
    const Json* FindGroup(std::string_view id) const;
    // Depth first.
    std::vector<std::string> AllStrings() const;
    // Takes over the members of the other table's group. Throws JsonError when a text lies on the path here.
    void AddStringsFromGroup(std::string_view sourceGroup, const Localization& from);
    DateTime Timestamp() const;

    std::string name;
    std::string timestamp;
    Json strings;
};

// A tree of the same shape that gives single texts other proportions.
struct LocalizationMeta {
    struct Parameters {
        DESCRIBED(Parameters)

        float characterSizeFactor = 1;
        float lineSpacingFactor = 1;
    };

    Parameters GetStringParameters(std::string_view id) const;

    Json tree;
};
