// Commands for trying out levels that are in no pack.
#include "backend/profile/CoreProgressBase.h"
#include "content/downloads/AssetDownloadCache.h"
#include "core/services/CoreManagerBase.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/inject/Container.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scenes.h"
#include "level/flow/GameManager.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/ProjectFiles.h"
#include "tools/levels/LevelCompiler.h"

namespace {

// A path that exists as given wins over a search by name. Otherwise "foo" finds foo.level or a
// numbered file such as 12-foo.level in a folder below tests/ or assets/, and a full file name
// such as foo.json is found in a folder named levels. The last comparison is for a levels folder
// at the very top, whose path has no slash in front.
std::string FindSource(const std::string& name) {
    if (Files::Exists(name)) return name;
    const std::string found = ProjectFiles::FindOne(
        [&name](const std::string& path) {
            return path.ends_with("/" + name + ".level") || path.ends_with("-" + name + ".level") ||
                   path.ends_with("/levels/" + name) || path == "levels/" + name;
        },
        name);
    if (found.empty()) throw DriveFailure("There is no {0}.level under tests/ or assets/", name);
    return found;
}

// Compiles a .level source and hands back any other file's text as it is. A compiler's error
// becomes a DriveFailure that names the source.
std::string ReadLevelFile(const std::string& path) {
    if (!path.ends_with(".level")) return Files::Read(path);
    try {
        return LevelCompiler::CompileFile(path);
    } catch (const std::runtime_error& error) {
        throw DriveFailure("{0}: {1}", path, std::string(error.what()));
    }
}

// Puts the level in place of the player's current saga level and returns that level's number, for
// the caller to load. Unless the scene is already CoreLevelLoader, it goes to the map first, which
// fails while a level is being played.
int StandIn(Driver& driver, const std::string& name) {
    if (Scenes::Active().Name() != "CoreLevelLoader") Command::Run(driver, {"to-map"});
    const std::string path = FindSource(name);
    const int number = Container::Global().Resolve<CoreProgressBase>()->CurrentSagaLevel();
    // The name ends in .json even for a .level source, whose text has been compiled by then.
    Container::Global().Resolve<PackagedLevelContentManager>()->StandIn(number, Files::StemOf(path) + ".json",
                                                                        ReadLevelFile(path));
    return number;
}

const Command s_useLevel("use-level NAME", "Makes a level's source, or any level file, the current saga level",
                         [](Driver& driver, const Words& words) { StandIn(driver, words[0]); });

const Command s_openLevel("open-level NAME [BIOME]", "The same, and plays it as far as the first turn",
                          [](Driver& driver, const Words& words) {
                              const int number = StandIn(driver, words[0]);
                              // Naming a biome also gives the consent to downloads, before the
                              // level starts to load.
                              if (words.size() > 1) AssetDownloadCache::Instance()->SetDownloadConsent(true);
                              const auto session = Container::Global().Resolve<CommonCore::CoreManagerBase>();
                              // Without a biome, the words from the second on join to an empty
                              // text.
                              session->LoadLevel(number, LevelType::Saga, words.From(1).Joined());
                              driver.RunUntil([session] { return !session->IsLoadingLevel(); }, "the level to load");

                              const Ref<GameManager> game = Scenes::FindComponent<GameManager>();
                              // The wait also ends when there is no game manager, so that the
                              // check below reports a level that did not load instead of letting
                              // the wait run out.
                              driver.RunUntil([game] { return !game || game->GameState() == GameState::PlayerTurn; },
                                              "the first turn");
                              if (!game) throw DriveFailure("The level could not be loaded");
                          });

} // namespace
