// Lets AssetLibrary find the authored files in the asset store, in every run.
#include "engine/assets/AssetStore.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FrameLoop.h"

namespace {

// Before any other start-up hook loads an asset.
constexpr int HookOrder = -100;

// ".template.json" is the kind "template", and ".glsl" the kind "glsl".
std::string_view KindOf(std::string_view suffix) {
    suffix.remove_prefix(1);
    return suffix.substr(0, suffix.find('.'));
}

class BuiltAssetSource final : public AssetSource {
public:
    std::optional<AssetFile> Read(const std::string& name, std::string_view suffix) const override {
        const AssetStore& store = AssetStore::Current();
        std::optional<std::string> text = store.Read(KindOf(suffix), name);
        if (!text) {
            return std::nullopt;
        }
        return AssetFile{store.SourceOf(KindOf(suffix), name), std::move(*text)};
    }

    std::vector<std::string> Names(std::string_view suffix) const override {
        return AssetStore::Current().Names(KindOf(suffix));
    }
};

const RunHook s_install(
    RunStage::Begin, [] { AssetLibrary::AddSource(std::make_shared<BuiltAssetSource>()); }, HookOrder);

} // namespace
