#include "engine/render/ScenePictures.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Folders.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"

#include <optional>
#include <set>

namespace {

// A scene's first pictures decode what it shows at once, and what its first moments bring, such as a second page of
// the map.
constexpr int PicturesToRemember = 5;
constexpr size_t MostWatched = 4;
constexpr const char* FileName = "scene-pictures.json";

struct Watching {
    std::string scene;
    int loadedAt = 0;
};

struct State {
    // Scene name to the names of its textures, as the file holds them; read when first needed.
    std::optional<Json> remembered;
    // A scene that gives way to the next within its first pictures, as a splash does, is remembered with what the
    // next one decoded, which it can then start decoding before that scene is even asked for.
    std::vector<Watching> watching;
    // Only the first coming of a scene in a run is prepared for: later ones find much of it held still, and what a
    // scene drew first after a level, such as its rewards, need not come again.
    std::set<std::string> prefetched;
};

PerRun<State> s_state;

std::string FilePath() {
    return Files::Join(Folders::Cache(), FileName);
}

Json& RememberedFile() {
    std::optional<Json>& remembered = s_state->remembered;
    if (!remembered) {
        const std::optional<std::string> text = Files::TryRead(FilePath());
        std::optional<Json> read = text ? Json::TryParse(*text) : std::nullopt;
        remembered = read && read->IsObject() ? std::move(*read) : Json::Object();
    }
    return *remembered;
}

void Remember(const std::string& scene, const std::vector<std::string>& names) {
    Json& remembered = RememberedFile();
    const Json list = Json::ArrayOf(names);
    if (remembered.Get(scene) == list) return;
    remembered.Set(scene, list);
    try {
        Files::WriteAtomically(FilePath(), remembered.Dump());
    } catch (const std::exception& error) {
        Log::Warning("The pictures of the scenes cannot be remembered: {0}", error.what());
    }
}

// Once a scene has drawn its first pictures. A scene whose pictures the device held already leaves its list as it was.
void WatchPictures() {
    std::erase_if(s_state->watching, [](const Watching& watching) {
        if (Texture::PicturesBegun() < watching.loadedAt + PicturesToRemember) return false;
        const std::vector<std::string> decoded = Texture::DecodedAfter(watching.loadedAt);
        if (!decoded.empty() && !watching.scene.empty()) Remember(watching.scene, decoded);
        return true;
    });
}

const RunHook s_watchScenes(RunStage::Begin, [] {
    Scenes::Requested().Add(Owner::Run(), [](const std::string& scene) { ScenePictures::Prefetch(scene); });
    Scenes::Loaded().Add(Owner::Run(), [](Scene& scene) {
        std::vector<Watching>& watching = s_state->watching;
        // Where nothing is drawn, as in the driver, no scene comes to the end of its watch.
        if (watching.size() == MostWatched) watching.erase(watching.begin());
        watching.push_back({scene.Name(), Texture::PicturesBegun()});
    });
});
const FrameHook s_watchPictures(FramePhase::EndOfFrame, WatchPictures);

} // namespace

void ScenePictures::Prefetch(const std::string& scene) {
    if (!s_state->prefetched.insert(scene).second) return;
    for (const std::string& name : Remembered(scene)) {
        if (const Ref<Texture> texture = AssetLibrary::Find<Texture>(name)) texture->Prefetch();
    }
}

std::vector<std::string> ScenePictures::Remembered(const std::string& scene) {
    std::vector<std::string> names;
    for (const Json& name : RememberedFile().Get(scene).Items()) {
        if (name.IsString()) names.push_back(name.AsString());
    }
    return names;
}
