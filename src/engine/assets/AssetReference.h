#pragma once

#include "engine/reflect/Described.h"

#include <string>

// A field that names a keyed asset without loading it. It is authored as the bare key, which the asset check looks up.
class AssetReference {
    DESCRIBED(AssetReference)

public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : m_key(std::move(key)) {}

    const std::string& RuntimeKey() const { return m_key; }
    bool IsSet() const { return !m_key.empty(); }

    auto operator<=>(const AssetReference&) const = default;

private:
    std::string m_key;
};
