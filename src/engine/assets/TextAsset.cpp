/*
 * Makes a TextAsset from the store's bytes of kind "text", or gives null when the store has none.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/AssetLibrary.h"

namespace {

const AssetLoader<TextAsset> s_loader([](const std::string& name) -> std::unique_ptr<TextAsset> {
    std::optional<std::string> text = AssetStore::Current().Read("text", name);
    return text ? std::make_unique<TextAsset>(name, std::move(*text)) : nullptr;
});

} // namespace
