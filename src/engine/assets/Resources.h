#pragma once

#include "engine/base/Files.h"
#include "engine/scene/AssetLibrary.h"

// Shipped assets by a path such as "Audio/AudioEventData". Names are unique, so only the path's last part counts.
namespace Resources {

// Empty when there is no such asset.
template <class T>
Ref<T> Find(std::string_view path) {
    return AssetLibrary::Find<T>(Files::NameOf(path));
}

} // namespace Resources
