#pragma once

#include "engine/base/Object.h"

#include <string>

// Something with a name that belongs to no scene: a sprite, a rig, a data asset.
class Asset : public Object {
public:
    Asset() = default;
    explicit Asset(std::string name) : m_assetName(std::move(name)) {}

    const std::string& Name() const { return m_assetName; }
    void SetName(std::string name) { m_assetName = std::move(name); }

private:
    std::string m_assetName;
};
