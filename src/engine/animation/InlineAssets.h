#pragma once

#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/base/Ref.h"
#include "engine/scene/Destroy.h"

#include <map>
#include <string>
#include <utility>

// The assets that are written out inside scenes and templates. They last for the run and never change, so each source
// is read once, however often its scene is loaded.
template <class T>
class InlineAssets {
public:
    Ref<T> From(const std::string& name, const Json& source) {
        Ref<T>& asset = m_assets[{name, source.Dump()}];
        if (!asset) asset = Adopt(std::make_unique<T>(name, source));
        return asset;
    }

private:
    std::map<std::pair<std::string, std::string>, Ref<T>> m_assets;
};
