// Commands for trying out levels that are in no pack.
#include "content/downloads/AssetDownloadCache.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/inject/Container.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scenes.h"
#include "level/flow/GameManager.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "level/session/CoreManagerBase.h"
#include "level/session/CoreProgressBase.h"
#include "programs/slingcart-drive/Command.h"
#include "tools/levels/LevelCompiler.h"

namespace {

// The working folder, or the nearest one above it that holds the sources.
std::string ProjectFolder() {
    std::string folder = ".";
    for (int depth = 0; depth < 4 && !Files::FolderExists(folder + "/tests/scenarios"); ++depth) {
        folder += "/..";
    }
    return folder;
}

// The tests' levels come before the game's. A name that two levels of one of them answer to is refused, so that a
// script never plays the other one unawares.
std::string FindSource(const std::string& name) {
    if (Files::Exists(name)) return name;
    for (const char* top : {"tests", "assets"}) {
        const std::string folder = Files::Join(ProjectFolder(), top);
        std::vector<std::string> found;
        for (const std::string& path : Files::ListRecursively(folder)) {
            if (path.ends_with("/" + name + ".level") || path.ends_with("-" + name + ".level") ||
                path.ends_with("/levels/" + name) || path == "levels/" + name) {
                found.push_back(path);
            }
        }
        if (found.size() > 1)
            throw DriveFailure("{0} names more than one level: {1}", name, Strings::Join(found, ", "));
        if (!found.empty()) return Files::Join(folder, found.front());
    }
    throw DriveFailure("There is no {0}.level under tests/ or assets/", name);
}

std::string ReadLevelFile(const std::string& path) {
    if (!path.ends_with(".level")) return Files::Read(path);
    const auto readTemplate = [](const std::string& name) {
        const std::optional<AssetFile> file = AssetLibrary::ReadFile(name, ".template.json");
        return file ? std::optional(Json::ParseAuthored(file->text, file->path)) : std::nullopt;
    };
    const Json words = Json::Parse(AssetLibrary::Load<TextAsset>(PieceCatalog::WordsName)->Text());
    try {
        return LevelCompiler::ToFileText(LevelCompiler::Compile(Files::Read(path), {words, readTemplate}));
    } catch (const std::runtime_error& error) {
        throw DriveFailure("{0}: {1}", path, std::string(error.what()));
    }
}

int StandIn(Driver& driver, const std::string& name) {
    if (Scenes::Active().Name() != "CoreLevelLoader") Command::Run(driver, {"to-map"});
    const std::string path = FindSource(name);
    const int number = Container::Global().Resolve<CoreProgressBase>()->CurrentSagaLevel();
    Container::Global().Resolve<PackagedLevelContentManager>()->StandIn(number, Files::StemOf(path) + ".json",
                                                                        ReadLevelFile(path));
    return number;
}

const Command s_useLevel("use-level NAME", "Makes a level's source, or any level file, the current saga level",
                         [](Driver& driver, const Words& words) { StandIn(driver, words[0]); });

const Command s_openLevel("open-level NAME [BIOME]", "The same, and plays it as far as the first turn",
                          [](Driver& driver, const Words& words) {
                              const int number = StandIn(driver, words[0]);
                              if (words.size() > 1) AssetDownloadCache::Instance()->SetDownloadConsent(true);
                              const auto session = Container::Global().Resolve<CommonCore::CoreManagerBase>();
                              session->LoadLevel(number, LevelType::Saga, words.From(1).Joined());
                              driver.RunUntil([session] { return !session->IsLoadingLevel(); }, "the level to load");

                              const Ref<GameManager> game = Scenes::FindComponent<GameManager>();
                              driver.RunUntil([game] { return !game || game->GameState() == GameState::PlayerTurn; },
                                              "the first turn");
                              if (!game) throw DriveFailure("The level could not be loaded");
                          });

} // namespace
