#pragma once

#include <string>
#include <vector>

// Where a keyed asset, or a bundle, is to be found.
struct AssetLocation {
    // An asset's name or GUID, whichever it was asked for by; a bundle's file name, as the server lists it.
    std::string primaryKey;
    // An asset's name; the path of a bundle's shipped copy, whether or not there is one.
    std::string internalId;
    // Which BundleProvider fetches a bundle. Empty for an asset.
    std::string providerId;
    // The bundles that must be loaded first.
    std::vector<AssetLocation> dependencies;

    bool operator==(const AssetLocation&) const = default;
};
