/*
 * Lays a folder's settings over the inherited ones, on a copy, so that the parent's stay as they
 * were for its other sub-folders.
 */
#include "programs/slingcart-assets/Packaging.h"

#include "engine/assets/AssetError.h"
#include "engine/base/Json.h"

#include <fmt/core.h>

namespace {

void AppendStrings(std::vector<std::string>& target, const Json& list) {
    for (const Json& item : list.Items()) {
        target.push_back(item.AsString());
    }
}

} // namespace

Packaging Packaging::With(const Json& settings) const {
    Packaging result = *this;
    for (const auto& [key, value] : settings.Members()) {
        if (key == "bundle") {
            result.bundle = value.AsString();
        } else if (key == "remote") {
            result.remote = value.AsBool();
        } else if (key == "provider") {
            result.provider = value.AsString();
        } else if (key == "needs") {
            // Lists add to what is inherited, and duplicates stay, while the single values replace
            // it: needs of ["a"] under a parent with ["b"] give ["b", "a"].
            AppendStrings(result.needs, value);
        } else if (key == "catalog") {
            result.catalog = value.AsString();
        } else if (key == "labels") {
            AppendStrings(result.labels, value);
        } else if (key == "atlas") {
            result.atlas = value.AsString();
        } else if (key == "smallPages") {
            result.smallPages = value.AsBool();
        } else {
            // A misspelt key stops the work here; otherwise the inherited value would stay in
            // force unnoticed.
            throw AssetError(fmt::format("unknown setting \"{}\"", key));
        }
    }
    return result;
}
